/*
 * Fills the avatar grid and passes each choice round as the SelectCurrentHeadImg event. The panel
 * hears its own broadcast as the cells do: they move their rings, while it shows the large picture
 * and remembers the id. Only OK writes that id to the store, so closing any other way changes
 * nothing. On closing, the cells first drop their pictures and are then returned by the grid.
 */
#include "game/home/HeadSelectPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/CommonData.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/home/HeadItemScrollView.h"
#include "game/widgets/BaseGridView.h"
#include "game/widgets/PanelPopIn.h"

#include <algorithm>
#include <vector>

namespace mirel {

MIREL_REGISTER_PANEL(HeadSelectPanel);

void HeadSelectPanel::OnInit() {
    resourcePath = kResourcePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &HeadSelectPanel::InitText);
    // This listener has to be in place before Inited, because filling the grid ends with a
    // broadcast that the panel itself must hear.
    EventCenter::AddListener(GameEventType::SelectCurrentHeadImg, this, &HeadSelectPanel::ShowSelectedAvatar);
    listening_ = true;
}

// Both Destroy and OnDestroy come through here, and the flags make the second call harmless. The
// grid listener has its own flag because it is added only when the grid is filled, which an
// abandoned open never reaches.
void HeadSelectPanel::StopListening() {
    if (listeningToGrid_) {
        listeningToGrid_ = false;
        EventCenter::RemoveListener(PoolRecycle::RecycleHeadSelectItem, this, &HeadSelectPanel::RecycleCells);
    }
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &HeadSelectPanel::InitText);
    EventCenter::RemoveListener(GameEventType::SelectCurrentHeadImg, this, &HeadSelectPanel::ShowSelectedAvatar);
}

void HeadSelectPanel::OnDestroy() {
    StopListening();
    PanelBase::OnDestroy();
}

void HeadSelectPanel::Destroy(PanelBase* panel, const std::string& name) {
    StopListening();
    PanelBase::Destroy(panel, name);
}

void HeadSelectPanel::Inited() {
    // Without its grid the panel has nothing to offer: the open is abandoned with the reason.
    gridView = &RequireComponent<BaseGridView>(panelTransform, "BG/HeadContent");
    GameObject* bg = panelTransform->Find("BG");
    BGRect = bg ? &bg->transform() : nullptr;
    CloseButton = FindComponent<Button>(panelTransform, "BG/CloseButton");
    OKButton = FindComponent<Button>(panelTransform, "BG/OkButton");
    TitleText = FindComponent<Text>(panelTransform, "BG/TitleText");
    OkButtonText = FindComponent<Text>(panelTransform, "BG/OkButton/Text");
    CurrentHeadImg = FindComponent<Image>(panelTransform, "BG/CurrentHead");
    InitText();
    if (CloseButton) OnClickEventForButton(CloseButton, [this] { Close(); });
    if (OKButton) OnClickEventForButton(OKButton, [this] { OnOK(); });
    FillAvatarGrid();
}

void HeadSelectPanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    if (TitleText) TitleText->setText(texts->GetText(10002));
    if (OkButtonText) OkButtonText->setText(texts->GetText(10008));
}

int HeadSelectPanel::StartIndex(int storedAvatar) {
    const auto& avatars = CommonData::Instance()->dic_HeadImgSelectData;
    // The index stays -1 when the stored avatar is not in the table; the clamp then turns it into
    // 1.
    int index = -1, at = 0;
    for (const auto& [id, row] : avatars) {
        if (id == storedAvatar) index = at;
        ++at;
    }
    // With ten avatars the range is 1 to 9: place 0 becomes 1 and place 7 stays 7. The inner max
    // keeps the upper bound from falling below 1 for a table of none or one, since std::clamp
    // needs its bounds in order.
    return std::clamp(index, 1, std::max(1, static_cast<int>(avatars.size()) - 1));
}

void HeadSelectPanel::FillAvatarGrid() {
    gridView->gameObject()->SetActive(true);
    std::vector<BaseItemData> entries;
    for (const auto& [id, row] : CommonData::Instance()->dic_HeadImgSelectData) {
        entries.push_back({id});
        // The pictures are taken before the grid is filled, so the cells find them already held
        // when they ask for them.
        pictures_.push_back(HeadItemScrollView::AvatarPicture(id));
    }
    EventCenter::AddListener(PoolRecycle::RecycleHeadSelectItem, this, &HeadSelectPanel::RecycleCells);
    listeningToGrid_ = true;
    const int stored = PlayerPrefsData::CurrentHeadImg();
    // A tap goes out as an event instead of a direct call, because the other cells must hear it
    // too in order to switch off their rings.
    gridView->Context.OnCellClicked = [](int id) { EventCenter::Broadcast(GameEventType::SelectCurrentHeadImg, id); };
    gridView->UpdateContents(std::move(entries));
    gridView->JumpTo(StartIndex(stored), 0.5f);
    // Announcing the stored avatar fills the large picture and sets currentSelectHeadId. Without
    // this, OK pressed before any tap would store the initial 0.
    EventCenter::Broadcast(GameEventType::SelectCurrentHeadImg, stored);
}

void HeadSelectPanel::ShowSelectedAvatar(int id) {
    currentSelectHeadId = id;
    if (!CurrentHeadImg) return;
    auto picture = HeadItemScrollView::AvatarPicture(id);
    // The null test must come before the next line, which moves the picture away and leaves the
    // pointer empty.
    CurrentHeadImg->setEnabled(picture != nullptr);
    CurrentHeadImg->setSprite(std::move(picture));
}

void HeadSelectPanel::RecycleCells() {
    if (gridView) gridView->ReturnCells();
}

void HeadSelectPanel::OnOK() {
    PlayerPrefsData::SetCurrentHeadImg(currentSelectHeadId);
    Close();
}

void HeadSelectPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    PanelPopIn::Play(BGRect ? BGRect->gameObject() : nullptr);
}

void HeadSelectPanel::CloseAnimation() {
    // The order matters: cells let go of their pictures first and are handed back by the second
    // event, so they do not go back still holding an avatar.
    EventCenter::Broadcast(PoolRecycle::RecycleHeadSelectItemImageNULL);
    EventCenter::Broadcast(PoolRecycle::RecycleHeadSelectItem);
    PanelBase::CloseAnimation();
}

}  // namespace mirel
