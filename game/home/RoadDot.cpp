/*
 * Fills one reward stop from a trophy-road row. Load binds the template's nodes first; OnStart
 * then stores the row, places the stop, hides the four reward blocks and opens the one that the
 * row's reward type selects. The Show method for that type also sets the pictures and, through
 * ShowReached, the dot. Titles come last, from ShowTitles, which reads the same stored row and so
 * can run again on its own after a language change. The trophy count is read at the moment of
 * showing, so a later change in it does not update the dot by itself.
 */
#include "game/home/RoadDot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/TrophyRoad.h"
#include "game/rewards/RewardItem.h"
#include "game/widgets/GroupPicture.h"

#include <string>

namespace mirel {

MIREL_COMPONENT(RoadDot);

namespace {

constexpr const char* kRoadGroup = "Road";
// The picture name that marks the home city. ShowCity and ShowTitles both compare with it, so the
// visible block and the title stay in step.
constexpr const char* kHomeCity = "Trophy_home_icon";
// One title text shared by the dress, category and avatar blocks; cities take their text ids from
// the row.
constexpr int kRewardTitle = 10134;

void SetShown(GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(Text* text, int id) {
    if (text) text->setText(LanguageManager::Instance()->GetText(id));
}

}  // namespace

void RoadDot::Load(TemplateReader& r) {
    GameObject* root = r.Node("mRect");
    // The fallback is the component's own object, so a template without this node moves the whole
    // stop.
    mRect = root ? &root->transform() : &gameObject()->transform();
    dotBackGround = r.Get<Image>("dotBackGround");
    dotComplete = r.Get<Image>("dotComplete");
    trophyObj = r.Node("trophyObj");
    trophyCountTxt = r.Get<Text>("trophyCountTxt");
    _city = r.Node("_city");
    cityOther = r.Node("cityOther");
    _cityOtherTitleTxt = r.Get<Text>("_cityOtherTitleTxt");
    cityOtherIcon = r.Get<Image>("cityOtherIcon");
    cityHome = r.Node("cityHome");
    _cityHomeTitleTxt = r.Get<Text>("_cityHomeTitleTxt");
    cityHomeIcon = r.Get<Image>("cityHomeIcon");
    _dress = r.Node("_dress");
    _dressTitleTxt = r.Get<Text>("_dressTitleTxt");
    dressContent = r.Node("dressContent");
    const std::string item = r.String("dressRewardItem");
    // An empty path and a path without a template are reported with different messages, so the
    // template's author can tell which it is.
    if (item.empty()) r.Fail("dressRewardItem", "expected the path of the item icon template");
    dressRewardItem = Resources::LoadTemplate(item);
    if (!dressRewardItem) r.Fail("dressRewardItem", "no template '" + item + "'");
    _part = r.Node("_part");
    _partTitleTxt = r.Get<Text>("_partTitleTxt");
    partIcon = r.Get<Image>("partIcon");
    _head = r.Node("_head");
    _headTitleTxt = r.Get<Text>("_headTitleTxt");
    headIcon = r.Get<Image>("headIcon");
    // A stop starts in the look of one not reached yet.
    if (dotComplete) dotComplete->setEnabled(false);
}

// The threshold itself counts: for a stop at 100, a count of 100 has reached it and 99 has not.
// Without a row the answer is false.
bool RoadDot::reached() const { return trophyRoad && PlayerPrefsData::TrophyCount() >= trophyRoad->trophyRoadPoint; }

void RoadDot::OnStart(std::shared_ptr<TrophyRoad> row, float x, float y) {
    trophyRoad = std::move(row);
    // A null row is kept as the current one, so reached and ShowTitles treat the stop as empty;
    // nothing is moved or hidden for it.
    if (!trophyRoad) return;
    if (mRect) mRect->setAnchoredPosition({x, y});
    // All four blocks go off before the switch, so a block left visible in the template, or by an
    // earlier row, cannot show beside the right one.
    for (GameObject* part : {_city, _dress, _part, _head}) SetShown(part, false);
    switch (trophyRoad->unlockPartType) {
        case ThroyRewardType::dressitem: ShowDress(); break;
        case ThroyRewardType::bigtype: ShowCategory(); break;
        case ThroyRewardType::headitem: ShowAvatar(); break;
        case ThroyRewardType::city: ShowCity(); break;
        default: break;  // a makeup item or a game model shows its threshold only
    }
    if (trophyCountTxt) trophyCountTxt->setText(std::to_string(trophyRoad->trophyRoadPoint));
    ShowTitles();
}

void RoadDot::ShowTitles() {
    if (!trophyRoad) return;
    switch (trophyRoad->unlockPartType) {
        case ThroyRewardType::dressitem: SetText(_dressTitleTxt, kRewardTitle); break;
        case ThroyRewardType::bigtype: SetText(_partTitleTxt, kRewardTitle); break;
        case ThroyRewardType::headitem: SetText(_headTitleTxt, kRewardTitle); break;
        case ThroyRewardType::city:
            // The home city has a label and a text id field of its own. The test matches the one
            // in ShowCity, so the title goes to the block that is shown.
            if (trophyRoad->ChengJiuTu == kHomeCity) SetText(_cityHomeTitleTxt, trophyRoad->ZhuXianDYY);
            else SetText(_cityOtherTitleTxt, trophyRoad->ChengJiuDYY);
            break;
        default: break;
    }
}

void RoadDot::ShowReached() {
    const bool on = reached();
    // The two images get opposite states, so the dot shows one look at a time.
    if (dotBackGround) dotBackGround->setEnabled(!on);
    if (dotComplete) dotComplete->setEnabled(on);
}

void RoadDot::ShowDress() {
    SetShown(_dress, true);
    if (dressContent && dressRewardItem)
        for (int id : trophyRoad->unlockPartSpecific) {
            // Each id gets its own copy under dressContent, so a row with three ids adds three
            // icons.
            GameObject* copy = dressRewardItem->Instantiate(dressContent);
            GameObject* icon = copy->Find("Item");
            std::string group, name;
            // An id with no picture is logged and skipped, so the ids after it still get theirs.
            if (!RewardItem::PictureOf(ThroyRewardType::dressitem, id, group, name)) {
                Log::Errorf("RoadDot: no dress item {} for the trophy-road row {}", id, trophyRoad->ID);
                continue;
            }
            GroupPicture::Show(icon ? icon->GetComponent<Image>() : nullptr, group, name, true);
        }
    ShowReached();
}

void RoadDot::ShowCategory() {
    SetShown(_part, true);
    GroupPicture::Show(partIcon, kRoadGroup, trophyRoad->ChengJiuTu, true);
    ShowReached();
}

void RoadDot::ShowAvatar() {
    SetShown(_head, true);
    // Only the first id is used: a list of 7 and 9 shows picture "7" of the profile group. The
    // test comes first because front() on an empty list is undefined.
    if (!trophyRoad->unlockPartSpecific.empty())
        GroupPicture::Show(headIcon, "profile", std::to_string(trophyRoad->unlockPartSpecific.front()), true);
    ShowReached();
}

// Unlike the other reward types, a city leaves the dot alone until it is reached, relying on Load
// having switched dotComplete off. With a count of 500, a city at 300 turns gold while the one at
// 432 keeps its starting look.
void RoadDot::ShowCity() {
    SetShown(_city, true);
    const bool home = trophyRoad->ChengJiuTu == kHomeCity;
    SetShown(trophyObj, !home);
    SetShown(cityHome, home);
    SetShown(cityOther, !home);
    GroupPicture::Show(home ? cityHomeIcon : cityOtherIcon, kRoadGroup, trophyRoad->ChengJiuTu, true);
    // The city at the road's end is not open yet: it never looks reached.
    if (reached() && trophyRoad->trophyRoadPoint != kFinalCity) ShowReached();
}

}  // namespace mirel
