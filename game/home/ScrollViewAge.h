#pragma once
#include "game/widgets/ScrollView.h"

namespace mirel {

// A digit wheel of the age gate: the player drags it or taps a digit, and the digit that comes
// to rest in the middle is the wheel's selection. In a template:
//   { "type": "ScrollViewAge", "cellPrefab": "Corvel/Prefabs/Items/AgeItemSHI", "scroller": "", "cellInterval": 0.2 }
// next to a draggable vertical Scroller.
class ScrollViewAge : public ScrollView {
public:
    static constexpr float kTapScrollDuration = 0.05f;

    // Only an entry of the wheel that is not the selection already: it becomes the selection and
    // rolls to the middle.
    void SelectCell(int index) override;

    void Load(TemplateReader& reader) override { LoadStrip(reader, "cellPrefab"); }
    const char* TypeName() const override { return "ScrollViewAge"; }

protected:
    void Awake() override;
};

}  // namespace mirel
