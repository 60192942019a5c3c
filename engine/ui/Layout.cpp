#include "engine/ui/Layout.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace mirel {

MIREL_COMPONENT(LayoutElement);
MIREL_COMPONENT(HorizontalLayoutGroup);
MIREL_COMPONENT(VerticalLayoutGroup);
MIREL_COMPONENT(GridLayoutGroup);
MIREL_COMPONENT(ContentSizeFitter);

namespace {

std::vector<Component*>& Registered() {
    static std::vector<Component*> list;
    return list;
}

int Depth(const GameObject* n) {
    int d = 0;
    for (; n; n = n->parent()) ++d;
    return d;
}

TextAnchor ParseAnchor(TemplateReader& r, const char* key, TextAnchor fallback) {
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    if (!r.Has(key)) return fallback;
    std::string a = r.String(key);
    for (int i = 0; i < 9; ++i)
        if (a == names[i]) return static_cast<TextAnchor>(i);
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
    if (auto p = r.Floats("padding"); !p.empty()) {
        if (p.size() != 4) r.Fail("padding", "expected [left, right, top, bottom]");
        padding = {p[0], p[1], p[2], p[3]};
    }
    childAlignment = ParseAnchor(r, "childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() { Registered().push_back(this); }
void LayoutGroup::OnDisable() { std::erase(Registered(), this); }
void ContentSizeFitter::OnEnable() { Registered().push_back(this); }
void ContentSizeFitter::OnDisable() { std::erase(Registered(), this); }

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> out;
    GameObject* n = gameObject();
    for (int i = 0; i < n->childCount(); ++i) {
        GameObject* c = n->GetChild(i);
        if (!c->activeSelf()) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::PlaceChild(GameObject* child, float left, float top, float width, float height, const Rect& parent) {
    RectTransform& rt = child->transform();
    // Driven children hang from the parent's top-left corner.
    rt.setAnchors({0, 1}, {0, 1});
    rt.setSizeDelta({width, height});
    Vector2 pivot = rt.pivot();
    float x = left + pivot.x * width;
    float y = -top - (1 - pivot.y) * height;
    (void)parent;
    rt.setAnchoredPosition({x, y});
}

Vector2 LayoutPreferredSize(GameObject* node) {
    Vector2 size = node->transform().rect().size();
    if (auto* g = node->GetComponent<LayoutGroup>(); g && g->enabled()) size = g->PreferredSize();
    else if (auto* gr = node->GetComponent<Graphic>(); gr && gr->enabled()) {
        Vector2 p = gr->PreferredSize();
        if (p.x >= 0 && node->GetComponent<ContentSizeFitter>()) size = p;
    }
    if (auto* le = node->GetComponent<LayoutElement>()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
        if (le->minWidth >= 0) size.x = std::max(size.x, le->minWidth);
        if (le->minHeight >= 0) size.y = std::max(size.y, le->minHeight);
    }
    return size;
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

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    auto kids = LayoutChildren();
    float along = 0, across = 0;
    for (GameObject* c : kids) {
        Vector2 p = LayoutPreferredSize(c);
        along += vertical_ ? p.y : p.x;
        across = std::max(across, vertical_ ? p.x : p.y);
    }
    if (!kids.empty()) along += spacing * static_cast<float>(kids.size() - 1);
    if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    Rect r = transform()->rect();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float total = 0;
    for (GameObject* c : kids) {
        Vector2 p = LayoutPreferredSize(c);
        Vector2 own = c->transform().rect().size();
        Vector2 s{childControlWidth ? p.x : own.x, childControlHeight ? p.y : own.y};
        sizes.push_back(s);
        total += vertical_ ? s.y : s.x;
    }
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    float inner = vertical_ ? innerH : innerW;
    bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool control = vertical_ ? childControlHeight : childControlWidth;
    float extra = kids.empty() ? 0 : (inner - total) / static_cast<float>(kids.size());
    if (expand && control && extra > 0)
        for (auto& s : sizes) (vertical_ ? s.y : s.x) += extra;
    float used = 0;
    for (auto& s : sizes) used += vertical_ ? s.y : s.x;
    if (!kids.empty()) used += spacing * static_cast<float>(kids.size() - 1);
    int row = static_cast<int>(childAlignment) / 3, col = static_cast<int>(childAlignment) % 3;
    float alongAlign = vertical_ ? row * 0.5f : col * 0.5f;
    float crossAlign = vertical_ ? col * 0.5f : row * 0.5f;
    float pos = (expand && !control && extra > 0) ? 0 : (inner - used) * alongAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = sizes[i];
        float crossInner = vertical_ ? innerW : innerH;
        bool crossExpand = vertical_ ? childForceExpandWidth : childForceExpandHeight;
        bool crossControl = vertical_ ? childControlWidth : childControlHeight;
        if (crossExpand && crossControl) (vertical_ ? s.x : s.y) = crossInner;
        float crossSize = vertical_ ? s.x : s.y;
        float crossPos = (crossInner - crossSize) * crossAlign;
        float slot = vertical_ ? s.y : s.x;
        float offset = 0;
        if (expand && !control && extra > 0) {
            slot += extra;
            offset = ((vertical_ ? s.y : s.x) - slot) * -alongAlign;
        }
        if (vertical_) PlaceChild(kids[i], padding.left + crossPos, padding.top + pos + offset, s.x, s.y, r);
        else PlaceChild(kids[i], padding.left + pos + offset, padding.top + crossPos, s.x, s.y, r);
        pos += slot + spacing;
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
    constraintCount = std::max(1, r.Int("constraintCount", constraintCount));
}

void GridLayoutGroup::ColumnsAndRows(int count, int& columns, int& rows) const {
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = (count + rows - 1) / rows;
    } else {
        float width = transform()->rect().width - padding.left - padding.right;
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, count > 0 ? 1 : 0);
}

Vector2 GridLayoutGroup::PreferredSize() {
    int n = static_cast<int>(LayoutChildren().size()), cols = 0, rows = 0;
    ColumnsAndRows(n, cols, rows);
    int shownCols = std::min(cols, std::max(n, 1));
    return {padding.left + padding.right + shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size()), cols = 0, rows = 0;
    ColumnsAndRows(n, cols, rows);
    Rect r = transform()->rect();
    int usedCols = std::min(cols, n);
    float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    int row = static_cast<int>(childAlignment) / 3, col = static_cast<int>(childAlignment) % 3;
    float startX = padding.left + (r.width - padding.left - padding.right - blockW) * col * 0.5f;
    float startY = padding.top + (r.height - padding.top - padding.bottom - blockH) * row * 0.5f;
    for (int i = 0; i < n; ++i) {
        int cx = i % cols, cy = i / cols;
        if (constraint == Constraint::FixedRowCount) {
            cx = i / rows;
            cy = i % rows;
        }
        PlaceChild(kids[static_cast<size_t>(i)], startX + cx * (cellSize.x + spacing.x),
                   startY + cy * (cellSize.y + spacing.y), cellSize.x, cellSize.y, r);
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

void ContentSizeFitter::Fit() {
    GameObject* n = gameObject();
    Vector2 pref{-1, -1};
    if (auto* g = n->GetComponent<LayoutGroup>(); g && g->enabled()) pref = g->PreferredSize();
    else if (auto* t = n->GetComponent<Text>(); t && t->enabled()) {
        if (horizontalFit != FitMode::Unconstrained) pref.x = t->preferredWidth();
        else pref.x = transform()->rect().width;
        pref.y = -1;
    } else if (auto* gr = n->GetComponent<Graphic>()) pref = gr->PreferredSize();
    if (horizontalFit != FitMode::Unconstrained && pref.x >= 0) transform()->SetSizeWithCurrentAnchors(0, pref.x);
    if (verticalFit != FitMode::Unconstrained) {
        // Text height depends on the width just chosen.
        if (auto* t = n->GetComponent<Text>(); t && !n->GetComponent<LayoutGroup>()) pref.y = t->preferredHeight();
        if (pref.y >= 0) transform()->SetSizeWithCurrentAnchors(1, pref.y);
    }
}

void RebuildLayouts() {
    auto list = Registered();
    // Parents before children: a parent's size is settled before its children are placed in it.
    std::stable_sort(list.begin(), list.end(),
                     [](Component* a, Component* b) {
                         int da = Depth(a->gameObject()), db = Depth(b->gameObject());
                         if (da != db) return da < db;
                         // On one node the fitter sizes it before its group places the children.
                         return dynamic_cast<ContentSizeFitter*>(a) && !dynamic_cast<ContentSizeFitter*>(b);
                     });
    for (Component* c : list) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) f->Fit();
        else if (auto* g = dynamic_cast<LayoutGroup*>(c)) g->Arrange();
    }
}

}  // namespace mirel
