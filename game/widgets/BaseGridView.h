#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/widgets/BaseContext.h"
#include "game/widgets/BaseItemData.h"

#include <memory>
#include <vector>

namespace mirel {

class BaseItem;
class ScrollRect;
class Template;

// A virtualised vertical grid over the ScrollRect on the same node: entries run in rows of
// `columns` cells down the ScrollRect's content, and only the rows in view have cells. The
// cells are copies of `cellPrefab` (its root carries a BaseItem) taken from its pool and handed
// on from entry to entry as the grid scrolls. In a template:
//   { "type": "BaseGridView", "cellPrefab": "Corvel/Prefabs/Items/HeadItem", "columns": 3,
//     "cellSize": [250, 250], "spacing": [36, 36], "padding": [30, 30] }   (padding: top, bottom)
class BaseGridView : public Component {
public:
    std::shared_ptr<Template> cellPrefab;
    int columns = 3;
    Vector2 cellSize{200, 200};
    Vector2 spacing{0, 0};
    Vector2 padding{0, 0};
    BaseContext Context;

    const std::vector<BaseItemData>& items() const { return items_; }
    // The cell copies in use, shown or waiting for a row to come into view.
    const std::vector<Ref<BaseItem>>& cells() const { return cells_; }
    // The entry of the last JumpTo, -1 before the first.
    int jumpIndex() const { return jumpIndex_; }

    // Replaces the entries: the content takes the height of their rows and every cell is
    // prepared (BaseItem::Initialize) and shows its entry afresh.
    void UpdateContents(std::vector<BaseItemData> items);
    // Scrolls at once so that the entry's row sits at `alignment` of the view (0 top, 0.5 the
    // middle, 1 the bottom), as far as the content reaches.
    void JumpTo(int index, float alignment);
    // Hands every cell back to the pool; the grid shows nothing until UpdateContents.
    void ReturnCells();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "BaseGridView"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    GameObject* Content() const;
    float RowStep() const { return cellSize.y + spacing.y; }
    int RowCount() const;
    BaseItem* TakeCell();
    // Gives each entry of the rows in view a cell and lets the others go.
    void Refresh();
    std::vector<BaseItemData> items_;
    std::vector<Ref<BaseItem>> cells_;
    ScrollRect* scrollRect_ = nullptr;
    int jumpIndex_ = -1;
    float shownScroll_ = -1, shownHeight_ = -1;
};

}  // namespace mirel
