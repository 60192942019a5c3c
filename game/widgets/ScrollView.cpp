/*
 * Runs a looping strip on a small fixed set of cells. The Scroller supplies a position counted in
 * entries, and Place turns it into a place from 0 to 1 for each cell, filling a cell only when its
 * entry changes. UpdateData makes the cells on first use and forces a refill by resetting their
 * Index; SelectCell records the choice and lets the Scroller animate towards it.
 */
#include "game/widgets/ScrollView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/widgets/BaseItem.h"
#include "game/widgets/Scroller.h"
#include "game/presentation/SoundManager.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(ScrollView);

namespace {

// C++ keeps the sign in %, so the extra n is needed: Wrap(-1, 5) is 4.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

void ScrollView::Load(TemplateReader& r) { LoadStrip(r, "cityBanner"); }

void ScrollView::LoadStrip(TemplateReader& r, const char* cellKey) {
    const std::string cell = r.String(cellKey);
    if (cell.empty()) r.Fail(cellKey, "expected the path of the cell template");
    cityBanner = Resources::LoadTemplate(cell);
    if (!cityBanner) r.Fail(cellKey, "no template '" + cell + "'");
    scroller = r.Get<Scroller>("scroller");
    cellInterval = r.Float("cellInterval", cellInterval);
    // The interval is a divisor in MakeCells and Place; the negated test also rejects NaN.
    if (!(cellInterval > 0 && cellInterval <= 1)) r.Fail("cellInterval", "expected a share of the strip above 0, at most 1");
}

void ScrollView::Awake() {
    // A scroller named in the template wins over one on the same node.
    if (!scroller) scroller = gameObject()->GetComponent<Scroller>();
    if (!scroller) {
        Log::Errorf("ScrollView on {}: no Scroller", gameObject()->Path());
        return;
    }
    scroller->onValueChanged = [self = Ref<ScrollView>(this)](float position) {
        if (self) self->Place(position);
    };
}

void ScrollView::MakeCells() {
    if (!cells_.empty() || !cityBanner) return;
    // The places from 0 to 1 hold at most this many cells at once.
    const int count = static_cast<int>(std::ceil(1.0f / cellInterval)) + 1;
    // An interval of 0.2 makes 6 cells: halfway between two entries the places are 0, 0.2 and so
    // on up to 1.
    for (int i = 0; i < count; ++i) {
        GameObject* copy = cityBanner->Instantiate(gameObject());
        auto* cell = copy->GetComponent<BaseItem>();
        if (!cell) {
            Log::Errorf("ScrollView on {}: the cell template {} has no BaseItem", gameObject()->Path(), cityBanner->path());
            GameObject::Destroy(copy);
            return;
        }
        cell->Context = &Context;
        copy->SetActive(false);
        cells_.emplace_back(cell);
    }
}

void ScrollView::UpdateData(std::vector<BaseItemData> items) {
    items_ = std::move(items);
    MakeCells();
    for (auto& cell : cells_)
        if (cell) cell->Index = -1;  // every cell takes its entry afresh
    if (scroller) {
        scroller->totalCount = static_cast<int>(items_.size());
        Place(scroller->position());
    }
}

void ScrollView::Refresh() {
    for (auto& cell : cells_)
        if (cell) cell->Index = -1;
    if (scroller) Place(scroller->position());
}

void ScrollView::Place(float position) {
    const int n = static_cast<int>(items_.size());
    const int slots = static_cast<int>(cells_.size());
    std::vector<bool> used(static_cast<size_t>(slots), false);
    if (n > 0 && slots > 0) {
        const float reach = 0.5f / cellInterval;
        // Here i counts along the endless strip, not yet wrapped. The range is rounded outwards
        // and the place test trims it: at position 7 with interval 0.2, i runs from 4 to 10, but 4
        // lands at -0.1 and 10 at 1.1, leaving 5 to 9.
        for (int i = static_cast<int>(std::floor(position - reach)); i <= static_cast<int>(std::ceil(position + reach)); ++i) {
            const float place = 0.5f + (static_cast<float>(i) - position) * cellInterval;
            if (place < 0 || place > 1) continue;
            // The slot comes from i, not from the entry, so neighbours never share a cell even
            // when entries repeat: with 3 entries and 6 slots, 5 and 8 both show entry 2 in slots
            // 5 and 2.
            const int slot = Wrap(i, slots);
            BaseItem* cell = cells_[static_cast<size_t>(slot)].get();
            if (!cell) continue;
            used[static_cast<size_t>(slot)] = true;
            cell->gameObject()->SetActive(true);
            const int entry = Wrap(i, n);
            if (cell->Index != entry) {
                cell->Index = entry;
                cell->UpdateContent(items_[static_cast<size_t>(entry)]);
            }
            cell->UpdatePosition(place);
        }
    }
    // Hidden cells keep their Index, so one that returns with the same entry is not filled again.
    for (int s = 0; s < slots; ++s)
        if (!used[static_cast<size_t>(s)] && cells_[static_cast<size_t>(s)]) cells_[static_cast<size_t>(s)]->gameObject()->SetActive(false);
}

void ScrollView::SelectCell(int index) {
    const int n = static_cast<int>(items_.size());
    if (n == 0 || !scroller) return;
    // With 5 entries, -1 becomes 4. There is no upper check, so callers must pass an index below
    // the number of entries.
    if (index < 0 || index == Context.SelectedIndex) index = n - 1;
    if (index != Context.SelectedIndex) {
        Context.SelectedIndex = index;
        // Place skips UpdateContent for cells whose entry is unchanged; redrawing them for the new
        // selection takes Refresh.
        Place(scroller->position());
        if (onSelectionChanged) onSelectionChanged(index);
    }
    scroller->ScrollTo(index, kSelectDuration, Ease::OutCubic);
}

void ScrollView::SelectPrevCell() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound();
    // From entry 0 this passes -1, which SelectCell turns into the last entry.
    SelectCell(Context.SelectedIndex - 1);
}

}  // namespace mirel
