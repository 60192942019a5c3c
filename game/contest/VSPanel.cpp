/*
 * Prepares the VS screen: Inited resolves the nodes under BG, then fills in both avatars and names
 * from the shared game state and tables. A missing BG or Animator stops it with an AssetError,
 * whereas a missing image, text, picture or table row only leaves that part as the template has
 * it. GameManager must already hold the opponent (NPCHead, NPCNameID) when Inited runs, since
 * nothing here chooses one.
 */
#include "game/contest/VSPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/PanelController.h"
#include "game/framework/Utility.h"
#include "game/widgets/GroupPicture.h"

#include <stdexcept>
#include <string>

namespace mirel {

MIREL_REGISTER_PANEL(VSPanel);

void VSPanel::OnInit() {
    resourcePath = kResourcePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
}

void VSPanel::Inited() {
    GameObject* bg = panelTransform->Find("BG");
    if (!bg) throw AssetError(fmt::format("{}: no node 'BG'", kResourcePath));
    bgRect = &bg->transform();
    bgAnimator = bg->GetComponent<Animator>();
    if (!bgAnimator) throw AssetError(fmt::format("{}: 'BG' has no Animator", kResourcePath));
    bgAnimator->speed = animatorSpeed;
    playerHeadImage = FindComponent<Image>(bg, "PlayerHead");
    npcHeadImage = FindComponent<Image>(bg, "NPCHead");

    GameManager* gm = GameManager::Instance();
    // The avatar number, written as text, is the picture name within the group, so number 3 asks
    // for "3".
    if (auto avatar = GroupPicture::Get("profile", std::to_string(PlayerPrefsData::CurrentHeadImg())); avatar && playerHeadImage)
        playerHeadImage->setSprite(std::move(avatar));
    // NPCHead is null until a picture is set.
    if (npcHeadImage && gm->NPCHead) npcHeadImage->setSprite(gm->NPCHead);
    // The names under the avatars: the player's display name and the opponent's drawn name.
    CommonData* data = CommonData::Instance();
    if (Text* player = FindComponent<Text>(bg, "PlayerHead/Name"))
        if (const auto* row = data->GlobalTable.Find("playerName")) player->setText((*row)->paraml);
    if (Text* npc = FindComponent<Text>(bg, "NPCHead/Name"))
        if (const auto* row = data->dic_PlayerNameData.Find(gm->NPCNameID)) npc->setText((*row)->Name);
}

}  // namespace mirel
