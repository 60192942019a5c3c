/*
 * Lays out and rasterizes text with SDL_ttf into pixel buffers. Text is split into tokens, the
 * tokens are packed into lines against a wrap width, and the lines are measured; Measure stops
 * there, while Render goes on to blend each line into a buffer, outline first and fill on top.
 * Both take their fonts from one process-wide cache, which SetFontFile points at a file and which
 * opens sizes on demand. Fonts in the cache read from its byte array, so they must be closed
 * before those bytes change or go.
 */
#include "engine/core/Log.h"
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace mirel {
namespace {

// The font file is read once and every size is opened from those bytes: one size per descriptor
// would keep dozens of copies of the file open over a long play.
struct FontCache {
    std::string path;
    std::vector<char> bytes;  // the whole font file; the open sizes read from it
    // Outline and bold are part of the key because they are set on the font object itself; sharing
    // one object would change the look of text that uses the other setting.
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;  // size, outline, bold
    // Keeps a broken font from logging on every text drawn; SetFontFile clears it for a new path.
    bool reported = false;

    // At exit: the open sizes are SDL_ttf's memory, not the map's.
    ~FontCache() { CloseAll(); }
    void CloseAll() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// Loads the bytes on first need. A short read drops what was read, so bytes is either the whole
// file or empty, and an empty array makes the next call try again.
bool ReadFontFile(FontCache& c) {
    if (!c.bytes.empty()) return true;
    SDL_RWops* file = SDL_RWFromFile(c.path.c_str(), "rb");
    // A missing file or an unknown size ends up as -1, which skips the read and falls through to
    // the error report.
    Sint64 size = file ? SDL_RWsize(file) : -1;
    if (size > 0) {
        c.bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(file, c.bytes.data(), 1, c.bytes.size()) != c.bytes.size()) c.bytes.clear();
    }
    if (file) SDL_RWclose(file);
    if (c.bytes.empty() && !c.reported) {
        Log::Errorf("Font '{}' could not be read: {}", c.path, SDL_GetError());
        c.reported = true;
    }
    return !c.bytes.empty();
}

TTF_Font* GetFont(int px, int outline, bool bold) {
    FontCache& c = Cache();
    // SDL_ttf is started by the first font request, so no separate setup call is needed.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto key = std::make_tuple(px, outline, bold);
    if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second;
    if (!ReadFontFile(c)) return nullptr;
    // The stream points into c.bytes without copying; the 1 hands the stream to SDL_ttf, which
    // closes it with the font.
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())), 1, px);
    if (!f) {
        if (!c.reported) Log::Errorf("Font '{}' could not be opened: {}", c.path, TTF_GetError());
        c.reported = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    c.fonts[key] = f;
    return f;
}

bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Splits UTF-8 into breakable tokens: words with their trailing space, single CJK characters, newlines.
std::vector<std::string> Tokens(const std::string& s) {
    // Spaces stay on the word before them, so joining the tokens gives back the text: "to  be"
    // becomes "to ", " ", "be".
    std::vector<std::string> out;
    std::string word;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length. 0xE4 shifted right by 4 is 14, so three
        // bytes: E4 BD A0 decodes to 0x4F60, which IsCjk accepts. A byte that fits no pattern is
        // taken alone.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, which keeps the reads
        // below inside the string.
        if (i + len > s.size()) len = 1;
        uint32_t cp = c;
        if (len == 2) cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        if (len == 3) cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        if (len == 4) cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        std::string ch = s.substr(i, len);
        i += len;
        if (ch == "\n") {
            if (!word.empty()) out.push_back(word);
            word.clear();
            out.push_back("\n");
        } else if (IsCjk(cp)) {
            // The pending word goes out first to keep the order; a line may then break on either
            // side of the character.
            if (!word.empty()) out.push_back(word);
            word.clear();
            out.push_back(ch);
        } else {
            word += ch;
            if (ch == " ") {
                out.push_back(word);
                word.clear();
            }
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

int TextWidth(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty()) return 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Packs tokens greedily: a token that would push the line past wrapPx starts the next one. A
// wrapPx of 0 or less breaks at newlines only.
std::vector<std::string> BreakLines(TTF_Font* f, const std::string& text, int wrapPx) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& tok : Tokens(text)) {
        if (tok == "\n") {
            lines.push_back(TrimRight(line));
            line.clear();
            continue;
        }
        // The width is tested without trailing spaces, so a space at the edge does not force a
        // break. An empty line takes any token, so a word wider than the wrap stands on its own
        // line and is not split.
        if (wrapPx > 0 && !line.empty() && TextWidth(f, TrimRight(line + tok)) > wrapPx) {
            lines.push_back(TrimRight(line));
            line.clear();
        }
        line += tok;
    }
    // Pushed even when empty, so there is at least one line, which the height sum in DoLayout
    // relies on. Text ending in a newline gets an empty last line.
    lines.push_back(TrimRight(line));
    return lines;
}

// Sizes here are in pixels at the scale given to DoLayout. The font belongs to the cache and is
// not closed by the layout.
struct Layout {
    std::vector<std::string> lines;
    int lineSkip = 0, widthPx = 0, heightPx = 0, outlinePx = 0;
    TTF_Font* font = nullptr;
};

bool DoLayout(const std::string& text, const TextStyle& st, float scale, Layout& L) {
    // Rounded to whole pixels and kept at 1 or more, so a tiny scale still asks for a real size.
    int px = std::max(1, static_cast<int>(std::lround(st.fontSize * scale)));
    L.font = GetFont(px, 0, st.bold);
    if (!L.font) return false;
    // A requested outline never rounds away to nothing: 0.2 pixels become 1.
    L.outlinePx = st.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(st.outlineWidth * scale))) : 0;
    // The outline takes room on both sides of a line: a wrap width of 200 at scale 1.5 with a 2
    // pixel outline leaves 300 - 4 = 296 for the glyphs.
    int wrapPx = st.wrapWidth > 0 ? static_cast<int>(st.wrapWidth * scale) - 2 * L.outlinePx : 0;
    L.lines = BreakLines(L.font, text, wrapPx);
    L.lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(L.font) * st.lineSpacing));
    int maxW = 0;
    for (auto& l : L.lines) maxW = std::max(maxW, TextWidth(L.font, l));
    L.widthPx = maxW + 2 * L.outlinePx;
    // The first line counts with its full height and each further one with the line skip: height
    // 30, skip 28, three lines and a 2 pixel outline give 30 + 56 + 4 = 90.
    L.heightPx = TTF_FontHeight(L.font) + L.lineSkip * static_cast<int>(L.lines.size() - 1) + 2 * L.outlinePx;
    return true;
}

// Blends a rendered line over dst at (ox, oy), cutting off what falls outside. Only the alpha of
// the glyphs is read; the colour comes from the tint's r, g and b.
void BlitLine(SDL_Surface* glyphs, PixelBuffer& dst, int ox, int oy, Color tint) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height) continue;
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width) continue;
            float a = row[x * 4 + 3] / 255.0f;
            // Clear pixels change nothing, and skipping them keeps oa above zero for the division
            // in mix.
            if (a <= 0) continue;
            uint8_t* d = dst.at(dx, dy);
            float da = d[3] / 255.0f;
            float oa = a + da * (1 - a);
            auto mix = [&](int i, float src) {
                // The buffer holds colour not multiplied by alpha, so the weighted sum is divided
                // by the new alpha. White at a = 0.5 over opaque black gives 0.5 / 1, stored as
                // 128.
                float v = (src * a + (d[i] / 255.0f) * da * (1 - a)) / oa;
                d[i] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            };
            mix(0, tint.r);
            mix(1, tint.g);
            mix(2, tint.b);
            d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

void TextRasterizer::SetFontFile(const std::string& path) {
    FontCache& c = Cache();
    if (path == c.path) return;
    // Fonts are closed while their bytes still exist. The swap then gives the memory back, which
    // clear() would keep, and the empty array makes the next GetFont read the new file.
    c.CloseAll();
    std::vector<char>().swap(c.bytes);
    c.path = path;
    c.reported = false;
}

bool TextRasterizer::Measure(const std::string& text, const TextStyle& style, float& width, float& height) {
    Layout L;
    // Measured at a fixed size: layout decisions must not depend on the screen.
    if (!DoLayout(text, style, 1.0f, L)) return false;
    width = static_cast<float>(L.widthPx);
    height = static_cast<float>(L.heightPx);
    return true;
}

// Draws the text at the given scale. The pixels cover only the used columns, while width and
// height describe the block in unscaled units; pixelsX says where the pixels start within it.
bool TextRasterizer::Render(const std::string& text, const TextStyle& st, float scale, TextBlock& out) {
    Layout L;
    if (!DoLayout(text, st, scale, L)) return false;
    int blockW = L.widthPx;
    // With a wrap width the block is at least that wide, so centred and right-aligned lines refer
    // to the box and not to the longest line.
    if (st.wrapWidth > 0) blockW = std::max(blockW, static_cast<int>(st.wrapWidth * scale));
    // Where each line starts in the block; only the columns the lines cover are kept, so a
    // short label in a wide box does not carry the box's width of clear pixels.
    std::vector<int> xs(L.lines.size()), ws(L.lines.size());
    // Started the wrong way round so that the first non-empty line sets both ends.
    int minX = blockW, maxX = 0;
    for (size_t i = 0; i < L.lines.size(); ++i) {
        if (L.lines[i].empty()) continue;
        ws[i] = TextWidth(L.font, L.lines[i]) + 2 * L.outlinePx;
        // In a block 300 wide, a line of 100 starts at 0, 100 or 200 for left, centre or right.
        xs[i] = st.align == HAlign::Left ? 0 : st.align == HAlign::Center ? (blockW - ws[i]) / 2 : blockW - ws[i];
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i] + ws[i]);
    }
    // With no visible line the buffer becomes one clear column and not a negative width.
    if (maxX <= minX) minX = 0, maxX = 1;
    out.pixels = PixelBuffer::Filled(maxX - minX, std::max(1, L.heightPx), 0);
    // The outline needs a font object of its own at the same size. If it cannot be opened the
    // pointer is null and the text is drawn without its outline.
    TTF_Font* outlineFont = L.outlinePx > 0 ? GetFont(TTF_FontHeight(L.font) > 0 ? static_cast<int>(std::lround(st.fontSize * scale)) : 1, L.outlinePx, st.bold) : nullptr;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < L.lines.size(); ++i) {
        const std::string& line = L.lines[i];
        if (line.empty()) continue;
        const int x = xs[i] - minX;
        int y = static_cast<int>(i) * L.lineSkip;
        if (outlineFont) {
            if (SDL_Surface* o = TTF_RenderUTF8_Blended(outlineFont, line.c_str(), white)) {
                BlitLine(o, out.pixels, x, y, st.outlineColor);
                SDL_FreeSurface(o);
            }
        }
        if (SDL_Surface* g = TTF_RenderUTF8_Blended(L.font, line.c_str(), white)) {
            // An outlined glyph surface is larger by the outline on each side, so the fill moves
            // in by that much to sit in its middle.
            BlitLine(g, out.pixels, x + L.outlinePx, y + L.outlinePx, st.color);
            SDL_FreeSurface(g);
        }
    }
    // Back to the units of the style: a first column of 100 at scale 2 is reported as 50.
    out.pixelsX = static_cast<float>(minX) / scale;
    out.width = static_cast<float>(std::max(1, blockW)) / scale;
    out.height = static_cast<float>(out.pixels.height) / scale;
    return true;
}

}  // namespace mirel
