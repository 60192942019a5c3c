#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

#include <string>

namespace mirel {

enum class HAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 32;
    Color color = Color::White();
    HAlign align = HAlign::Left;
    float wrapWidth = 0;  // 0: no wrapping
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextBlock {
    PixelBuffer pixels;           // rendered at pixelScale: the columns the lines cover
    float width = 0, height = 0;  // the laid-out block, in canvas units
    float pixelsX = 0;            // where the pixels' first column sits in the block, canvas units
};

// Lays out and draws UTF-8 text (Latin and CJK): line breaks at spaces, and between any two
// CJK characters; lines aligned inside the block.
class TextRasterizer {
public:
    static void SetFontFile(const std::string& path);
    // Size of the laid-out text in canvas units.
    static bool Measure(const std::string& text, const TextStyle& style, float& width, float& height);
    // Renders at pixelScale output pixels per canvas unit (RGB of the colours baked in).
    static bool Render(const std::string& text, const TextStyle& style, float pixelScale, TextBlock& out);
};

}  // namespace mirel
