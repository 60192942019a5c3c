/*
 * Looks a sprite up by group and name through the game's loader and puts it on an image; Show goes
 * through Get, so its misses are logged too.
 */
#include "game/widgets/GroupPicture.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/LoaderManager.h"

namespace mirel {

std::shared_ptr<Sprite> GroupPicture::Get(const std::string& group, const std::string& name) {
    // Without a loader the sprite stays null and is logged like a missing picture.
    ILoader* loader = LoaderManager::Instance()->loader.get();
    std::shared_ptr<Sprite> sprite = loader ? loader->GetGroupAssetsFromAB<Sprite>(group, name) : nullptr;
    if (!sprite) Log::Errorf("picture '{}' of the group '{}' not found", name, group);
    return sprite;
}

bool GroupPicture::Show(Image* image, const std::string& group, const std::string& name, bool nativeSize) {
    if (!image) return false;
    std::shared_ptr<Sprite> sprite = Get(group, name);
    image->setSprite(sprite);
    image->setEnabled(sprite != nullptr);  // never a blank square in its place
    if (sprite && nativeSize) image->SetNativeSize();
    return sprite != nullptr;
}

}  // namespace mirel
