#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace mirel {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { SetSizing(sprite_, std::move(s)); }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Clamp01(f); }
    // 0: from left/bottom (or top for radial), 1: from right/top.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sizes the rectangle to the picture's own pixels.
    void SetNativeSize();

    void Populate(DrawList& list, const UINodeFrame& frame) override;
    Vector2 PreferredSize() override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Image"; }

private:
    void PopulatePlain(DrawList& list, const UINodeFrame& f);
    // The sprite drawn under an outline material: the picture's outline copy, kept while the
    // picture, the outline and the pixels it covers stay the same.
    std::shared_ptr<Sprite> OutlinedSprite(const Sprite& s, const Rect& rect, float width);
    struct OutlineCache {
        std::weak_ptr<Texture> from;
        IntRect region;
        int radiusX = 0, radiusY = 0;
        Color color;
        float border[4] = {0, 0, 0, 0};
        std::shared_ptr<Sprite> sprite;
    };
    OutlineCache outlined_;
    void PopulateSliced(DrawList& list, const UINodeFrame& f, Texture* tex, Color c);
    void PopulateFilled(DrawList& list, const UINodeFrame& f, Texture* tex, Color c, Rect r);
    // Of rectangle r, showing the whole picture's fractions fu0..fu1 (from the left) and fv0..fv1
    // (from the top), the part that a cropped picture's stored pixels cover.
    void AddStoredPart(DrawList& list, const UINodeFrame& f, Texture* tex, const Rect& r, float fu0, float fv0,
                       float fu1, float fv1, uint32_t rgba) const;
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace mirel
