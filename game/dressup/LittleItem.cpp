/*
 * Ties one dress or make-up record to a list cell and carries choices between the cell, the
 * manager and the model. A tap changes nothing here by itself: it goes to the manager, and the
 * select and deselect methods then pass the item to the Role and set the highlight. The highlight
 * is set even when there is no Role. Both constructors share Bind, which must run before anything
 * else uses the cell.
 */
#include "game/dressup/LittleItem.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/data/GameManager.h"
#include "game/data/DressUpData.h"
#include "game/data/GameBigTypeDataBase.h"
#include "game/data/MakeUpData.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/Role.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/guide/GuideCtr.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <string>

namespace mirel {

LittleItem::LittleItem(GameObject* node, DressUpData* item) : item_(item), isMakeUp_(false) { Bind(node); }

LittleItem::LittleItem(GameObject* node, MakeUpData* item) : item_(item), isMakeUp_(true) { Bind(node); }

void LittleItem::Bind(GameObject* node) {
    node_ = node;
    button_ = node->GetComponent<Button>();
    selected_ = FindComponent<Image>(node, "Selected");
    icon_ = FindComponent<Image>(node, "Icon");
    lock_ = FindComponent<Image>(node, "Lock");
    if (button_) {
        // The node is a pooled copy, so a listener left by an earlier item would otherwise answer
        // this item's taps too.
        button_->onClick().RemoveAllListeners();
        button_->onClick().AddListener([self = Ref<LittleItem>(this)] {
            if (self) self->OnClick();
        });
    }
    GameManager::Instance()->dic_LittleItem[item_->ID] = this;
    SetHighlight(false);
    if (lock_) lock_->gameObject()->SetActive(false);
    // A gated item stays registered, so the manager can still address it, but shows no cell.
    node->SetActive(!item_->needTrophyorNot);
    // Cleared so that a reused cell does not show the previous item's picture until LoadIcon asks
    // for its own.
    if (icon_) icon_->setSprite(nullptr);
}

void LittleItem::LoadIcon() {
    if (iconLoaded_ || !icon_) return;
    // Set before the record is looked up, so each cell asks at most once, even when its category
    // has no record.
    iconLoaded_ = true;
    if (const GameBigTypeDataBase* record = DressUpMananger::CategoryRecord(item_->BigEquipTypeID))
        PictureQueue::Instance()->Request(icon_, record->path, std::to_string(item_->ID));
}

bool LittleItem::selected() const { return selected_ && selected_->gameObject()->activeSelf(); }

void LittleItem::SetHighlight(bool on) {
    if (selected_) selected_->gameObject()->SetActive(on);
}

void LittleItem::OnSelect() {
    if (Role* role = Role::Instance) role->CreateItem(item_);
    SetHighlight(true);
    const GameBigTypeDataBase* record = DressUpMananger::CategoryRecord(item_->BigEquipTypeID);
    // The category's DeleteID entry is highlighted like the others but gets no chime or bounce.
    // Without a record, the item counts as put on.
    if (!record || item_->ID != record->DeleteID) PutOnFeedback();
}

void LittleItem::PutOnFeedback() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::PUTON);
    if (!icon_) return;
    // The icon, not the cell: the cell's button springs back from its own press at the same time.
    RectTransform& rt = *icon_->transform();
    // A second tap during a bounce would otherwise start from a half-grown icon, so the old tween
    // goes and the scale returns to 1.
    Tweens::Kill(rt);
    rt.setLocalScale({1, 1, 1});
    Sequence bounce = Sequence::Create();
    // Of the 0.25 s, 0.1 s grows the icon to 1.2 and 0.15 s brings it back to 1.
    bounce.Append(Tweens::Scale(rt, kBounceScale, kBounceTime * 0.4f).SetEase(Ease::OutSine));
    bounce.Append(Tweens::Scale(rt, 1.0f, kBounceTime * 0.6f).SetEase(Ease::OutBack));
    bounce.SetTarget(rt.gameObject());
    bounce.SetUnscaled();
}

void LittleItem::OnDefaultSelect() {
    if (Role* role = Role::Instance) role->CreateDefaultItem(item_);
    SetHighlight(true);
}

void LittleItem::OnDisSelect() {
    if (Role* role = Role::Instance) role->RemoveItem(item_);
    SetHighlight(false);
}

void LittleItem::WearOut() {
    // The Role handles the wearing out before OnDefaultSelect creates the item again, so the cell
    // ends up highlighted.
    if (Role* role = Role::Instance) role->WearOutMakeUp(item_);
    OnDefaultSelect();
}

void LittleItem::WearOutFaceOrShadow() {
    if (Role* role = Role::Instance) role->WearOutMakeUp(item_);
}

void LittleItem::DeleteID(bool on) { SetHighlight(on); }

void LittleItem::OnClick() {
    DressUpMananger::Instance()->OnClickItem(item_, false);
    EventCenter::Broadcast(GameEventType::PreViewState);
    LipstickTool();
    const GameBigTypeDataBase* record = DressUpMananger::CategoryRecord(item_->BigEquipTypeID);
    GuideCtr::Instance()->Guide_ItemClick(item_->BigEquipTypeID, record && item_->ID == record->DeleteID);
}

void LittleItem::LipstickTool() {
    if (item_->BigEquipTypeID != BigEquipType::Lip) return;
    const GameBigTypeDataBase* record = DressUpMananger::CategoryRecord(BigEquipType::Lip);
    // The DeleteID entry has no colour to hand to the lipstick, so nothing is broadcast for it.
    if (record && item_->ID == record->DeleteID) return;
    EventCenter::Broadcast(GameEventType::LipstickTool, item_);
}

}  // namespace mirel
