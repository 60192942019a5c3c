/*
 * Starts one endless fade on an image.
 */
#include "game/presentation/Beam.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace mirel {

MIREL_COMPONENT(Beam);

void Beam::Load(TemplateReader& r) {
    if (r.Has("img")) img = r.Get<Image>("img");
}

void Beam::Start() {
    // An image set in the template wins over the object's own.
    if (!img) img = gameObject()->GetComponent<Image>();
    // Yoyo plays every second pass backwards, so the alpha glides back instead of jumping.
    if (Image* image = img.get()) Tweens::Fade(*image, kAlpha, kSeconds).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace mirel
