#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace mirel {

class GameObject;

// Overrides what a node asks of the layout group it sits in.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "LayoutElement"; }
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its node. Groups and fitters register themselves so the layout
// pass touches only the nodes that have them.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Size the children ask for, with padding and spacing (computed bottom-up each pass).
    virtual Vector2 PreferredSize() = 0;
    // Positions and sizes the children inside this node's rectangle.
    virtual void Arrange() = 0;
    void Load(TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Active children not ignoring layout.
    std::vector<GameObject*> LayoutChildren() const;
    // Places a child by its top-left corner in this node's local space.
    static void PlaceChild(GameObject* child, float left, float top, float width, float height, const Rect& parent);
};

// One row (horizontal) or one column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;
    Vector2 PreferredSize() override;
    void Arrange() override;
    void Load(TemplateReader& reader) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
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
    Vector2 PreferredSize() override;
    void Arrange() override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GridLayoutGroup"; }

private:
    void ColumnsAndRows(int count, int& columns, int& rows) const;
};

// Sizes its node to what its content prefers (a layout group, a text or a picture).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The size a node asks for from its parent's layout: layout element, then group, then graphic, then its own rectangle.
Vector2 LayoutPreferredSize(GameObject* node);
// Runs every registered fitter and group: children's preferences first, then sizes, then places.
void RebuildLayouts();

}  // namespace mirel
