#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/BaseContext.h"
#include "game/widgets/BaseItemData.h"

#include <functional>
#include <memory>
#include <vector>

namespace mirel {

class BaseItem;
class Scroller;
class Template;

// A looping, virtualised strip of cells across its node. A cell's place runs from 0 at one end
// to 1 at the other, the selected entry resting at 0.5 and its neighbours cellInterval apart;
// only the few copies of the cell template that fit are made, and they are handed on as the
// strip moves. With fewer entries than places the entries repeat round the loop. In a template:
//   { "type": "ScrollView", "cityBanner": "Corvel/Prefabs/Items/CityBanner", "scroller": "Strip", "cellInterval": 0.2 }
class ScrollView : public Component {
public:
    static constexpr float kSelectDuration = 0.35f;

    std::shared_ptr<Template> cityBanner;  // the cell template; its root carries a BaseItem
    Scroller* scroller = nullptr;
    float cellInterval = 0.2f;
    BaseContext Context;
    std::function<void(int)> onSelectionChanged;

    const std::vector<BaseItemData>& items() const { return items_; }
    // The cell copies, shown or not.
    const std::vector<Ref<BaseItem>>& cells() const { return cells_; }

    // Replaces the entries and redraws the cells.
    void UpdateData(std::vector<BaseItemData> items);
    // A negative index, or the selected one, means the last entry.
    virtual void SelectCell(int index);
    // Every shown cell takes its entry afresh (after the selection changed) and is placed again.
    void Refresh();
    // The card tick, then one entry back; the first wraps to the last.
    void SelectPrevCell();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ScrollView"; }

protected:
    void Awake() override;
    // The cell template under key and the scroller, for strips whose templates name them otherwise.
    void LoadStrip(TemplateReader& reader, const char* cellKey);

private:
    void MakeCells();
    void Place(float position);
    std::vector<BaseItemData> items_;
    std::vector<Ref<BaseItem>> cells_;
};

}  // namespace mirel
