/*
 * Lays entries out in rows down a ScrollRect's content and gives cells only to the rows in view.
 * UpdateContents stores the entries and sizes the content, then Refresh works out the visible
 * range from the scroll offset, keeps the cells that already show the right entry and moves the
 * spare ones, going to TakeCell when they run out. Scroll events, LateUpdate and JumpTo all lead
 * to the same Refresh, which returns early while scroll and view height are unchanged. Until Awake
 * has found the ScrollRect, new entries are stored but nothing is shown.
 */
#include "game/widgets/BaseGridView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/PoolManager.h"
#include "game/widgets/BaseItem.h"

#include <algorithm>
#include <cmath>

namespace mirel {

MIREL_COMPONENT(BaseGridView);

void BaseGridView::Load(TemplateReader& r) {
    const std::string cell = r.String("cellPrefab");
    if (cell.empty()) r.Fail("cellPrefab", "expected the path of the cell template");
    cellPrefab = Resources::LoadTemplate(cell);
    if (!cellPrefab) r.Fail("cellPrefab", "no template '" + cell + "'");
    columns = r.Int("columns", columns);
    // RowCount, Refresh and JumpTo divide by the columns.
    if (columns < 1) r.Fail("columns", "expected at least one column");
    cellSize = r.Vec2("cellSize", cellSize);
    // Written as a negation so that NaN fails too.
    if (!(cellSize.x > 0 && cellSize.y > 0)) r.Fail("cellSize", "expected a width and a height above 0");
    spacing = r.Vec2("spacing", spacing);
    padding = r.Vec2("padding", padding);
}

void BaseGridView::Awake() {
    scrollRect_ = gameObject()->GetComponent<ScrollRect>();
    if (!scrollRect_ || !scrollRect_->content()) {
        Log::Errorf("BaseGridView on {}: no ScrollRect with a content on the same node", gameObject()->Path());
        return;
    }
    // The Ref is tested on each call, as the event may fire after the grid is gone.
    scrollRect_->onValueChanged().AddListener([self = Ref<BaseGridView>(this)](Vector2) {
        if (self) self->Refresh();
    });
}

GameObject* BaseGridView::Content() const { return scrollRect_ ? scrollRect_->content() : nullptr; }

// Rounds up, so a part-filled row counts: 7 entries in 3 columns make 3 rows.
int BaseGridView::RowCount() const { return (static_cast<int>(items_.size()) + columns - 1) / columns; }

void BaseGridView::UpdateContents(std::vector<BaseItemData> items) {
    items_ = std::move(items);
    if (GameObject* content = Content()) {
        const int rows = RowCount();
        // Gaps lie between rows only, and the max keeps an empty grid from subtracting one. With
        // cells 250 high, spacing 36 and padding 30 and 30, 3 rows give 60 + 750 + 72 = 882.
        const float height = padding.x + padding.y + static_cast<float>(rows) * cellSize.y +
                             static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
        content->transform().SetSizeWithCurrentAnchors(1, height);
    }
    // Index -1 lies outside every visible range, so Refresh treats these cells as spare and fills
    // them again even where the entry number is the same.
    for (auto& cell : cells_)
        if (cell) {
            cell->Index = -1;
            cell->Initialize();
        }
    shownScroll_ = -1;  // every row is laid out afresh
    Refresh();
}

BaseItem* BaseGridView::TakeCell() {
    GameObject* content = Content();
    if (!cellPrefab || !content) return nullptr;
    GameObject* copy = PoolManager::Spawn(cellPrefab, {0, 0, 0});
    if (!copy) return nullptr;
    auto* cell = copy->GetComponent<BaseItem>();
    if (!cell) {
        Log::Errorf("BaseGridView on {}: the cell template {} has no BaseItem", gameObject()->Path(), cellPrefab->path());
        PoolManager::Despawn(copy);
        return nullptr;
    }
    copy->SetParent(content, false);
    RectTransform& rect = copy->transform();
    // Anchored to the content's top middle with a centred pivot, the cell takes positions as its
    // centre measured from there. Scale and rotation are set as well, since a pooled copy may
    // carry earlier values.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(cellSize);
    rect.setLocalScale({1, 1, 1});
    rect.setLocalRotationZ(0);
    // Cells point at the grid's own Context, so a click handler set later reaches them too.
    cell->Context = &Context;
    cell->Index = -1;
    cell->Initialize();
    cells_.emplace_back(cell);
    return cell;
}

void BaseGridView::Refresh() {
    GameObject* content = Content();
    if (!content) return;
    GameObject* view = scrollRect_->viewport() ? scrollRect_->viewport() : gameObject();
    const float height = view->transform().rect().height;
    const float scroll = content->transform().anchoredPosition().y;
    if (scroll == shownScroll_ && height == shownHeight_) return;
    shownScroll_ = scroll;
    shownHeight_ = height;

    // Rows whose band of the content overlaps the view, given how far the content's top has
    // moved up past the view's top.
    const int count = static_cast<int>(items_.size());
    const float step = RowStep();
    // The first row whose bottom edge is below the view's top. With padding 30, cells 250 high, a
    // step of 286 and scroll 300, floor(20 / 286) + 1 gives row 1, as row 0 ends at 280. A view
    // 900 high ends at 1200, so the last row is floor(1170 / 286) = 4.
    const int firstRow = std::max(0, static_cast<int>(std::floor((scroll - padding.x - cellSize.y) / step)) + 1);
    const int lastRow = std::min(RowCount() - 1, static_cast<int>(std::floor((scroll + height - padding.x) / step)));
    const int first = firstRow * columns;
    // Stops at the last entry when its row is part-filled: 10 entries in 3 columns end at 9, not
    // 11.
    const int last = std::min(count, (lastRow + 1) * columns) - 1;

    std::vector<BaseItem*> idle;
    std::vector<bool> covered(static_cast<size_t>(std::max(last - first + 1, 0)), false);
    for (auto& ref : cells_) {
        BaseItem* cell = ref.get();
        if (!cell) continue;
        // A cell already on a visible entry keeps it and isn't redrawn; a second cell on the same
        // entry becomes spare.
        if (cell->Index >= first && cell->Index <= last && !covered[static_cast<size_t>(cell->Index - first)])
            covered[static_cast<size_t>(cell->Index - first)] = true;
        else
            idle.push_back(cell);
    }
    for (int entry = first; entry <= last; ++entry) {
        if (covered[static_cast<size_t>(entry - first)]) continue;
        BaseItem* cell = nullptr;
        if (!idle.empty()) {
            cell = idle.back();
            idle.pop_back();
        } else if (!(cell = TakeCell())) {
            break;
        }
        const int row = entry / columns, column = entry % columns;
        // Columns spread evenly about the middle: 3 columns with a step of 286 sit at -286, 0 and
        // 286. Y is negative because rows run down from the top anchor.
        cell->transform()->setAnchoredPosition(
            {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (cellSize.x + spacing.x),
             -(padding.x + static_cast<float>(row) * step + cellSize.y / 2)});
        cell->gameObject()->SetActive(true);
        cell->Index = entry;
        // OnCellTapped reports the ID from this copy, so it has to follow the entry.
        cell->_itemData = items_[static_cast<size_t>(entry)];
        cell->UpdateContent(cell->_itemData);
    }
    for (BaseItem* cell : idle) {
        cell->Index = -1;
        cell->gameObject()->SetActive(false);
    }
}

void BaseGridView::JumpTo(int index, float alignment) {
    GameObject* content = Content();
    if (!content || items_.empty()) return;
    jumpIndex_ = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    GameObject* view = scrollRect_->viewport() ? scrollRect_->viewport() : gameObject();
    const float height = view->transform().rect().height;
    // Entry 7 of 30 in 3 columns is in row 2, its centre at 30 + 572 + 125 = 727. In a view 900
    // high, alignment 0.5 gives a scroll of 277, within the reach of 2884 - 900 = 1984.
    const float centre = padding.x + static_cast<float>(jumpIndex_ / columns) * RowStep() + cellSize.y / 2;
    const float reach = std::max(0.0f, content->transform().rect().height - height);
    const float scroll = std::clamp(centre - alignment * height, 0.0f, reach);
    scrollRect_->StopMovement();
    content->transform().setAnchoredPosition({content->transform().anchoredPosition().x, scroll});
    Refresh();
}

// Picks up changes of view height, and content moves that raised no scroll event.
void BaseGridView::LateUpdate() { Refresh(); }

void BaseGridView::ReturnCells() {
    if (cellPrefab) PoolManager::DeactivatePool(*cellPrefab);
    cells_.clear();
    shownScroll_ = -1;
}

}  // namespace mirel
