#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace mirel {

// Draws a whole texture (or a uv part of it), e.g. a picture loaded at run time or a paint layer.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) { SetSizing(texture_, std::move(t)); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r) { uvRect_ = r; }
    void SetNativeSize();

    void Populate(DrawList& list, const UINodeFrame& frame) override;
    Vector2 PreferredSize() override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "RawImage"; }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace mirel
