#pragma once
#include "engine/core/Component.h"
#include "game/widgets/BaseItemData.h"

namespace mirel {

class Button;
struct BaseContext;

// A cell of a ScrollView strip or a BaseGridView. The view hands each cell the entry it shows;
// a strip also tells the cell its place along the strip, from 0 at one end to 1 at the other
// (the middle is 0.5). A grid cell's `button` reports a tap with the entry's ID.
class BaseItem : public Component {
public:
    int Index = -1;  // the entry shown, -1 before the first
    BaseContext* Context = nullptr;
    Button* button = nullptr;
    BaseItemData _itemData;

    // Each time a grid prepares the cell: a tap on `button` reports the entry's ID.
    virtual void Initialize();
    virtual void UpdateContent(const BaseItemData& item) = 0;
    virtual void UpdatePosition(float position) { (void)position; }

protected:
    void OnCellTapped();
};

}  // namespace mirel
