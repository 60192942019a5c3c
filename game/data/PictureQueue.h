#pragma once
#include "engine/core/Object.h"
#include "game/framework/SingleTon.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

class Image;
class Template;
class Texture;

// Pictures that need not hold up a screen's opening: the dress panel's background, the icons of
// its menus and of the list on show, the model's default pieces; and, while the loading screen
// runs, the pictures of the screen it hands over to, so that screen's first frame decodes none.
// Each is decoded off the main thread (a few ahead of the one to show next), then put on its
// image (or only kept in the picture cache) and uploaded on a later frame, a frame's budget at a
// time and in the order asked. A picture already kept is not decoded. The panel that asks steps
// the queue from its Update.
class PictureQueue : public SingleTon<PictureQueue> {
public:
    static constexpr double kFrameBudgetSeconds = 0.006;
    static constexpr size_t kDecodingAhead = 4;

    // group: the picture group (bundle "thumb/<group>"), or empty for a picture in its own bundle
    // ("item/<name>"). then runs once the picture is on the image.
    void Request(Image* image, std::string group, std::string name, std::function<void(Image&)> then = {});
    // Only decodes, uploads and keeps the picture in the picture cache, for a screen to come.
    void Warm(std::string group, std::string name);
    // Warm for every picture a template names: its images' sprites ("@Group/name") and its
    // BundlePicture pictures (by name alone).
    void WarmTemplate(const Template& t);
    // Forgets what was asked for this image (it is being reused for something else).
    void Cancel(const Image* image);
    // Puts up decoded pictures in the order asked until the budget is spent, at least one when
    // the next is decoded; one still decoding holds those after it to a later frame.
    void Step(double budgetSeconds = kFrameBudgetSeconds);
    // Waits for every picture asked for and puts them all up.
    void Flush();
    void Clear() {
        waiting_.clear();
        next_ = 0;
    }
    bool empty() const { return waiting_.empty(); }

private:
    struct Waiting {
        Ref<Image> image;
        bool warmOnly = false;
        std::string group, name;
        std::function<void(Image&)> then;
        bool started = false;
        std::string bundlePath;
        std::shared_ptr<Texture> ready;  // kept already, or read on the main thread
        std::future<std::shared_ptr<Texture>> decoding;
    };
    // Finds the picture kept, or reads its bytes and hands them to a decoding thread.
    void Start(Waiting& w);
    void StartAhead();
    void Show(Waiting& w);
    std::vector<Waiting> waiting_;
    size_t next_ = 0;
};

}  // namespace mirel
