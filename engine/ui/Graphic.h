#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <memory>
#include <utility>

namespace mirel {

// What the draw walk knows about a node when it reaches it.
struct UINodeFrame {
    Matrix2D toOutput;  // node local space → output pixels (y down)
    Rect rect;          // the node's rectangle in its local space
    float alpha;        // canvas-group alpha multiplied down the tree
    ClipRect clip;      // viewport clipping in output pixels
    float pixelScale;   // output pixels per canvas unit at the canvas scale
};

// Something drawn on the canvas; also what pointer raycasts hit.
class Graphic : public Component {
public:
    Graphic() : Component(false) {}
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // The grey look (locked or unavailable things), drawn from a grey copy of the picture.
    bool grey() const { return grey_; }
    void setGrey(bool on) { grey_ = on; }
    // Multiplied in by selectable transitions, so they never overwrite the colour itself.
    void setTransitionTint(Color c) { tint_ = c; }
    // The look the graphic is drawn with (null: plain), its parameters read every frame: a
    // "UI/Gray" material draws it grey, "UI/ShinyFX" adds a shine over it (ShinePass),
    // "UI/OutlineEx" draws it over an outline.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    static constexpr const char* kGreyShader = "UI/Gray";
    static constexpr const char* kOutlineShader = "UI/OutlineEx";
    static constexpr const char* kOutlineColor = "_OutlineColor";  // colour, white unless set
    static constexpr const char* kOutlineWidth = "_OutlineWidth";  // canvas units beyond the picture

    // What the draw walk calls: the graphic's own geometry, then what its material adds over it.
    void Draw(DrawList& list, const UINodeFrame& frame);
    virtual void Populate(DrawList& list, const UINodeFrame& frame) = 0;
    // Preferred size for layout; negative when the graphic has no opinion.
    virtual Vector2 PreferredSize() { return {-1, -1}; }

    void Load(TemplateReader& reader) override;

protected:
    explicit Graphic(bool receivesUpdates) : Component(receivesUpdates) {}
    // A graphic that comes or goes, or whose preferred size may have changed, tells the tree so
    // that the layout looks again.
    void OnEnable() override;
    void OnDisable() override;
    static void PreferredSizeMayChange();
    template <typename T>
    static void SetSizing(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        PreferredSizeMayChange();
    }
    Color DrawColor(float alpha) const;
    bool drawsGrey() const { return grey_ || (material_ && material_->shader == kGreyShader); }
    // The outline an outline material asks for, in canvas units; 0 without one.
    float OutlineWidth() const;
    Color OutlineColor() const;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool grey_ = false;
    std::shared_ptr<Material> material_;

private:
    void DrawWithMaterial(DrawList& list, const UINodeFrame& frame);
};

// Inline: the draw walk calls it for every graphic of every frame.
inline void Graphic::Draw(DrawList& list, const UINodeFrame& frame) {
    if (material_) DrawWithMaterial(list, frame);
    else Populate(list, frame);
}

// Inline: every picture asks for it every frame.
inline Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

// Corner helper: the four corners of a local rectangle in output pixels (BL, TL, TR, BR).
void RectCorners(const Matrix2D& m, const Rect& r, Vector2 out[4]);

}  // namespace mirel
