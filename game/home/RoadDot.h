#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace mirel {

class Image;
class RectTransform;
class Template;
class Text;
struct TrophyRoad;

// One reward stop of the trophy-road panel: its threshold, the pictures of its reward and a dot
// on the bar that turns gold once the trophy count reaches the stop. Its references are set in
// the stop's template (paths from the stop's root; "dressRewardItem" is the path of the item
// icon template, whose "Item" image shows one rewarded item).
class RoadDot : public Component {
public:
    static constexpr int kFinalCity = 432;  // the coming-soon city at the road's end keeps its look

    RectTransform* mRect = nullptr;
    Image* dotBackGround = nullptr;
    Image* dotComplete = nullptr;
    GameObject* trophyObj = nullptr;
    Text* trophyCountTxt = nullptr;
    GameObject* _city = nullptr;
    GameObject* cityOther = nullptr;
    Text* _cityOtherTitleTxt = nullptr;
    Image* cityOtherIcon = nullptr;
    GameObject* cityHome = nullptr;
    Text* _cityHomeTitleTxt = nullptr;
    Image* cityHomeIcon = nullptr;
    GameObject* _dress = nullptr;
    Text* _dressTitleTxt = nullptr;
    GameObject* dressContent = nullptr;
    std::shared_ptr<Template> dressRewardItem;
    GameObject* _part = nullptr;
    Text* _partTitleTxt = nullptr;
    Image* partIcon = nullptr;
    GameObject* _head = nullptr;
    Text* _headTitleTxt = nullptr;
    Image* headIcon = nullptr;
    std::shared_ptr<TrophyRoad> trophyRoad;

    // Shows the row at (x, y) of the stops' parent.
    void OnStart(std::shared_ptr<TrophyRoad> row, float x, float y);
    bool reached() const;
    // The titles in the current language.
    void ShowTitles();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "RoadDot"; }

private:
    void ShowDress();
    void ShowCategory();
    void ShowAvatar();
    void ShowCity();
    void ShowReached();
};

}  // namespace mirel
