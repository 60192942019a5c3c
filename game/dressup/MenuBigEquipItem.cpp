/*
 * Drives one category cell of the dress or makeup menu: its highlight, lock, red dot and trophy
 * tip, and the list of items it brings up. Bind fills the cell from its record and enters it in
 * GameManager's table, through which cells find each other to move the highlight. A tap on a
 * locked cell works the tip, while a tap on an open one changes its side's current category and
 * passes a swap to the new list's SwitchToHide. SwitchToDress and SwitchToMake do the same for a
 * change of mode, hiding the lists of both sides.
 */
#include "game/dressup/MenuBigEquipItem.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/DressUpEquipTypeData.h"
#include "game/data/MakeUpEquipTypeData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/dressup/BigEquipTypeContent.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/LittleTypeContent.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/guide/GuideCtr.h"

#include <string>

namespace mirel {

namespace {

// A missing key gives null, so the mapped type must be a pointer. Using find also keeps a lookup
// from adding an empty entry, as operator[] would.
template <typename Map, typename Key>
auto Lookup(const Map& map, Key key) -> typename Map::mapped_type {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// The swap done while the bar is away: the old list goes, the new one shows from its start.
std::function<void()> SwapLists(std::initializer_list<LittleTypeContent*> hide, LittleTypeContent* show) {
    // The swap runs later, when a list may already be gone, so it holds Refs and tests each one.
    // Null entries from Lookup are therefore allowed.
    std::vector<Ref<LittleTypeContent>> hidden(hide.begin(), hide.end());
    return [hidden, shown = Ref<LittleTypeContent>(show)] {
        for (const auto& list : hidden)
            if (list) list->SetShown(false);
        // Showing comes after hiding because the same list can be on both sides, as when a mode
        // switch returns to the category that was already current.
        if (shown) {
            shown->SetShown(true);
            shown->ResetScrollRect();
        }
    };
}

// Puts the number in place of the first "{0}": "Need {0}" with 50 becomes "Need 50". A text
// without the placeholder comes back unchanged.
std::string FormatTrophies(std::string text, int trophies) {
    const std::string placeholder = "{0}";
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), std::to_string(trophies));
    return text;
}

}  // namespace

MenuBigEquipItem::MenuBigEquipItem(GameObject* node, DressUpEquipTypeData* record) : record_(record), isMakeUp_(false) {
    Bind(node, "DressUpMenuIcon", "DressUpMenuIconBG");
}

MenuBigEquipItem::MenuBigEquipItem(GameObject* node, MakeUpEquipTypeData* record) : record_(record), isMakeUp_(true) {
    Bind(node, "MakeUpMenuIcon", "MakeUpMenuIconBG");
}

MenuBigEquipItem::~MenuBigEquipItem() { Release(); }

// Bind calls this before anything is looked up in the table, so record_ must be set and not null
// by then, and must live as long as the cell.
BigEquipType MenuBigEquipItem::category() const { return record_->typeID; }

void MenuBigEquipItem::Bind(GameObject* node, const char* iconGroup, const char* iconBgGroup) {
    node_ = node;
    button_ = node->GetComponent<Button>();
    selected_ = node->Find("Selected");
    selectedIcon_ = FindComponent<Image>(node, "Selected/Icon");
    normalIcon_ = FindComponent<Image>(node, "NormalIcon");
    lockBG_ = node->Find("LockBG");
    tip_ = node->Find("Tip");
    red_ = FindComponent<Image>(node, "Red");
    GameManager* gm = GameManager::Instance();
    gm->dic_MenuBigEquipItem[category()] = this;
    if (button_) {
        // Clearing first leaves one handler on a node that was bound before. The handler holds a
        // Ref, so a click after the cell is gone does nothing.
        button_->onClick().RemoveAllListeners();
        button_->onClick().AddListener([self = Ref<MenuBigEquipItem>(this)] {
            if (self) self->ButtonOnClick();
        });
    }
    // Both kinds of cell are compared with the dress side's category; SwitchToMake sets the
    // highlight when the makeup menu comes up.
    SetSelectState(category() == gm->CurrentDressBigEquipType);

    // Reaching the number exactly is enough: a category at 50 opens with 50 trophies.
    isOpen_ = PlayerPrefsData::TrophyCount() >= record_->unlockTropies;
    // Zero width is the tip's hidden state, which ButtonOnClick tests for.
    if (tip_) tip_->transform().setLocalScale({0, 0, 1});
    if (red_) red_->gameObject()->SetActive(false);
    // A category that needs no trophies is never flagged, so it never shows a red dot and
    // writes nothing; one that just opened is flagged once.
    const bool needsTrophies = record_->unlockTropies > 0;
    if (needsTrophies && isOpen_ && !PlayerPrefsData::GetRedMenuItem(category()))
        PlayerPrefsData::SetRedMenuItem(category(), true);
    if (isOpen_) {
        if (lockBG_) lockBG_->SetActive(false);
        // The dot needs the opened flag without the clicked flag. With 50 needed and 60 owned, the
        // first Bind sets the opened flag and shows the dot; a tap stores the clicked flag, and
        // later Binds leave the dot off.
        const bool fresh = needsTrophies && PlayerPrefsData::GetRedMenuItem(category()) &&
                           !PlayerPrefsData::GetRedMenuItemClick(category());
        if (red_) red_->gameObject()->SetActive(fresh);
    } else {
        if (lockBG_) {
            lockBG_->SetActive(true);
            if (auto* image = lockBG_->GetComponent<Image>()) PictureQueue::Instance()->Request(image, "UnLockBigType", record_->path);
        }
        if (tip_) {
            LanguageManager* texts = LanguageManager::Instance();
            if (auto* type = FindComponent<Text>(tip_, "Type")) type->setText(texts->GetText(record_->language));
            if (auto* dis = FindComponent<Text>(tip_, "Dis")) dis->setText(FormatTrophies(texts->GetText(kUnlockTextId), record_->unlockTropies));
        }
    }
    tipShown_ = false;
    lockedTapCount_ = 0;
    if (!listening_) EventCenter::AddListener(FrameEventType::OnMouseClickDown, this, &MenuBigEquipItem::ChangeTipState);
    listening_ = true;
    PictureQueue* pictures = PictureQueue::Instance();
    pictures->Request(normalIcon_, iconBgGroup, record_->path);
    pictures->Request(selectedIcon_, iconGroup, record_->path);
}

void MenuBigEquipItem::Release() {
    if (listening_) EventCenter::RemoveListener(FrameEventType::OnMouseClickDown, this, &MenuBigEquipItem::ChangeTipState);
    listening_ = false;
}

bool MenuBigEquipItem::selected() const { return selected_ && selected_->activeSelf(); }

bool MenuBigEquipItem::redDotShown() const { return red_ && red_->gameObject()->activeSelf(); }

void MenuBigEquipItem::SetSelectState(bool on) {
    if (selected_) selected_->SetActive(on);
}

void MenuBigEquipItem::ShowTip(bool show) {
    if (!tip_) return;
    RectTransform& rt = tip_->transform();
    // A show can follow a hide that is still shrinking the tip; without this the two tweens would
    // pull the scale in opposite directions.
    Tweens::Kill(rt);
    Tweens::Scale(rt, show ? 1.0f : 0.0f, kTipTime).SetUnscaled();
}

void MenuBigEquipItem::ChangeTipState() {
    // A quick tap, pressed and released within one frame, is clicked before its press is
    // announced: that press is the tap that showed the tip, not a press elsewhere.
    if (isOpen_ || !tipShown_ || shownFrame_ == Time::frameCount()) return;
    tipShown_ = false;
    ShowTip(false);
}

void MenuBigEquipItem::ButtonOnClick() {
    if (!isOpen_) {
        // The press before this tap already hid a shown tip, so every other tap lets it go.
        if (lockedTapCount_ % 2 == 0 || (tip_ && tip_->transform().localScale().x == 0)) {
            ShowTip(true);
            tipShown_ = true;
            shownFrame_ = Time::frameCount();
        }
        ++lockedTapCount_;
        return;
    }
    if (red_) red_->gameObject()->SetActive(false);
    PlayerPrefsData::SetRedMenuItemClick(category(), true);
    OpenCellTapped();
}

void MenuBigEquipItem::OpenCellTapped() {
    GameManager* gm = GameManager::Instance();
    GuideCtr* guide = GuideCtr::Instance();
    const bool guiding = PlayerPrefsData::IsGuide();
    const BigEquipType mine = category();
    // The cell's own side decides, not the mode: during a mode switch the old menu is still
    // touchable while the column slides away.
    BigEquipType& current = isMakeUp_ ? gm->CurrentMakeBigEquipType : gm->CurrentDressBigEquipType;
    if (isMakeUp_) {
        // Any tap on an open makeup cell puts the tool tray away, even on the current category;
        // the tool is swapped for when the tray returns.
        EventCenter::Broadcast(GameEventType::MakeUpContentAni, false);
        EventCenter::Broadcast(GameEventType::SwitchMakeUpTool, mine);
    }
    if (mine != current) {
        // Copied before the assignment through current overwrites it, since the swap still needs
        // the old category's list.
        const BigEquipType old = current;
        if (MenuBigEquipItem* oldCell = Lookup(gm->dic_MenuBigEquipItem, old)) oldCell->SetSelectState(false);
        SetSelectState(true);
        current = mine;
        LittleTypeContent* shown = Lookup(gm->dic_LittleEquipTypeContent, mine);
        if (shown) shown->SwitchToHide(SwapLists({Lookup(gm->dic_LittleEquipTypeContent, old)}, shown));
    }
    // The guide checks below read the category after the change above, so they test the cell just
    // tapped. A tap on Dress moves the guide on to the first item; a tap on another dress category
    // calls the menu step instead.
    if (!guiding) return;
    if (!isMakeUp_) {
        if (!guide->isClickDressitem) {
            if (gm->CurrentDressBigEquipType == BigEquipType::Dress) guide->Guide_DressFirstItemButton();
            else guide->Guide_DressBigMenuItemButton();
        }
    } else if (guide->isClickDressitem && !guide->isClickLipItem) {
        if (gm->CurrentMakeBigEquipType == BigEquipType::Lip) guide->Guide_MakeUpItemFirstButton();
        else guide->Guide_MakeUpBigMenuLip();
    }
}

// Highlight and list follow the default category, while the current category becomes this cell's
// own. They agree when this is called on the default category's cell.
void MenuBigEquipItem::SwitchToDress() {
    GameManager* gm = GameManager::Instance();
    if (BigEquipTypeContent* area = Lookup(gm->dic_BigEquipTypeContent, MenuContent::DressUp)) area->ResetScrollRect();
    // Deselecting comes first, so when the current category is also the default its cell ends up
    // selected.
    if (MenuBigEquipItem* cell = Lookup(gm->dic_MenuBigEquipItem, gm->CurrentDressBigEquipType)) cell->SetSelectState(false);
    if (MenuBigEquipItem* cell = Lookup(gm->dic_MenuBigEquipItem, gm->CurrentDressDefaultBigEquipType)) cell->SetSelectState(true);
    const BigEquipType old = gm->CurrentDressBigEquipType;
    gm->CurrentDressBigEquipType = category();
    LittleTypeContent* first = Lookup(gm->dic_LittleEquipTypeContent, gm->CurrentDressDefaultBigEquipType);
    // Without a list nothing slides, but the highlight and the current category have already
    // changed.
    if (!first) return;
    // Two lists go: the dress list last used and the makeup list of the mode being left.
    first->SwitchToHide(SwapLists({Lookup(gm->dic_LittleEquipTypeContent, old),
                                   Lookup(gm->dic_LittleEquipTypeContent, gm->CurrentMakeBigEquipType)},
                                  first));
}

// The mirror of SwitchToDress, with the same order of steps and the same need to be called on the
// default category's cell, here the makeup one.
void MenuBigEquipItem::SwitchToMake() {
    GameManager* gm = GameManager::Instance();
    if (BigEquipTypeContent* area = Lookup(gm->dic_BigEquipTypeContent, MenuContent::MakeUp)) area->ResetScrollRect();
    if (MenuBigEquipItem* cell = Lookup(gm->dic_MenuBigEquipItem, gm->CurrentMakeBigEquipType)) cell->SetSelectState(false);
    if (MenuBigEquipItem* cell = Lookup(gm->dic_MenuBigEquipItem, gm->CurrentDefaultMakeBigEquipType)) cell->SetSelectState(true);
    const BigEquipType old = gm->CurrentMakeBigEquipType;
    gm->CurrentMakeBigEquipType = category();
    LittleTypeContent* first = Lookup(gm->dic_LittleEquipTypeContent, gm->CurrentDefaultMakeBigEquipType);
    if (!first) return;
    first->SwitchToHide(SwapLists({Lookup(gm->dic_LittleEquipTypeContent, old),
                                   Lookup(gm->dic_LittleEquipTypeContent, gm->CurrentDressBigEquipType)},
                                  first));
}

}  // namespace mirel
