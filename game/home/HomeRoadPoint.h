#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace mirel {

class RectTransform;
class Template;

// The winding map of the trophy road: one pooled dot per row, plain points included, swinging
// left and right up the content, opened with the dot of the first row not granted yet in the
// middle of the view. The content's parent is the view; public values come from the template:
//   { "type": "HomeRoadPoint", "dotItem": "Corvel/Prefabs/RewardRoadPanel/DotItem",
//     "parent_Content": "Map/Content/Dots", "Content": "Map/Content", "space": 145, "oriY": 900,
//     "offsetX": 300, "cycle": 90, "PI_2": 6 }
class HomeRoadPoint : public Component {
public:
    std::shared_ptr<Template> dotItem;
    RectTransform* parent_Content = nullptr;
    RectTransform* Content = nullptr;
    float space = 145;    // vertical step per dot
    float oriY = 900;     // running base height, grown by each row's betweenPoint
    float rowCount = 50;  // the number of rows once built
    float offsetX = 300;  // amplitude of the winding
    int cycle = 90;
    int cycleBase = 90;
    int PI_2 = 6;

    // x of the k-th dot: with the defaults 300 × sin((91 − k) × 12°), a swing of 30 dots.
    float DotX(int k) const;
    // Hands every dot back to its pool (before the screen goes).
    void ReturnDots();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "HomeRoadPoint"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ScrollToNextReward();
};

}  // namespace mirel
