/*
 * Runs a rating dialog in one of two variants, from choosing the body to handing out a gift.
 * Inited reads the organic flag first, because Body() and so OnShow depend on it, then wires both
 * variants and hides them. In the star variant a star event sets rateStarCount and reveals the
 * submit button, whose tap goes through SubmitStars to GiveGift. The star listener lives from
 * OnInit until Destroy or OnDestroy, whichever comes first.
 */
#include "game/home/RatePanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/CommonData.h"
#include "game/data/GameManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"
#include "game/framework/Tools.h"
#include "game/home/StarRate.h"
#include "game/rewards/RewardDataItem.h"
#include "game/rewards/RewardManager.h"
#include "game/widgets/GroupPicture.h"
#include "game/widgets/PanelPopIn.h"

#include <charconv>
#include <sstream>

namespace mirel {

MIREL_REGISTER_PANEL(RatePanel);

// Constructor and destructor are defined here because the header only declares StarRate, and the
// unique_ptr elements of starRateList need the full type to delete it.
RatePanel::RatePanel() = default;
RatePanel::~RatePanel() = default;

void RatePanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/RatePanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    EventCenter::AddListener(GameEventType::AFRateClickStar, this, &RatePanel::OnClickStar);
    listening_ = true;
}

// Both Destroy and OnDestroy come here; the flag makes the second call do nothing.
void RatePanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(GameEventType::AFRateClickStar, this, &RatePanel::OnClickStar);
}

void RatePanel::Inited() {
    organic_ = PlayerPrefsData::IsAFOrganic();
    LanguageManager* texts = LanguageManager::Instance();
    // Tolerates a missing label, so a template without one of the texts still opens.
    auto set = [texts](Text* t, int id) {
        if (t) t->setText(texts->GetText(id));
    };

    BGContent = panelTransform->Find("BG");
    CloseButton = FindComponent<Button>(panelTransform, "BG/CloseButton");
    OKButton = FindComponent<Button>(panelTransform, "BG/OKButton");
    TitleTxt = FindComponent<Text>(panelTransform, "BG/TitleTxt");
    ContentTxt = FindComponent<Text>(panelTransform, "BG/ContentTxt");
    OkButtonTxt = FindComponent<Text>(panelTransform, "BG/OKButton/Text");
    set(TitleTxt, 10055);
    set(ContentTxt, 10056);
    set(OkButtonTxt, 10058);
    OnClickEventForButton(CloseButton, [this] { Close(); });
    OnClickEventForButton(OKButton, [this] { OpenStorePage(); });

    AFRateContent = panelTransform->Find("AFRate");
    starContent = panelTransform->Find("AFRate/StarContent");
    afratetitleTxt = FindComponent<Text>(panelTransform, "AFRate/Title/Text");
    fiveStarTxt = FindComponent<Text>(panelTransform, "AFRate/Text");
    submitTxt = FindComponent<Text>(panelTransform, "AFRate/SubmitButton/Text");
    submitButton = FindComponent<Button>(panelTransform, "AFRate/SubmitButton");
    closeButton = FindComponent<Button>(panelTransform, "AFRate/CloseButton");
    set(afratetitleTxt, 10055);
    set(fiveStarTxt, 10062);
    set(submitTxt, 10022);
    if (starContent) {
        // One lit picture is fetched and handed to the stars together. Their indexes start at 1,
        // so an index compares directly with a star count in OnClickStar.
        auto lit = GroupPicture::Get(kLitStarGroup, kLitStar);
        for (int i = 0; i < starContent->childCount(); ++i)
            starRateList.push_back(std::make_unique<StarRate>(starContent->GetChild(i), i + 1, lit));
    }
    // Hidden until OnClickStar runs, so there is no submitting before a star is chosen.
    if (submitButton) submitButton->gameObject()->SetActive(false);
    OnClickEventForButton(closeButton, [this] { Close(); });
    OnClickEventForButton(submitButton, [this] { SubmitStars(); });

    if (BGContent) BGContent->SetActive(false);
    if (AFRateContent) AFRateContent->SetActive(false);
    // The chosen dialog is scaled to nothing ahead of the pop-in that OnShow plays on it.
    if (GameObject* body = Body()) body->transform().setLocalScale({0, 0, 1});
}

void RatePanel::OnShow(const PanelPara&) {
    GameObject* body = Body();
    // If the chosen dialog is missing, the other variant is not shown in its place.
    if (!body) {
        Log::Errorf("RatePanel: the template has no \"{}\" dialog", organic_ ? "BG" : "AFRate");
        return;
    }
    body->SetActive(true);
    PanelPopIn::Play(body);
}

void RatePanel::OnClickStar(int stars) {
    rateStarCount = stars;
    if (submitButton) submitButton->gameObject()->SetActive(true);
    // Clearing first lets the player lower the choice: going from 5 stars to 2 turns off 3, 4 and
    // 5, then lights 1 and 2 again.
    for (auto& star : starRateList) star->SetStarShow(false);
    for (auto& star : starRateList)
        if (star->index <= stars) star->SetStarShow(true);
}

void RatePanel::OpenStorePage() {
    Tools::Instance()->OpenAppStore("");
    Close();
}

void RatePanel::SubmitStars() {
    // One gift a prompt: a second tap that was already on its way gives nothing more.
    if (submitted_ || rateStarCount <= 0) return;
    submitted_ = true;
    // Four stars or more go to the store page, which also closes the panel; three or fewer just
    // close it. The gift follows either way.
    if (rateStarCount > 3) OpenStorePage();
    else Close();
    GiveGift();
}

// Queues the reward screen's data, unlocks the items and then starts the reward loop. The order
// matters: the loop needs the queued entry, and the unlocks are committed before a screen appears.
void RatePanel::GiveGift() {
    const auto* setting = CommonData::Instance()->GlobalTable.Find(kGiftSetting);
    if (!setting) {
        Log::Errorf("RatePanel: the Global setting \"{}\" (the rating gift) is missing", kGiftSetting);
        return;
    }
    const std::string& ids = (*setting)->paraml;
    // Without a GameManager no screen is queued, but the items below are still unlocked.
    if (GameManager* gm = GameManager::Instance()) {
        auto gift = std::make_shared<RewardDataItem>();
        gift->rewardDataType = ThroyRewardType::RateReward;
        // The screen's entry gets the whole string, including parts that the loop below rejects.
        gift->rateDressID = ids;
        gm->rewardDataList.push_back(std::move(gift));
    }
    // The gift's items are one commit: a crash leaves all of them available or none.
    PlayerPrefs::Batch gift;
    std::stringstream parts(ids);
    for (std::string part; std::getline(parts, part, '#');) {
        int id = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part must be a number: "12#x7#30" unlocks 12 and 30 and logs "x7". An empty
        // part, as between the signs of "12##30", is logged too, and a space before a number also
        // makes it fail.
        if (error != std::errc() || end != part.data() + part.size()) {
            Log::Errorf("RatePanel: '{}' in the rating gift '{}' is not an item id", part, ids);
            continue;
        }
        PlayerPrefsData::SetDressNeedTrophyItemUnLock(id);
    }
    gift.Commit();
    RewardManager::Instance()->OnShowRewardPanelLoop();
}

void RatePanel::Destroy(PanelBase* panel, const std::string& name) {
    StopListening();
    PanelBase::Destroy(panel, name);
}

}  // namespace mirel
