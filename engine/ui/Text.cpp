/*
 * Draws a label by rasterizing its text into a pixel block, placing that in the text atlas and
 * adding one rectangle for it. Style gathers the settings that both measuring and rendering use,
 * and each of the two keeps its own cache, redone only when its inputs change. Opacity stays out
 * of the style and is applied to the rectangle, so fading a label does not rasterize it again.
 */
#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/OutlinePixels.h"
#include "engine/render/ShinePass.h"

#include <algorithm>
#include <cmath>

namespace mirel {

MIREL_COMPONENT(Text);

void Text::Load(TemplateReader& r) {
    Graphic::Load(r);
    // Runs after Graphic::Load so that a label takes no pointer input unless its template asks for
    // it.
    raycastTarget_ = r.Bool("raycastTarget", false);
    text_ = r.String("text", text_);
    fontSize_ = r.Float("fontSize", fontSize_);
    // The index becomes the TextAnchor value, so the order has to match the enum. Style and
    // Populate also rely on it: index 5, MiddleRight, is row 5 / 3 = 1 and column 5 % 3 = 2.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    if (r.Has("alignment")) {
        std::string a = r.String("alignment");
        bool found = false;
        for (int i = 0; i < 9; ++i)
            if (a == names[i]) {
                alignment_ = static_cast<TextAnchor>(i);
                found = true;
            }
        if (!found) r.Fail("alignment", "expected UpperLeft … LowerRight");
    }
    wrap_ = r.Bool("wrap", wrap_);
    lineSpacing_ = r.Float("lineSpacing", lineSpacing_);
    outlineWidth_ = r.Float("outlineWidth", outlineWidth_);
    outlineColor_ = r.ColorValue("outlineColor", outlineColor_);
    bold_ = r.Bool("bold", bold_);
}

TextStyle Text::Style(float wrapWidth) const {
    TextStyle s;
    s.fontSize = fontSize_;
    // Alpha is fixed at 1 here, while the tint's colour is part of the style, so a colour change
    // does render the text again.
    s.color = {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, 1};
    int col = static_cast<int>(alignment_) % 3;
    s.align = col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
    s.wrapWidth = wrap_ ? wrapWidth : 0;
    s.lineSpacing = lineSpacing_;
    s.outlineWidth = outlineWidth_;
    s.outlineColor = outlineColor_;
    s.bold = bold_;
    return s;
}

float Text::preferredWidth() {
    TextStyle s = Style(0);
    if (measured_.x < 0 || measuredText_ != text_ || !(measuredStyle_ == s)) {
        measuredText_ = text_;
        measuredStyle_ = s;
        // A failed measurement is stored as zero and not tried again until the text or style
        // changes.
        if (!TextRasterizer::Measure(text_, s, measured_.x, measured_.y)) measured_ = {0, 0};
    }
    return measured_.x;
}

float Text::preferredHeight() {
    float width = transform()->rect().width;
    if (!wrap_ || width <= 0) {
        // Called to bring measured_ up to date; its result is not needed.
        preferredWidth();
        return measured_.y;
    }
    float w = 0, h = 0;
    // Measured anew on each call, at the node's current width, so that width must be settled
    // before the height is asked for.
    TextRasterizer::Measure(text_, Style(width), w, h);
    return h;
}

void Text::Populate(DrawList& list, const UINodeFrame& f) {
    if (text_.empty()) return;
    // White, because the block already holds the text's colours; only the opacity is left to
    // apply.
    Color c = {1, 1, 1, color_.a * tint_.a * f.alpha};
    if (c.a <= 0.001f) return;
    TextStyle style = Style(f.rect.width);
    // Under an outline material the block is rendered over its outline, grown by the outline's
    // width so the glyphs keep their size and place.
    const float outlineWidth = OutlineWidth();
    // A thin outline keeps at least one pixel: 0.3 at scale 1 rounds to 0 and becomes 1, while 1.5
    // at scale 2 gives 3.
    const int outlinePx = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * f.pixelScale))) : 0;
    const uint32_t outlineColor = outlinePx > 0 ? DrawList::PackColor(OutlineColor()) : 0;
    // A shine reads its texture's silhouette as a whole, so a shining label keeps a texture of its own.
    const bool shared = !material() || material()->shader != ShinePass::kShader;
    // The style includes the wrap width, so resizing the node renders a wrapped label again but
    // only moves an unwrapped one.
    if (!slot_ || renderedText_ != text_ || !(renderedStyle_ == style) || renderedScale_ != f.pixelScale ||
        renderedOutlinePx_ != outlinePx || renderedOutlineColor_ != outlineColor || renderedShared_ != shared) {
        TextBlock block;
        // Leaves before the rendered fields are updated, so the next call tries again.
        if (!TextRasterizer::Render(text_, style, f.pixelScale, block)) return;
        blockSize_ = {block.width, block.height};
        pixelsX_ = block.pixelsX;
        // Taken before the outline widens the pixels, because the box below adds that growth on
        // both sides itself.
        pixelsWidth_ = static_cast<float>(block.pixels.width) / f.pixelScale;
        blockGrow_ = 0;
        if (outlinePx > 0) {
            PixelBuffer outlined = OutlinePixels(block.pixels, {0, 0, block.pixels.width, block.pixels.height}, outlinePx,
                                                 outlinePx, OutlineColor());
            // With no outlined result the plain block is kept and blockGrow_ stays 0.
            if (!outlined.empty()) {
                block.pixels = std::move(outlined);
                // Back from pixels to canvas units: 3 pixels at scale 2 grow the box by 1.5 on
                // each side.
                blockGrow_ = static_cast<float>(outlinePx) / f.pixelScale;
            }
        }
        slot_ = TextAtlas::Shared().Place(std::move(block.pixels), shared);
        renderedText_ = text_;
        renderedStyle_ = style;
        renderedScale_ = f.pixelScale;
        renderedOutlinePx_ = outlinePx;
        renderedOutlineColor_ = outlineColor;
        renderedShared_ = shared;
    }
    const Rect& r = f.rect;
    int row = static_cast<int>(alignment_) / 3, col = static_cast<int>(alignment_) % 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - blockSize_.x) / 2 : r.x + r.width - blockSize_.x;
    // The y axis points up, so the upper row is aligned to r.y + r.height.
    float y = row == 0 ? r.y + r.height - blockSize_.y : row == 1 ? r.y + (r.height - blockSize_.y) / 2 : r.y;
    const float g = blockGrow_;
    // The pixels may start to the right of the block's edge, hence pixelsX_. Moving the corner by
    // -g and adding 2 * g to the size keeps the glyphs in place inside the outline.
    const Rect box{x + pixelsX_ - g, y - g, pixelsWidth_ + 2 * g, blockSize_.y + 2 * g};
    list.AddRect(slot_->texture(), f.toOutput, box, slot_->u0(), slot_->v0(), slot_->u1(), slot_->v1(),
                 DrawList::PackColor(c), f.clip);
}

}  // namespace mirel
