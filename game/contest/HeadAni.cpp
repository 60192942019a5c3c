/*
 * Fills one head with the player's own avatar and name, or runs the search for an opponent. The
 * search shuffles the allowed avatars and a timer moves a cursor through them. When it ends, the
 * avatar under the cursor and a random name go into GameManager, and onFound is called.
 */
#include "game/contest/HeadAni.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/Utility.h"
#include "game/widgets/GroupPicture.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <string>

namespace mirel {

namespace {

constexpr const char* kAvatarGroup = "profile";

// If the group has no such picture, the one already showing stays.
void ShowAvatar(Image* image, int avatar) {
    if (!image) return;
    if (auto sprite = GroupPicture::Get(kAvatarGroup, std::to_string(avatar))) image->setSprite(std::move(sprite));
}

}  // namespace

HeadAni::HeadAni(GameObject* head)
    : root(head), HeadImg(FindComponent<Image>(head, "HeadImg")), name(FindComponent<Text>(head, "Text")) {
    if (!HeadImg) Log::Errorf("HeadAni: {} has no HeadImg picture", head ? head->Path() : "a missing head");
    if (!name) Log::Errorf("HeadAni: {} has no Text", head ? head->Path() : "a missing head");
}

void HeadAni::ShowPlayerHead() {
    ShowAvatar(HeadImg, PlayerPrefsData::CurrentHeadImg());
    if (!name) return;
    const auto* player = CommonData::Instance()->GlobalTable.Find("playerName");
    if (!player) Log::Error("HeadAni: the Global table has no \"playerName\"");
    name->setText(player ? (*player)->paraml : "");
}

std::vector<int> HeadAni::OpponentAvatars() {
    std::vector<int> ids;
    const int mine = PlayerPrefsData::CurrentHeadImg();
    for (const auto& [id, row] : CommonData::Instance()->dic_HeadImgSelectData)
        if (id != mine) ids.push_back(id);
    // The player's own avatar is the last resort, and only if the table holds it; otherwise the
    // list stays empty.
    if (ids.empty() && CommonData::Instance()->dic_HeadImgSelectData.ContainsKey(mine)) ids.push_back(mine);
    return ids;
}

void HeadAni::SearchOpponent(float seconds) {
    // The player's own face never flickers by, so the search cannot settle on it.
    std::vector<int> ids = OpponentAvatars();
    avatars_ = Utility::ShuffleList(ids);
    cursor_ = 0;
    if (name) name->setText("");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::HEADPKFIND);
    // A search still running is stopped first, or two timers would both move the cursor and both
    // finish.
    search_.Kill();
    search_ = Utility::TimerSpawn(0, 1, seconds, kStepInterval, [this] { Step(); }, [this] { FinishSearch(); });
    // The timer's calls reach this head only while its picture lives.
    if (root) search_.SetTarget(root);
}

void HeadAni::Step() {
    if (avatars_.empty()) return;
    // The cursor moves before the picture is shown, so with five avatars the order is 1, 2, 3, 4,
    // 0 and then round again.
    cursor_ = (cursor_ + 1) % static_cast<int>(avatars_.size());
    ShowAvatar(HeadImg, avatars_[static_cast<size_t>(cursor_)]);
}

void HeadAni::FinishSearch() {
    CommonData* data = CommonData::Instance();
    GameManager* gm = GameManager::Instance();
    // Names are keyed 0 to n - 1.
    const int k = Random::Range(0, static_cast<int>(data->dic_PlayerNameData.size()));
    const auto* row = data->dic_PlayerNameData.Find(k);
    if (!row) Log::Errorf("HeadAni: Table/name has no name {}", k);
    if (name) name->setText(row ? (*row)->Name : "");
    gm->NPCNameID = k;
    // The avatar the cursor is on, shown even if the search was too short to step to it.
    gm->NPCHeadID = avatars_.empty() ? 0 : avatars_[static_cast<size_t>(cursor_)];
    if (gm->NPCHeadID) ShowAvatar(HeadImg, gm->NPCHeadID);
    gm->NPCHead = HeadImg ? HeadImg->sprite() : nullptr;
    // Called last, so the handler finds the name, avatar and sprite already stored.
    if (onFound) onFound();
}

}  // namespace mirel
