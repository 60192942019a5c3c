#pragma once
#include "game/framework/SingleTon.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mirel {

class AudioClip;
class RawImage;
struct Sprite;
class Texture;

// Pictures and sounds straight from the resources, and pictures the game saved in its data folder.
class LoadTools : public SingleTon<LoadTools> {
public:
    std::shared_ptr<Sprite> loadResourcesSp(const std::string& path);
    std::shared_ptr<AudioClip> loadResourcesAudio(const std::string& path);

    // Shows the picture data folder + "/" + _url in targetImg at its own size, then calls action.
    // Pictures are kept in `textures` by name. A name that leads out of the data folder ("..", an
    // absolute path, a link pointing elsewhere) is refused and nothing is read.
    void LoadWebImg(const std::string& _url, int width, int height, RawImage* targetImg, std::function<void()> action = nullptr);
    void UnloadUnUserSprite(bool flag);

    std::map<std::string, std::shared_ptr<Texture>> textures;

private:
    void Show(const std::shared_ptr<Texture>& texture, RawImage* targetImg, const std::function<void()>& action);
};

}  // namespace mirel
