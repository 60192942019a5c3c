#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace mirel {

MIREL_COMPONENT(Text);

void Text::Load(TemplateReader& r) {
    Graphic::Load(r);
    raycastTarget_ = r.Bool("raycastTarget", false);
    text_ = r.String("text", text_);
    fontSize_ = r.Float("fontSize", fontSize_);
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
        if (!TextRasterizer::Measure(text_, s, measured_.x, measured_.y)) measured_ = {0, 0};
    }
    return measured_.x;
}

float Text::preferredHeight() {
    float width = transform()->rect().width;
    if (!wrap_ || width <= 0) {
        preferredWidth();
        return measured_.y;
    }
    float w = 0, h = 0;
    TextRasterizer::Measure(text_, Style(width), w, h);
    return h;
}

void Text::Populate(DrawList& list, const UINodeFrame& f) {
    if (text_.empty()) return;
    Color c = {1, 1, 1, color_.a * tint_.a * f.alpha};
    if (c.a <= 0.001f) return;
    TextStyle style = Style(f.rect.width);
    if (!texture_ || renderedText_ != text_ || !(renderedStyle_ == style) || renderedScale_ != f.pixelScale) {
        TextBlock block;
        if (!TextRasterizer::Render(text_, style, f.pixelScale, block)) return;
        blockSize_ = {block.width, block.height};
        texture_ = Texture::Create(std::move(block.pixels), "text");
        renderedText_ = text_;
        renderedStyle_ = style;
        renderedScale_ = f.pixelScale;
    }
    const Rect& r = f.rect;
    int row = static_cast<int>(alignment_) / 3, col = static_cast<int>(alignment_) % 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - blockSize_.x) / 2 : r.x + r.width - blockSize_.x;
    float y = row == 0 ? r.y + r.height - blockSize_.y : row == 1 ? r.y + (r.height - blockSize_.y) / 2 : r.y;
    Rect box{x, y, blockSize_.x, blockSize_.y};
    Texture* tex = texture_.get();
    // Under an outline material the block's outline copy is drawn, grown by the outline's
    // width so the glyphs keep their size and place; it is made again only with the block.
    if (const float width = OutlineWidth(); width > 0) {
        const int px = std::max(1, static_cast<int>(std::lround(width * f.pixelScale)));
        if (auto outlined = texture_->Outlined({0, 0, texture_->width(), texture_->height()}, px, px, OutlineColor())) {
            tex = outlined.get();
            const float grow = static_cast<float>(px) / f.pixelScale;
            box = {box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow};
        }
    }
    list.AddRect(tex, f.toOutput, box, 0, 0, 1, 1, DrawList::PackColor(c), f.clip);
}

}  // namespace mirel
