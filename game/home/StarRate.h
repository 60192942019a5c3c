#pragma once
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <memory>

namespace mirel {

class Button;
class GameObject;
class Image;

// One star of the rating prompt. A tap tells the prompt how many stars were chosen (its 1-based
// place); it is drawn lit or dim, dim being the look its picture has in the template.
class StarRate {
public:
    StarRate(GameObject* root, int index, std::shared_ptr<Sprite> litSprite);

    Ref<Button> btn;
    Ref<GameObject> root;
    Ref<Image> starImage;
    std::shared_ptr<Sprite> litSprite, dimSprite;
    int index = 0;

    void SetStarShow(bool on);
};

}  // namespace mirel
