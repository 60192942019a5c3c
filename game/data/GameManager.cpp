/*
 * Loads two materials on demand; null means "not loaded yet", so a load that gives null is tried
 * again next time.
 */
#include "game/data/GameManager.h"

#include "engine/assets/Resources.h"

namespace mirel {

std::shared_ptr<Material> GameManager::MakeUpMat() {
    if (!makeUpMat_) makeUpMat_ = Resources::LoadMaterial("Corvel/Mats/MakeUpMask");
    return makeUpMat_;
}

std::shared_ptr<Material> GameManager::UIGrayMat() {
    if (!uiGrayMat_) uiGrayMat_ = Resources::LoadMaterial("Corvel/Mats/UIGray");
    return uiGrayMat_;
}

}  // namespace mirel
