/*
 * Holds the parts of one map dot and prepares them for a row. InitData blanks the dot, keeps the
 * row and passes both to DotItemManager, which picks the look. The manager shows the parts a row
 * needs without hiding the others, so without the blanking a part shown for an earlier row would
 * stay visible.
 */
#include "game/home/DotItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TrophyRoad.h"
#include "game/home/DotItemManager.h"

namespace mirel {

MIREL_COMPONENT(DotItem);

void DotItem::Load(TemplateReader& r) {
    RT_DotNotOpen = r.Node("RT_DotNotOpen");
    Img_DotNotOpen = r.Get<Image>("Img_DotNotOpen");
    DotOPen = r.Get<Image>("DotOPen");
    RT_RewardNotStart = r.Node("RT_RewardNotStart");
    Img_RewardNotStart = r.Get<Image>("Img_RewardNotStart");
    RewardStart_Img = r.Get<Image>("RewardStart_Img");
    reward_Icon = r.Get<Image>("reward_Icon");
    RT_UpBar = r.Node("RT_UpBar");
    Txt_UpText = r.Get<Text>("Txt_UpText");
    RT_DownBar = r.Node("RT_DownBar");
    Txt_DownText = r.Get<Text>("Txt_DownText");
    RT_City = r.Node("RT_City");
    City_Img = r.Get<Image>("City_Img");
    CityShadow_Img = r.Get<Image>("CityShadow_Img");
    Txt_CityName = r.Get<Text>("Txt_CityName");
}

void DotItem::InitData(std::shared_ptr<TrophyRoad> shown) {
    Recover();
    row = std::move(shown);
    // With a null row the manager returns at once: the dot stays blank and is not listed.
    DotItemManager::Instance()->SetData(this, row);
}

void DotItem::Recover() {
    for (GameObject* part : {RT_DotNotOpen, RT_RewardNotStart, RT_UpBar, RT_DownBar, RT_City})
        if (part) part->SetActive(false);
    // Together with the next loop this sets the not-reached state inside the hidden parts.
    for (Image* off : {DotOPen, RewardStart_Img, CityShadow_Img})
        if (off) off->setEnabled(false);
    for (Image* on : {Img_DotNotOpen, Img_RewardNotStart})
        if (on) on->setEnabled(true);
    for (Image* picture : {CityShadow_Img, City_Img, reward_Icon})
        if (picture) picture->setSprite(nullptr);
    if (reward_Icon) reward_Icon->setGrey(false);
}

}  // namespace mirel
