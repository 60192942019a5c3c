/*
 * A pooled grid cell that is set up by Initialize and refilled by UpdateContent whenever the grid
 * gives it another entry. Choices arrive as the SelectCurrentHeadImg event, which every listening
 * cell hears and compares with its own entry to switch its ring. Until a choice has been heard,
 * the stored avatar decides the ring.
 */
#include "game/home/HeadItemScrollView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/widgets/GroupPicture.h"

#include <map>
#include <string>

namespace mirel {

MIREL_COMPONENT(HeadItemScrollView);

void HeadItemScrollView::Load(TemplateReader& r) {
    button = r.Get<Button>("button");
    item = r.Get<Image>("item");
    circle = r.Get<Image>("circle");
    unlock = r.Get<Image>("unlock");
}

void HeadItemScrollView::Initialize() {
    BaseItem::Initialize();
    // Pooled cells live on between panels: they listen once, from their first set-up on.
    if (!InitedAddLister) {
        InitedAddLister = true;
        EventCenter::AddListener(GameEventType::SelectCurrentHeadImg, this, &HeadItemScrollView::OnAvatarSelected);
        EventCenter::AddListener(PoolRecycle::RecycleHeadSelectItemImageNULL, this, &HeadItemScrollView::ClearPicture);
    }
    // Both flags start afresh at each set-up, so a reused cell forgets the choice made in an
    // earlier panel and begins from the stored avatar.
    UpdateHeadState = false;
    SetDefaultHead = true;
}

void HeadItemScrollView::OnDestroy() {
    // A cell destroyed before its first set-up never subscribed and has nothing to remove.
    if (!InitedAddLister) return;
    InitedAddLister = false;
    EventCenter::RemoveListener(GameEventType::SelectCurrentHeadImg, this, &HeadItemScrollView::OnAvatarSelected);
    EventCenter::RemoveListener(PoolRecycle::RecycleHeadSelectItemImageNULL, this, &HeadItemScrollView::ClearPicture);
}

std::shared_ptr<Sprite> HeadItemScrollView::AvatarPicture(int id) {
    // The map holds weak references, so it keeps no picture alive itself. Once the last holder
    // lets go, the next call fetches the picture again.
    static std::map<int, std::weak_ptr<Sprite>> held;
    if (auto it = held.find(id); it != held.end())
        if (auto sprite = it->second.lock()) return sprite;
    auto sprite = GroupPicture::Get("profile", std::to_string(id));
    held[id] = sprite;
    return sprite;
}

void HeadItemScrollView::UpdateContent(const BaseItemData& entry) {
    _itemData = entry;
    auto picture = AvatarPicture(entry.ID);
    const bool found = picture != nullptr;
    if (item) item->setSprite(std::move(picture));
    const auto* avatar = CommonData::Instance()->dic_HeadImgSelectData.Find(entry.ID);
    // The threshold itself unlocks: with unlock at 100, 99 trophies lock the cell and 100 open it.
    // An id without a table row counts as unlocked.
    locked_ = avatar && PlayerPrefsData::TrophyCount() < (*avatar)->unlock;
    if (unlock) unlock->setEnabled(locked_);
    if (item) item->setEnabled(found && !locked_);
    if (SetDefaultHead) {
        if (circle) circle->setEnabled(entry.ID == PlayerPrefsData::CurrentHeadImg());
        SetDefaultHead = false;
    }
    // This comes after the stored-avatar step so that a choice already heard overrides it.
    if (UpdateHeadState) OnAvatarSelected(tempHeadID);
    if (!button) return;
    // The previous entry's listener must go first, or a reused cell would answer one tap twice, or
    // still answer after becoming locked.
    button->onClick().RemoveAllListeners();
    if (!locked_) button->onClick().AddListener([this] { OnCellTapped(); });
}

void HeadItemScrollView::OnAvatarSelected(int id) {
    tempHeadID = id;
    UpdateHeadState = true;
    // While Index is negative only the id is remembered; the next UpdateContent sets the ring from
    // it.
    if (Index >= 0 && circle) circle->setEnabled(id == _itemData.ID);
}

void HeadItemScrollView::ClearPicture() {
    if (item) item->setSprite(nullptr);
}

}  // namespace mirel
