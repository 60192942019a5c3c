/*
 * Binds one star's button and image: a tap broadcasts the star's place, and SetStarShow swaps
 * between two sprites.
 */
#include "game/home/StarRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"

namespace mirel {

StarRate::StarRate(GameObject* node, int place, std::shared_ptr<Sprite> lit)
    : btn(node ? node->GetComponent<Button>() : nullptr),
      root(node),
      starImage(node ? node->GetComponent<Image>() : nullptr),
      litSprite(std::move(lit)),
      index(place) {
    // Taken before SetStarShow can change the picture, or the dim look would be lost.
    if (starImage) dimSprite = starImage->sprite();
    // Captures the place by value, not this object, so the listener does not depend on the
    // StarRate staying alive.
    if (btn) btn->onClick().AddListener([place] { EventCenter::Broadcast(GameEventType::AFRateClickStar, place); });
}

void StarRate::SetStarShow(bool on) {
    if (Image* image = starImage.get()) image->setSprite(on ? litSprite : dimSprite);
}

}  // namespace mirel
