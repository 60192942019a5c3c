#include "engine/render/TextAtlas.h"

#include <algorithm>
#include <cstring>

namespace mirel {

// Rows of blocks (shelves) stacked from the top; a shelf takes blocks no taller than itself and
// not much shorter, placed in the first gap wide enough.
struct TextAtlas::Slot::Page {
    struct Shelf {
        int y = 0, height = 0;
        std::vector<std::pair<int, int>> used;  // [x0, x1) of the blocks on it, by x
    };
    std::shared_ptr<Texture> texture;
    int width = kPageSize, height = kPageSize;
    std::vector<Shelf> shelves;  // by y
    int top = 0;                 // the first row below every shelf
    int slots = 0;

    int Gap(const Shelf& s, int width) const {
        int x = 0;
        for (auto [x0, x1] : s.used) {
            if (x0 - x >= width) return x;
            x = x1;
        }
        return this->width - x >= width ? x : -1;
    }

    bool Allocate(int w, int h, IntRect& out) {
        // A shelf not much taller than the block; failing that, before a new shelf or page,
        // any shelf tall enough with room left on it.
        const int rows = (h + 3) / 4 * 4;  // a new shelf's height
        Shelf* best = nullptr;
        int bestX = -1;
        for (const bool close : {true, false}) {
            for (Shelf& s : shelves) {
                const bool fits = s.height >= h && (!close || s.used.empty() || s.height <= h + h / 2 + 4);
                if (!fits || (best && best->height <= s.height)) continue;
                if (const int x = Gap(s, w); x >= 0) {
                    best = &s;
                    bestX = x;
                }
            }
            if (best || top + rows <= height) break;
        }
        if (!best) {
            if (top + rows > height || w > width) return false;
            shelves.push_back({top, rows, {}});
            top += rows;
            best = &shelves.back();
            bestX = 0;
        }
        auto at = std::lower_bound(best->used.begin(), best->used.end(), std::make_pair(bestX, 0));
        best->used.insert(at, {bestX, bestX + w});
        ++slots;
        out = {bestX, best->y, w, h};
        return true;
    }

    void Free(const IntRect& r) {
        for (Shelf& s : shelves) {
            if (s.y != r.y) continue;
            auto it = std::find_if(s.used.begin(), s.used.end(), [&](auto span) { return span.first == r.x; });
            if (it == s.used.end()) return;
            s.used.erase(it);
            --slots;
            break;
        }
        // Empty shelves at the bottom give their rows back, so any height can use them again.
        while (!shelves.empty() && shelves.back().used.empty()) {
            top = shelves.back().y;
            shelves.pop_back();
        }
    }
};

TextAtlas::Slot::~Slot() {
    if (page_) page_->Free({rect_.x - 1, rect_.y - 1, rect_.w + 2, rect_.h + 2});
}

TextAtlas& TextAtlas::Shared() {
    static TextAtlas atlas;
    return atlas;
}

std::shared_ptr<TextAtlas::Slot> TextAtlas::Place(PixelBuffer pixels, bool share) {
    const int w = pixels.width, h = pixels.height;
    if (!share || w + 2 > kPageSize || h + 2 > kPageSize) {
        auto texture = Texture::Create(std::move(pixels), "text");
        return std::shared_ptr<Slot>(new Slot(nullptr, std::move(texture), {0, 0, w, h}));
    }
    std::erase_if(pages_, [](const std::shared_ptr<Slot::Page>& p) { return p->slots == 0; });
    IntRect padded;
    std::shared_ptr<Slot::Page> page;
    for (const auto& p : pages_)
        if (p->Allocate(w + 2, h + 2, padded)) {
            page = p;
            break;
        }
    if (!page) {
        page = std::make_shared<Slot::Page>();
        if (!pages_.empty() && h + 2 <= kOverflowPageHeight) page->height = kOverflowPageHeight;
        page->texture = Texture::Create(PixelBuffer::Filled(page->width, page->height, 0), "text atlas", true);
        pages_.push_back(page);
        page->Allocate(w + 2, h + 2, padded);
    }
    // The whole padded rectangle is written: what an earlier block left there must not show.
    PixelBuffer& dst = page->texture->pixels();
    for (int y = 0; y < padded.h; ++y) {
        uint8_t* row = dst.at(padded.x, padded.y + y);
        std::memset(row, 0, static_cast<size_t>(padded.w) * 4);
        if (y > 0 && y <= h) std::memcpy(row + 4, pixels.at(0, y - 1), static_cast<size_t>(w) * 4);
    }
    page->texture->MarkDirty(padded);
    const IntRect inner{padded.x + 1, padded.y + 1, w, h};
    return std::shared_ptr<Slot>(new Slot(page, page->texture, inner));
}

}  // namespace mirel
