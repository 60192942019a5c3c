/*
 * Draws a texture, or the part of it selected by uvRect_, as one rectangle filling the node, and
 * offers the texture's pixel size as its preferred size.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

namespace mirel {

MIREL_COMPONENT(RawImage);

void RawImage::Load(TemplateReader& r) {
    Graphic::Load(r);
    // Only the texture is taken from the sprite reference; uvRect_ keeps its value.
    if (auto s = r.SpriteRef("texture")) texture_ = s->texture;
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    transform()->SetSizeWithCurrentAnchors(0, static_cast<float>(texture_->width()));
    transform()->SetSizeWithCurrentAnchors(1, static_cast<float>(texture_->height()));
}

Vector2 RawImage::PreferredSize() {
    if (!texture_) return {0, 0};
    return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

void RawImage::Populate(DrawList& list, const UINodeFrame& f) {
    Color c = DrawColor(f.alpha);
    if (c.a <= 0.001f) return;
    Texture* tex = texture_.get();
    // A texture that yields no grey version is drawn in its normal colours.
    if (tex && drawsGrey())
        if (auto g = texture_->Grey()) tex = g.get();
    // uvRect is bottom-up like the canvas; texture rows run top-down.
    list.AddRect(tex, f.toOutput, f.rect, uvRect_.x, 1 - (uvRect_.y + uvRect_.height), uvRect_.x + uvRect_.width,
                 1 - uvRect_.y, DrawList::PackColor(c), f.clip);
}

}  // namespace mirel
