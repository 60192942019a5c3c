#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace mirel {

class GameObject;

// Overrides what a node asks of the layout group it sits in.
class LayoutElement : public Component {
public:
    LayoutElement() : Component(false) {}
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "LayoutElement"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RebuildLayouts();
    bool SettingsChanged();
    std::vector<float> seen_;  // the fields as the last layout pass saw them
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

// What a node asks of its parent's layout on one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Places the active children of its node. Groups and fitters register themselves so the layout
// pass touches only the nodes that have them.
class LayoutGroup : public Component {
public:
    LayoutGroup() : Component(false) {}
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the children ask for on an axis (0 = width, 1 = height), with padding and spacing,
    // computed from the children as they are now.
    virtual LayoutSizes Sizes(int axis) = 0;
    // Positions and sizes the children on one axis inside this node's rectangle.
    virtual void ArrangeAxis(int axis) = 0;
    Vector2 PreferredSize() { return {Sizes(0).preferred, Sizes(1).preferred}; }
    // Widths first: a wrapped text's height depends on the width it was given.
    void Arrange() {
        ArrangeAxis(0);
        ArrangeAxis(1);
    }
    void Load(TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Active children not ignoring layout, in a buffer of this group's that the next call reuses.
    const std::vector<GameObject*>& LayoutChildren() const;
    // Places a child on one axis by its distance from this node's left (x) or top (y) edge.
    static void SetChildAlongAxis(GameObject* child, int axis, float position, float size);
    float AlignmentOnAxis(int axis) const;

    // The plain fields, as the last layout pass saw them: true when one changed since.
    virtual bool SettingsChanged() = 0;
    std::vector<float> seen_;

private:
    friend void RebuildLayouts();
    mutable std::vector<GameObject*> children_;
    mutable uint64_t childrenPass_ = 0;  // the layout pass children_ was gathered in
};

// One row (horizontal) or one column (vertical). On an axis where the group controls the
// children's size it gives each its preferred size, shrinks them towards their minimum when
// room is short and shares what is left by their flexible weights (force expand counts as a
// weight of at least 1); where it does not, children keep their own size and force expand only
// widens the cells they are aligned in.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;
    LayoutSizes Sizes(int axis) override;
    void ArrangeAxis(int axis) override;
    void Load(TemplateReader& reader) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool SettingsChanged() override;
    LayoutSizes ChildSizes(GameObject* child, int axis) const;
    LayoutSizes Totals(int axis, const std::vector<LayoutSizes>& children) const;
    bool vertical_;
    std::vector<GameObject*> kids_;
    std::vector<LayoutSizes> sizes_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    LayoutSizes Sizes(int axis) override;
    void ArrangeAxis(int axis) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GridLayoutGroup"; }

private:
    bool SettingsChanged() override;
    void ColumnsAndRows(int count, int& columns, int& rows) const;
};

// Sizes its node to what its content prefers (a layout group, a text or a picture).
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() : Component(false) {}
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
    void FitAxis(int axis);
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RebuildLayouts();
    bool SettingsChanged();
    std::vector<float> seen_;
};

// What a node asks of its parent's layout on one axis: the values its enabled layout element
// sets win; the rest come from its group, else from its graphic's preferred size (a picture's
// own size, a text's unwrapped width or its height at its current width; minimum 0). When
// nothing on the node speaks for the axis, it asks for its own size; hasSource tells which.
LayoutSizes NodeLayoutSizes(GameObject* node, int axis, bool* hasSource = nullptr);
Vector2 LayoutPreferredSize(GameObject* node);
// Runs every registered fitter and group, parents before children: all widths first, then all
// heights, so that a height may depend on a width settled in the same pass. A pass that changed
// nothing is not repeated until the tree (GameObject::changeCount) or a layout component's
// field changes: it would change nothing again.
void RebuildLayouts();

}  // namespace mirel
