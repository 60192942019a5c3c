#pragma once
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace mirel {

// Rendered labels of the font share a few large textures (pages), so the labels of a screen
// draw in a handful of batches instead of one draw call each. Each label's block sits on its
// page inside a transparent one-pixel border, so filtering never reads a neighbour; its space
// goes back to the page when its slot is dropped, and a page nothing uses any more is let go.
// The first page holds a screen's labels; pages after it, what overflows while two screens'
// labels are alive at once, are as wide but a quarter as tall where the block allows. A block
// too large for a page gets a texture of its own.
class TextAtlas {
public:
    static constexpr int kPageSize = 512, kOverflowPageHeight = 128;

    class Slot {
    public:
        ~Slot();
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        Texture* texture() const { return texture_.get(); }
        // The block's pixels on the texture (top-left origin) and as texture coordinates.
        const IntRect& rect() const { return rect_; }
        float u0() const { return static_cast<float>(rect_.x) / static_cast<float>(texture_->width()); }
        float v0() const { return static_cast<float>(rect_.y) / static_cast<float>(texture_->height()); }
        float u1() const { return static_cast<float>(rect_.x + rect_.w) / static_cast<float>(texture_->width()); }
        float v1() const { return static_cast<float>(rect_.y + rect_.h) / static_cast<float>(texture_->height()); }

    private:
        friend class TextAtlas;
        struct Page;
        Slot(std::shared_ptr<Page> page, std::shared_ptr<Texture> texture, IntRect rect)
            : page_(std::move(page)), texture_(std::move(texture)), rect_(rect) {}
        std::shared_ptr<Page> page_;  // null for a block with its own texture
        std::shared_ptr<Texture> texture_;
        IntRect rect_;
    };

    static TextAtlas& Shared();
    // Copies the block onto a page and marks it for upload. Unshared (share false), it gets its
    // own texture: for a label whose look reads its texture as a whole (a shine's silhouette).
    std::shared_ptr<Slot> Place(PixelBuffer pixels, bool share = true);

    size_t pageCount() const { return pages_.size(); }

private:
    std::vector<std::shared_ptr<Slot::Page>> pages_;
};

}  // namespace mirel
