/*
 * Sizes and places UI nodes in rows, columns and grids, and fits a node to its content. Components
 * join a registry when enabled; RebuildLayouts compares their settings and the tree's change count
 * with the last pass and returns early if nothing moved. Otherwise it handles all widths, then all
 * heights, parents first. Wanted sizes come up the tree through NodeLayoutSizes, which asks each
 * group for its Sizes and so recurses into the children, while final positions go down through
 * ArrangeAxis and SetChildAlongAxis.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace mirel {

MIREL_COMPONENT(LayoutElement);
MIREL_COMPONENT(HorizontalLayoutGroup);
MIREL_COMPONENT(VerticalLayoutGroup);
MIREL_COMPONENT(GridLayoutGroup);
MIREL_COMPONENT(ContentSizeFitter);

namespace {

// Holds only LayoutGroup and ContentSizeFitter objects. RebuildLayouts relies on this when it
// casts whatever is not a group straight to a fitter, so another kind of component must not be
// added here.
std::vector<Component*>& Registered() {
    static std::vector<Component*> list;
    return list;
}

// Kept apart from Registered because elements are only checked for changed settings; they arrange
// nothing themselves.
std::vector<LayoutElement*>& Elements() {
    static std::vector<LayoutElement*> list;
    return list;
}

// Layout fields are plain members that callers write directly; a pass keeps what it saw.
bool Changed(std::vector<float>& seen, std::initializer_list<float> now) {
    // The size test comes first so that an empty snapshot counts as changed and std::equal never
    // reads past the end of seen.
    if (seen.size() == now.size() && std::equal(now.begin(), now.end(), seen.begin())) return false;
    seen.assign(now);
    return true;
}

// Flags and anchors become floats so that they fit in the same snapshot list as the measurements.
float F(bool b) { return b ? 1.0f : 0.0f; }
float F(TextAnchor a) { return static_cast<float>(a); }

// Counts the node itself, so a root has depth 1 and null has depth 0.
int Depth(const GameObject* n) {
    int d = 0;
    for (; n; n = n->parent()) ++d;
    return d;
}

TextAnchor ParseAnchor(TemplateReader& r, const char* key, TextAnchor fallback) {
    // The index of a name is cast straight to TextAnchor, so this order must match the enum's.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    if (!r.Has(key)) return fallback;
    std::string a = r.String(key);
    for (int i = 0; i < 9; ++i)
        if (a == names[i]) return static_cast<TextAnchor>(i);
    // No return follows, so this relies on Fail not coming back.
    r.Fail(key, "expected UpperLeft … LowerRight");
}

}  // namespace

void LayoutElement::Load(TemplateReader& r) {
    ignoreLayout = r.Bool("ignoreLayout", ignoreLayout);
    minWidth = r.Float("minWidth", minWidth);
    minHeight = r.Float("minHeight", minHeight);
    preferredWidth = r.Float("preferredWidth", preferredWidth);
    preferredHeight = r.Float("preferredHeight", preferredHeight);
    flexibleWidth = r.Float("flexibleWidth", flexibleWidth);
    flexibleHeight = r.Float("flexibleHeight", flexibleHeight);
}

void LayoutGroup::Load(TemplateReader& r) {
    // An empty list leaves the padding as it was. The four-value check must stay ahead of the
    // indexing below it.
    if (auto p = r.Floats("padding"); !p.empty()) {
        if (p.size() != 4) r.Fail("padding", "expected [left, right, top, bottom]");
        padding = {p[0], p[1], p[2], p[3]};
    }
    childAlignment = ParseAnchor(r, "childAlignment", childAlignment);
}

// Coming and going changes what the layout does, so each counts as a change of the tree.
void LayoutGroup::OnEnable() {
    Registered().push_back(this);
    GameObject::NoteChange();
}
void LayoutGroup::OnDisable() {
    std::erase(Registered(), this);
    GameObject::NoteChange();
}
void ContentSizeFitter::OnEnable() {
    Registered().push_back(this);
    GameObject::NoteChange();
}
void ContentSizeFitter::OnDisable() {
    std::erase(Registered(), this);
    GameObject::NoteChange();
}
void LayoutElement::OnEnable() {
    Elements().push_back(this);
    GameObject::NoteChange();
}
void LayoutElement::OnDisable() {
    std::erase(Elements(), this);
    GameObject::NoteChange();
}

// Asking also replaces the snapshot, so a change is reported once. A second caller would use up
// the answer that RebuildLayouts needs.
bool LayoutElement::SettingsChanged() {
    return Changed(seen_, {F(ignoreLayout), minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                           flexibleHeight});
}

// A new setting that affects arranging belongs in this list too; otherwise writing it directly
// would not wake a settled layout.
bool HorizontalOrVerticalLayoutGroup::SettingsChanged() {
    return Changed(seen_, {padding.left, padding.right, padding.top, padding.bottom, F(childAlignment), spacing,
                           F(childControlWidth), F(childControlHeight), F(childForceExpandWidth),
                           F(childForceExpandHeight), F(reverseArrangement)});
}

bool GridLayoutGroup::SettingsChanged() {
    return Changed(seen_, {padding.left, padding.right, padding.top, padding.bottom, F(childAlignment), cellSize.x,
                           cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

bool ContentSizeFitter::SettingsChanged() {
    return Changed(seen_, {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)});
}

namespace {
// Within one pass of RebuildLayouts the tree does not change, so each group gathers its
// children once per pass instead of once per question about them. Questions asked between
// passes (a screen measuring a bubble it just filled) gather every time: the tree may have
// changed under them since the last one.
uint64_t g_layoutPass = 0;
bool g_inPass = false;
// The change count at the start of the last pass, when that pass changed nothing.
bool g_settled = false;
uint64_t g_settledAt = 0;
}  // namespace

// Returns a reference to a member that is refilled on later calls, so a caller that wants to
// reorder or keep the list must copy it.
const std::vector<GameObject*>& LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*>& out = children_;
    // The pass number rises at the start of a pass, so a list gathered between passes is never
    // taken for a current one: gathered at number 2, it is stale in the pass numbered 3.
    if (g_inPass && childrenPass_ == g_layoutPass) return out;
    childrenPass_ = g_layoutPass;
    out.clear();
    GameObject* n = gameObject();
    for (int i = 0; i < n->childCount(); ++i) {
        GameObject* c = n->GetChild(i);
        if (!c->activeSelf()) continue;
        bool ignored = false;
        // A disabled LayoutElement has no say here, and one active element with ignoreLayout is
        // enough to leave the child out.
        for (auto& comp : c->components())
            if (auto* le = ComponentCast<LayoutElement>(comp.get()); le && le->isActiveAndEnabled() && le->ignoreLayout)
                ignored = true;
        if (!ignored) out.push_back(c);
    }
    return out;
}

// Anchors run three to a row, so the remainder gives the column and the quotient the row.
// MiddleRight is 5: 5 % 3 = 2 gives 1.0 across, and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Position is the distance from the parent's left or top edge to the child's near edge. All four
// placement values are read and only one axis is altered, so the other axis keeps what an earlier
// call gave it.
void LayoutGroup::SetChildAlongAxis(GameObject* child, int axis, float position, float size) {
    RectTransform& rt = child->transform();
    // Driven children hang from the parent's top-left corner.
    Vector2 amin = rt.anchorMin(), amax = rt.anchorMax(), delta = rt.sizeDelta(), pos = rt.anchoredPosition();
    Vector2 pivot = rt.pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        delta.x = size;
        pos.x = position + pivot.x * size;
    } else {
        amin.y = amax.y = 1;
        delta.y = size;
        // Layout counts downwards while y grows upwards, hence the signs. With position 10, size
        // 40 and pivot.y 0.5 the result is -10 - 20 = -30, so the pivot lies 30 below the parent's
        // top.
        pos.y = -position - (1 - pivot.y) * size;
    }
    rt.SetPlacement(amin, amax, delta, pos);
}

// Groups and graphics on the node compete and the largest value wins; a LayoutElement then
// overrides the result, whether larger or smaller. Negative values mean "not set".
LayoutSizes NodeLayoutSizes(GameObject* node, int axis, bool* hasSource) {
    LayoutSizes s{0, -1, -1};
    bool source = false;
    LayoutElement* element = nullptr;
    for (auto& c : node->components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* le = ComponentCast<LayoutElement>(comp)) {
            // With several enabled elements on one node, the last one counts.
            element = le;
        } else if (auto* g = ComponentCast<LayoutGroup>(comp)) {
            // This is the recursive step: a group measures its children, which come back through
            // this function.
            LayoutSizes gs = g->Sizes(axis);
            s.min = std::max(s.min, gs.min);
            s.preferred = std::max(s.preferred, gs.preferred);
            s.flexible = std::max(s.flexible, gs.flexible);
            source = true;
        } else if (auto* gr = ComponentCast<Graphic>(comp)) {
            float p;
            if (auto* t = ComponentCast<Text>(gr)) p = axis == 0 ? t->preferredWidth() : t->preferredHeight();
            else p = axis == 0 ? gr->PreferredSize().x : gr->PreferredSize().y;
            // A graphic that answers with a negative size has no wish, and does not count as a
            // source.
            if (p < 0) continue;
            s.preferred = std::max(s.preferred, p);
            source = true;
        }
    }
    float min = -1, pref = -1, flex = -1;
    if (element) {
        min = axis == 0 ? element->minWidth : element->minHeight;
        pref = axis == 0 ? element->preferredWidth : element->preferredHeight;
        flex = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        source = source || min >= 0 || pref >= 0 || flex >= 0;
    }
    // With nothing to measure, the node's present size stands as both min and preferred, so a
    // plain node keeps its size in a controlling group.
    if (!source) {
        float own = axis == 0 ? node->transform().rect().width : node->transform().rect().height;
        s.min = s.preferred = own;
    }
    if (min >= 0) s.min = min;
    if (pref >= 0) s.preferred = pref;
    if (flex >= 0) s.flexible = flex;
    // These limits come after the overrides so that they hold for them too: an element with min 50
    // and preferred 30 ends with preferred 50. The clamp in ArrangeAxis needs min to be no greater
    // than preferred.
    s.preferred = std::max(s.preferred, 0.0f);
    s.flexible = std::max(s.flexible, 0.0f);
    s.preferred = std::max(s.preferred, s.min);
    if (hasSource) *hasSource = source;
    return s;
}

Vector2 LayoutPreferredSize(GameObject* node) {
    return {NodeLayoutSizes(node, 0).preferred, NodeLayoutSizes(node, 1).preferred};
}

void HorizontalOrVerticalLayoutGroup::Load(TemplateReader& r) {
    LayoutGroup::Load(r);
    spacing = r.Float("spacing", spacing);
    childControlWidth = r.Bool("childControlWidth", childControlWidth);
    childControlHeight = r.Bool("childControlHeight", childControlHeight);
    childForceExpandWidth = r.Bool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = r.Bool("childForceExpandHeight", childForceExpandHeight);
    reverseArrangement = r.Bool("reverseArrangement", reverseArrangement);
}

// A child whose size the group does not control reports its current rectangle as both min and
// preferred, so it is never squeezed, and its LayoutElement sizes are not consulted.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(GameObject* child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = NodeLayoutSizes(child, axis);
    } else {
        Rect r = child->transform().rect();
        s.min = s.preferred = axis == 0 ? r.width : r.height;
    }
    // Forced expansion gives at least one share of the surplus; a child already asking for 2 keeps
    // 2.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Totals(int axis, const std::vector<LayoutSizes>& children) const {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    // True for the axis at right angles to the line: width in a vertical group, height in a
    // horizontal one. There the largest child decides; along the line the children add up.
    bool across = vertical_ != (axis == 1);
    LayoutSizes t{pad, pad, 0};
    for (const LayoutSizes& c : children) {
        if (across) {
            t.min = std::max(t.min, c.min + pad);
            t.preferred = std::max(t.preferred, c.preferred + pad);
            t.flexible = std::max(t.flexible, c.flexible);
        } else {
            t.min += c.min;
            t.preferred += c.preferred;
            t.flexible += c.flexible;
        }
    }
    // Three children with spacing 10 add 20. The empty check also keeps the unsigned size() - 1
    // from wrapping round.
    if (!across && !children.empty()) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        t.min += gaps;
        t.preferred += gaps;
    }
    t.preferred = std::max(t.preferred, t.min);
    return t;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) {
    sizes_.clear();
    for (GameObject* c : LayoutChildren()) sizes_.push_back(ChildSizes(c, axis));
    return Totals(axis, sizes_);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(int axis) {
    std::vector<GameObject*>& kids = kids_;
    // A copy, because reversing the list cached for the pass would turn it back again on the
    // second axis.
    kids = LayoutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    // Shares its storage with Sizes, so this group's Sizes must not be called while the entries
    // are in use. Measuring a child uses the child's own list.
    std::vector<LayoutSizes>& sizes = sizes_;
    sizes.clear();
    for (GameObject* c : kids) sizes.push_back(ChildSizes(c, axis));
    const LayoutSizes total = Totals(axis, sizes);
    const Rect r = transform()->rect();
    const float size = axis == 0 ? r.width : r.height;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float start = axis == 0 ? padding.left : padding.top;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = AlignmentOnAxis(axis);

    if (vertical_ != (axis == 1)) {
        // Across the line every child gets the whole inner size, within its min and its
        // preferred size (or all of it when flexible), aligned in what is left.
        const float inner = size - pad;
        for (size_t i = 0; i < kids.size(); ++i) {
            const LayoutSizes& s = sizes[i];
            // Size 100 with padding 10 on both sides leaves inner 80. A child with min 0 and
            // preferred 50 that is not flexible gets 50, and centred it starts at 10 + (100 - 50 -
            // 20) * 0.5 = 25. A flexible one gets the full 80.
            float space = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            float offset = start + (size - space - pad) * align;
            // An uncontrolled child keeps its own size and is aligned inside the space it was
            // allotted.
            if (control) SetChildAlongAxis(kids[i], axis, offset, space);
            else SetChildAlongAxis(kids[i], axis, offset + (space - s.preferred) * align, s.preferred);
        }
        return;
    }

    float pos = start;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Alignment matters along the line only when nobody is flexible, since flexible children
        // use up the surplus. With 100 to spare and centre alignment the line starts 50 further
        // on; with a flexible total of 2, each unit is worth 50 instead.
        if (total.flexible <= 0) pos = start + surplus * align;
        else perFlexible = surplus / total.flexible;
    }
    // Short of room, every child gives up the same share of the way from preferred to min.
    float towardsPreferred = 1;
    // The test avoids dividing by zero when nothing can shrink. With size 150, total min 100 and
    // total preferred 200 the share is 0.5, so a child ranging from 40 to 80 gets 60. Below the
    // total min, children stay at min and run past the edge.
    if (total.min != total.preferred) towardsPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    for (size_t i = 0; i < kids.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float cell = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control) SetChildAlongAxis(kids[i], axis, pos, cell);
        else SetChildAlongAxis(kids[i], axis, pos + (cell - s.preferred) * align, s.preferred);
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        pos += cell + spacing;
    }
}

void GridLayoutGroup::Load(TemplateReader& r) {
    LayoutGroup::Load(r);
    cellSize = r.Vec2("cellSize", cellSize);
    spacing = r.Vec2("spacing", spacing);
    std::string c = r.String("constraint", "Flexible");
    if (c == "Flexible") constraint = Constraint::Flexible;
    else if (c == "FixedColumnCount") constraint = Constraint::FixedColumnCount;
    else if (c == "FixedRowCount") constraint = Constraint::FixedRowCount;
    else r.Fail("constraint", "expected Flexible, FixedColumnCount or FixedRowCount");
    // The count is a divisor in ColumnsAndRows, so a loaded value is held to at least 1.
    constraintCount = std::max(1, r.Int("constraintCount", constraintCount));
}

void GridLayoutGroup::ColumnsAndRows(int count, int& columns, int& rows) const {
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        // Rounds up so that a part-filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3
        // rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = (count + rows - 1) / rows;
    } else {
        // Reads the width even when heights are being asked for, so the width must be settled
        // first.
        float width = transform()->rect().width - padding.left - padding.right;
        // There is one gap fewer than there are columns, so one spacing is added before dividing.
        // Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra
        // keeps rounding error from losing a column that just fits.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    }
    // ArrangeAxis divides by the column count, which a fixed row count would leave at 0 for an
    // empty grid.
    columns = std::max(columns, 1);
    rows = std::max(rows, count > 0 ? 1 : 0);
}

LayoutSizes GridLayoutGroup::Sizes(int axis) {
    int n = static_cast<int>(LayoutChildren().size()), cols = 0, rows = 0;
    ColumnsAndRows(n, cols, rows);
    float s;
    if (axis == 0) {
        // Only columns in use are measured: 2 children where 5 columns fit ask for the width of 2.
        // An empty grid still asks for one.
        int shownCols = std::min(cols, std::max(n, 1));
        s = padding.left + padding.right + shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x;
    } else {
        s = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    }
    // Min equals preferred and nothing is flexible, so a parent group that controls this grid
    // neither squeezes nor stretches it unless a LayoutElement or forced expansion says so.
    return {s, s, 0};
}

void GridLayoutGroup::ArrangeAxis(int axis) {
    const auto& kids = LayoutChildren();
    int n = static_cast<int>(kids.size()), cols = 0, rows = 0;
    ColumnsAndRows(n, cols, rows);
    Rect r = transform()->rect();
    // Aligns the block of cells really occupied, so a short single row can be centred.
    int usedCols = std::min(cols, n);
    float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float startX = padding.left + (r.width - padding.left - padding.right - blockW) * AlignmentOnAxis(0);
    float startY = padding.top + (r.height - padding.top - padding.bottom - blockH) * AlignmentOnAxis(1);
    for (int i = 0; i < n; ++i) {
        int cx = i % cols, cy = i / cols;
        // A fixed row count fills downwards first: with 2 rows, child 3 lands in column 1, row 1.
        // Otherwise cells fill row by row.
        if (constraint == Constraint::FixedRowCount) {
            cx = i / rows;
            cy = i % rows;
        }
        GameObject* kid = kids[static_cast<size_t>(i)];
        // Children take the cell size whatever they ask for; their own layout sizes are not
        // consulted.
        if (axis == 0) SetChildAlongAxis(kid, 0, startX + cx * (cellSize.x + spacing.x), cellSize.x);
        else SetChildAlongAxis(kid, 1, startY + cy * (cellSize.y + spacing.y), cellSize.y);
    }
}

void ContentSizeFitter::Load(TemplateReader& r) {
    auto mode = [&](const char* key, FitMode fallback) {
        std::string m = r.String(key, "");
        if (m.empty()) return fallback;
        if (m == "Unconstrained") return FitMode::Unconstrained;
        if (m == "MinSize") return FitMode::MinSize;
        if (m == "PreferredSize") return FitMode::PreferredSize;
        r.Fail(key, "expected Unconstrained, MinSize or PreferredSize");
    };
    horizontalFit = mode("horizontalFit", horizontalFit);
    verticalFit = mode("verticalFit", verticalFit);
}

void ContentSizeFitter::FitAxis(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    bool source = false;
    // Without a source the sizes are just the node's current ones, so the node is left untouched.
    LayoutSizes s = NodeLayoutSizes(gameObject(), axis, &source);
    if (source) transform()->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

// Width goes first because measured height can depend on it, as with a grid's number of rows.
void ContentSizeFitter::Fit() {
    FitAxis(0);
    FitAxis(1);
}

void RebuildLayouts() {
    // Every snapshot is taken whatever the others say, so the next pass compares with this one.
    bool settingsChanged = false;
    for (Component* c : Registered()) {
        bool changed = ComponentCast<LayoutGroup>(c) ? static_cast<LayoutGroup*>(c)->SettingsChanged()
                                                     : static_cast<ContentSizeFitter*>(c)->SettingsChanged();
        settingsChanged = settingsChanged || changed;
    }
    for (LayoutElement* e : Elements()) {
        bool changed = e->SettingsChanged();
        settingsChanged = settingsChanged || changed;
    }
    // A pass that moved something is not yet settled, so the next call runs again until one pass
    // leaves the change count alone.
    if (!settingsChanged && g_settled && GameObject::changeCount() == g_settledAt) return;
    const uint64_t before = GameObject::changeCount();
    // Cleared before any work, so a pass cut short by an exception is not taken for a settled one.
    g_settled = false;
    struct Pass {
        Pass() {
            ++g_layoutPass;
            g_inPass = true;
        }
        // Done in a destructor so that the children lists stop being reused however the pass ends.
        ~Pass() {
            g_inPass = false;
            ++g_layoutPass;
        }
    } pass;
    // Sorting a copy leaves the registry's order alone, and a component coming or going during the
    // pass does not disturb the loop.
    auto list = Registered();
    // Parents before children: a parent's size is settled before its children are placed in it.
    std::stable_sort(list.begin(), list.end(),
                     [](Component* a, Component* b) {
                         int da = Depth(a->gameObject()), db = Depth(b->gameObject());
                         if (da != db) return da < db;
                         // On one node the fitter sizes it before its group places the children.
                         return dynamic_cast<ContentSizeFitter*>(a) && !dynamic_cast<ContentSizeFitter*>(b);
                     });
    // Every width in the tree is final before any height is worked out, which the grid's row count
    // depends on.
    for (int axis = 0; axis < 2; ++axis)
        for (Component* c : list) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) f->FitAxis(axis);
            else if (auto* g = dynamic_cast<LayoutGroup*>(c)) g->ArrangeAxis(axis);
        }
    g_settled = GameObject::changeCount() == before;
    // Compared only when g_settled is true, and then the count before the pass equals the count
    // after it.
    g_settledAt = before;
}

}  // namespace mirel
