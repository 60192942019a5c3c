/*
 * Takes a picture name from the template and, when the node wakes, gets that sprite from the
 * game's loader and puts it on the Image of the same node. Load has to run before Awake, which
 * uses the name.
 */
#include "game/home/BundlePicture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/LoaderManager.h"

namespace mirel {

MIREL_COMPONENT(BundlePicture);

void BundlePicture::Load(TemplateReader& r) {
    picture = r.String("picture");
    if (picture.empty()) r.Fail("picture", "expected the name of a picture");
    nativeSize = r.Bool("nativeSize", nativeSize);
}

void BundlePicture::Awake() {
    Image* image = gameObject()->GetComponent<Image>();
    if (!image) {
        Log::Errorf("BundlePicture on {}: the node has no Image", gameObject()->Path());
        return;
    }
    ILoader* loader = LoaderManager::Instance()->loader.get();
    std::shared_ptr<Sprite> sprite = loader ? loader->GetABAsset<Sprite>(picture) : nullptr;
    if (!sprite) {
        Log::Errorf("BundlePicture on {}: picture '{}' not found", gameObject()->Path(), picture);
        // Switched off so that the node does not draw an image without its picture.
        image->setEnabled(false);
        return;
    }
    image->setSprite(sprite);
    // The size comes from the sprite, so this must follow setSprite.
    if (nativeSize) image->SetNativeSize();
}

}  // namespace mirel
