#pragma once
#include "engine/render/TextAtlas.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace mirel {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label. Rendered once at the canvas scale onto the labels' shared atlas (so labels batch)
// and rendered again only when it or its look changes.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { SetSizing(text_, std::move(t)); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { SetSizing(fontSize_, s); }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { SetSizing(alignment_, a); }
    // Wrap at the rectangle's width (otherwise one line per line feed, overflowing).
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { SetSizing(wrap_, on); }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { SetSizing(lineSpacing_, s); }
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }
    void setOutline(float width, Color color) {
        SetSizing(outlineWidth_, width);
        outlineColor_ = color;
    }
    bool bold() const { return bold_; }
    void setBold(bool on) { SetSizing(bold_, on); }

    float preferredWidth();
    float preferredHeight();
    Vector2 PreferredSize() override { return {preferredWidth(), preferredHeight()}; }

    void Populate(DrawList& list, const UINodeFrame& frame) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Text"; }

private:
    TextStyle Style(float wrapWidth) const;
    std::string text_;
    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};
    bool bold_ = false;

    // The rendered block and what it was rendered from; an outline is drawn into the block,
    // which then grows by the outline's width on each side.
    std::shared_ptr<TextAtlas::Slot> slot_;
    std::string renderedText_;
    TextStyle renderedStyle_;
    float renderedScale_ = 0;
    int renderedOutlinePx_ = 0;
    uint32_t renderedOutlineColor_ = 0;
    bool renderedShared_ = true;
    Vector2 blockSize_;  // the laid-out block, aligned in the rectangle
    float pixelsX_ = 0, pixelsWidth_ = 0;  // the columns of it the pixels hold
    float blockGrow_ = 0;
    std::string measuredText_;
    TextStyle measuredStyle_;
    Vector2 measured_{-1, -1};
};

}  // namespace mirel
