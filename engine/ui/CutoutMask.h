#pragma once
#include "engine/ui/Graphic.h"

#include <vector>

namespace mirel {

// A veil over its rectangle in its colour, with one hole cut out of it: a circle or a
// rectangle in the node's local space, with a soft edge. Drawn as plain geometry (bands around
// the hole, a feathered ring, fans at the corners), so moving the hole costs no texture work.
// Hit-testing covers the whole rectangle, hole included: what a tap in the hole does is the
// owner's decision.
class CutoutMask : public Graphic {
public:
    enum class Shape { None, Circle, Rect };

    void SetCircleHole(Vector2 center, float radius);
    void SetRectHole(const Rect& hole);
    void ClearHole() { shape_ = Shape::None; }
    Shape shape() const { return shape_; }
    Vector2 holeCenter() const { return hole_.center(); }
    float holeRadius() const { return radius_; }
    // Width of the soft edge, in local units, outside the hole.
    float feather = 28;

    void Populate(DrawList& list, const UINodeFrame& frame) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "CutoutMask"; }

private:
    Shape shape_ = Shape::None;
    Rect hole_;  // the circle's bounding square, or the rectangle
    float radius_ = 0;
    // Kept between frames so that drawing the veil allocates nothing.
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace mirel
