#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    IntRect Union(const IntRect& o) const;
    IntRect Clip(int width, int height) const;
};

class RenderBackend;

// A picture the renderer can draw. Its pixels live on the CPU until the backend uploads them;
// readable (editable) textures keep them, and edits are uploaded by dirty rectangle once a frame.
class Texture {
public:
    static std::shared_ptr<Texture> Create(PixelBuffer pixels, std::string name, bool readable = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool readable() const { return readable_; }

    // A picture stored cropped to its drawn part: the whole picture's size and where these pixels
    // sit in it (top-left origin). A picture that was not cropped is its own size at 0, 0.
    void SetPlacement(int pictureWidth, int pictureHeight, int x, int y);
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }
    int placedX() const { return placedX_; }
    int placedY() const { return placedY_; }
    // A picture stored smaller than it lays out (never drawn at its full size): the size it takes
    // in a layout. Unset, it lays out at its whole picture size.
    void SetLayoutSize(int width, int height);
    int layoutWidth() const { return layoutWidth_ > 0 ? layoutWidth_ : pictureWidth_; }
    int layoutHeight() const { return layoutHeight_ > 0 ? layoutHeight_ : pictureHeight_; }
    // Bytes of the GPU copy (0 before the first upload).
    size_t gpuBytes() const { return native_ ? static_cast<size_t>(width_) * height_ * 4 : 0; }

    // CPU pixels of a readable texture; call MarkDirty after editing them.
    PixelBuffer& pixels() { return pixels_; }
    const PixelBuffer& pixels() const { return pixels_; }
    // Edits far apart stay separate rectangles (a few), so uploading them does not send the
    // pixels between them; dirty() is what they span.
    void MarkDirty(IntRect area);
    void MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }
    const IntRect& dirty() const { return dirty_; }

    // A grey copy of the picture, made once and kept while the texture lives.
    std::shared_ptr<Texture> Grey();
    // A white copy that keeps the picture's alpha, made once: what a light added over the
    // picture shows, so a shine lights its opaque pixels and nothing around them.
    std::shared_ptr<Texture> Silhouette();
    // The part `region` of the picture over an outline radiusX/radiusY pixels wide, on a canvas
    // that much larger on each side (OutlinePixels). Made once per region, width and colour;
    // the last few are kept while the texture lives.
    std::shared_ptr<Texture> Outlined(IntRect region, int radiusX, int radiusY, Color color);
    // Where the pixels can be read again once they left the CPU (set by the loader).
    void SetReloader(std::function<bool(PixelBuffer&)> reload) { reload_ = std::move(reload); }

    // Backend side: makes sure the GPU copy is current and returns its handle.
    void* Prepare(RenderBackend& backend);
    int uploadCount() const { return uploads_; }
    size_t uploadedPixels() const { return uploadedPixels_; }

    // Textures alive in the process and their pixel bytes (4 a pixel, grey copies included).
    static size_t liveCount();
    static size_t liveBytes();

private:
    Texture() = default;
    size_t bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }
    std::string name_;
    int width_ = 0, height_ = 0;
    int pictureWidth_ = 0, pictureHeight_ = 0, placedX_ = 0, placedY_ = 0;
    int layoutWidth_ = 0, layoutHeight_ = 0;
    bool readable_ = false;
    PixelBuffer pixels_;
    static constexpr size_t kDirtyParts = 4;
    IntRect dirty_;
    std::vector<IntRect> dirtyParts_;  // disjoint, within dirty_
    void* native_ = nullptr;
    uint64_t backendSerial_ = 0;  // the backend native_ belongs to
    std::shared_ptr<Texture> grey_;
    std::shared_ptr<Texture> silhouette_;
    struct OutlineCopy {
        IntRect region;
        int radiusX, radiusY;
        uint32_t color;
        std::shared_ptr<Texture> texture;
    };
    std::vector<OutlineCopy> outlines_;
    // The CPU pixels, read again through the reloader into `scratch` when they left the CPU.
    const PixelBuffer* SourcePixels(PixelBuffer& scratch) const;
    std::function<bool(PixelBuffer&)> reload_;
    int uploads_ = 0;
    size_t uploadedPixels_ = 0;
};

// A region of a texture, drawn as one picture. Border (left, bottom, right, top in pixels) is
// used by sliced images.
struct Sprite {
    std::shared_ptr<Texture> texture;
    IntRect rect;  // in texture pixels, top-left origin
    float border[4] = {0, 0, 0, 0};
    std::string name;
    // The whole picture's size and where rect's pixels sit in it (top-left origin): a picture
    // stored cropped lays out as the whole picture and shows its pixels where they were.
    int pictureWidth = 0, pictureHeight = 0, placedX = 0, placedY = 0;
    // The size it lays out at when stored smaller than that (0: the whole picture's size). The
    // placement above stays in stored pixels: only the size a layout gives it changes.
    int layoutWidth = 0, layoutHeight = 0;

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    float width() const { return static_cast<float>(layoutWidth > 0 ? layoutWidth : pictureWidth); }
    float height() const { return static_cast<float>(layoutHeight > 0 ? layoutHeight : pictureHeight); }
    bool cropped() const { return rect.w != pictureWidth || rect.h != pictureHeight; }
    // The part of `whole` (the whole picture's rectangle, y up) that the stored pixels cover.
    Rect Shown(const Rect& whole) const;
};

}  // namespace mirel
