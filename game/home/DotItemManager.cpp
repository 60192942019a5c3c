/*
 * Chooses the look of a trophy-road dot from its row. SetData lists the dot, compares the player's
 * trophy count with the row's threshold and branches on the reward kind. It expects a dot that
 * DotItem::Recover has just blanked, since it does not hide the parts of other kinds. The look is
 * fixed at the time of the call; a later change of the count needs another call.
 */
#include "game/home/DotItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/TrophyRoad.h"
#include "game/home/DotItem.h"
#include "game/widgets/GroupPicture.h"

#include <string>

namespace mirel {

namespace {

constexpr const char* kRoadGroup = "Road";

void SetShown(GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetEnabled(Image* image, bool on) {
    if (image) image->setEnabled(on);
}

}  // namespace

void DotItemManager::SetData(DotItem* dot, const std::shared_ptr<TrophyRoad>& row) {
    if (!dot || !row) return;
    // The list holds plain pointers and does not own the dots.
    allDotItem.push_back(dot);
    // Meeting the threshold exactly counts: a row at 100 is reached with 100 trophies but not with
    // 99.
    const bool reached = PlayerPrefsData::TrophyCount() >= row->trophyRoadPoint;
    switch (row->unlockPartType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::bigtype:
        case ThroyRewardType::headitem: ShowRewardDot(*dot, *row, reached); break;
        case ThroyRewardType::city: ShowCityDot(*dot, *row, reached); break;
        case ThroyRewardType::gameModel: Log::Info("GameModel"); break;
        case ThroyRewardType::None:
            SetShown(dot->RT_DotNotOpen, true);
            SetEnabled(dot->DotOPen, reached);
            SetEnabled(dot->Img_DotNotOpen, !reached);
            break;
        default: break;  // a makeup item keeps the blank look
    }
}

void DotItemManager::ShowRewardDot(DotItem& dot, const TrophyRoad& row, bool reached) {
    SetShown(dot.RT_RewardNotStart, true);
    GroupPicture::Show(dot.reward_Icon, kRoadGroup, row.ZhuXianTu, true);
    const std::string threshold = std::to_string(row.trophyRoadPoint);
    // Only the bar on the chosen side is shown, and the label below is picked by the same flag;
    // the two choices must stay in step.
    SetShown(row.towarUpOrNot ? dot.RT_UpBar : dot.RT_DownBar, true);
    if (Text* label = row.towarUpOrNot ? dot.Txt_UpText : dot.Txt_DownText) label->setText(threshold);
    SetEnabled(dot.RewardStart_Img, reached);
    SetEnabled(dot.Img_RewardNotStart, !reached);
    if (dot.reward_Icon) dot.reward_Icon->setGrey(!reached);
}

void DotItemManager::ShowCityDot(DotItem& dot, const TrophyRoad& row, bool reached) {
    SetShown(dot.RT_City, true);
    GroupPicture::Show(dot.City_Img, kRoadGroup, row.ZhuXianTu, true);
    const bool comingSoon = row.ZhuXianTu == GameConst::ComingSoonCity;
    // The shadow's name is the city picture's name plus a suffix. A reached ordinary city never
    // shows its shadow, so the picture is not requested.
    if (comingSoon || !reached) GroupPicture::Show(dot.CityShadow_Img, kRoadGroup, row.ZhuXianTu + "_Shadow", true);
    // The coming-soon city shows its picture under the shadow; others swap one for the other.
    if (!comingSoon) SetEnabled(dot.City_Img, reached);
    SetEnabled(dot.CityShadow_Img, comingSoon || !reached);
    if (dot.Txt_CityName) dot.Txt_CityName->setText(LanguageManager::Instance()->GetText(row.ZhuXianDYY));
}

}  // namespace mirel
