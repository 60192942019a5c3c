#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace mirel {

class Image;
class Text;
struct TrophyRoad;

// One dot of the winding map of the trophy road: a plain point, a reward (its picture grey until
// the trophy count reaches it, with the threshold on a label above or below) or a city (its
// shadow until reached). References are set in the dot's template, paths from its root.
class DotItem : public Component {
public:
    GameObject* RT_DotNotOpen = nullptr;
    Image* Img_DotNotOpen = nullptr;
    Image* DotOPen = nullptr;
    GameObject* RT_RewardNotStart = nullptr;
    Image* Img_RewardNotStart = nullptr;
    Image* RewardStart_Img = nullptr;
    Image* reward_Icon = nullptr;
    GameObject* RT_UpBar = nullptr;
    Text* Txt_UpText = nullptr;
    GameObject* RT_DownBar = nullptr;
    Text* Txt_DownText = nullptr;
    GameObject* RT_City = nullptr;
    Image* City_Img = nullptr;
    Image* CityShadow_Img = nullptr;
    Text* Txt_CityName = nullptr;
    std::shared_ptr<TrophyRoad> row;

    // The blank look, then the row's look (DotItemManager::SetData).
    void InitData(std::shared_ptr<TrophyRoad> shown);
    // Back to the blank look: every part hidden, no pictures.
    void Recover();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "DotItem"; }
};

}  // namespace mirel
