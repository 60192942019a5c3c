/*
 * Keeps a picture's pixels on the CPU, sends changed rectangles to the GPU when it is drawn, and
 * derives recoloured or outlined copies from it. Create marks the whole picture dirty, MarkDirty
 * gathers later edits, and Prepare makes the driver's texture if needed, uploads the gathered
 * parts and clears them. Prepare may then drop the CPU pixels when a reloader can bring them back,
 * so the derived copies fetch their source through that reloader. The current backend, set at the
 * end, is what the destructor consults before it releases a GPU handle.
 */
#include "engine/render/Texture.h"

#include "engine/render/OutlinePixels.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace mirel {

// An empty side is skipped, so a default rectangle at 0, 0 does not stretch the result to the
// origin. {2,2,3,3} with {10,4,2,2} gives {2,2,10,4}.
IntRect IntRect::Union(const IntRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

IntRect IntRect::Clip(int width, int height) const {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// Changed only in Create and the destructor. A texture's size is fixed once created, so exactly
// what was added is taken off again.
size_t liveTextures = 0;
size_t liveTextureBytes = 0;
}  // namespace

size_t Texture::liveCount() { return liveTextures; }
size_t Texture::liveBytes() { return liveTextureBytes; }

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels, std::string name, bool readable) {
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->width_ = pixels.width;
    t->height_ = pixels.height;
    t->readable_ = readable;
    t->pictureWidth_ = t->width_;
    t->pictureHeight_ = t->height_;
    t->pixels_ = std::move(pixels);
    // Needs width_ and height_ already set, since MarkDirty clips to them.
    t->MarkAllDirty();
    ++liveTextures;
    liveTextureBytes += t->bytes();
    return t;
}

Texture::~Texture() {
    --liveTextures;
    liveTextureBytes -= bytes();
    RenderBackend* current = RenderBackend::Current();
    // A handle means something only to the backend that made it, so after a switch to another
    // backend it is not passed on.
    if (native_ && current && current->serial() == backendSerial_) current->DestroyTexture(native_);
}

void Texture::SetLayoutSize(int width, int height) {
    layoutWidth_ = width;
    layoutHeight_ = height;
}

void Texture::SetPlacement(int pictureWidth, int pictureHeight, int x, int y) {
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    placedX_ = x;
    placedY_ = y;
}

namespace {
// Edges that merely meet count too: x spans 0 to 2 and 2 to 5 become one upload.
bool Touch(const IntRect& a, const IntRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

void Texture::MarkDirty(IntRect area) {
    area = area.Clip(width_, height_);
    if (area.empty()) return;
    dirty_ = dirty_.Union(area);
    for (size_t i = 0; i < dirtyParts_.size();) {
        if (Touch(dirtyParts_[i], area)) {
            area = area.Union(dirtyParts_[i]);
            dirtyParts_.erase(dirtyParts_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown area may now reach parts already passed over, so the scan starts again;
            // this keeps the list disjoint.
            i = 0;
        } else {
            ++i;
        }
    }
    dirtyParts_.push_back(area);
    // A fifth separate part folds them all into their common span, which dirty_ already holds.
    if (dirtyParts_.size() > kDirtyParts) dirtyParts_.assign(1, dirty_);
}

void* Texture::Prepare(RenderBackend& backend) {
    if (backendSerial_ != backend.serial()) {
        native_ = nullptr;
        backendSerial_ = backend.serial();
    }
    if (!native_) {
        native_ = backend.CreateTexture(width_, height_);
        // A new GPU texture has none of the picture yet, so earlier partial edits are not enough.
        MarkAllDirty();
        if (pixels_.empty() && reload_) reload_(pixels_);
    }
    if (!pixels_.empty())
        for (const IntRect& part : dirtyParts_) {
            backend.UploadTexture(native_, pixels_, part);
            ++uploads_;
            uploadedPixels_ += static_cast<size_t>(part.w) * part.h;
        }
    dirty_ = {};
    dirtyParts_.clear();
    // A picture nobody edits does not need a CPU copy once the GPU has it.
    if (!readable_ && reload_) pixels_ = PixelBuffer{};
    return native_;
}

std::shared_ptr<Texture> Texture::Grey() {
    if (grey_) return grey_;
    PixelBuffer src = pixels_;
    if (src.empty() && reload_) reload_(src);
    if (src.empty()) return nullptr;
    for (size_t i = 0; i + 3 < src.rgba.size(); i += 4) {
        // The weights add up to 256, so the shift keeps white at 255; pure red gives 76. Alpha
        // stays as it was.
        auto lum = static_cast<uint8_t>((src.rgba[i] * 77 + src.rgba[i + 1] * 150 + src.rgba[i + 2] * 29) >> 8);
        src.rgba[i] = src.rgba[i + 1] = src.rgba[i + 2] = lum;
    }
    grey_ = Create(std::move(src), name_ + "(grey)");
    return grey_;
}

// The result points into this texture or into scratch, so it must not outlive either.
const PixelBuffer* Texture::SourcePixels(PixelBuffer& scratch) const {
    if (!pixels_.empty()) return &pixels_;
    if (reload_ && reload_(scratch) && !scratch.empty()) return &scratch;
    return nullptr;
}

std::shared_ptr<Texture> Texture::Silhouette() {
    if (silhouette_) return silhouette_;
    PixelBuffer scratch;
    const PixelBuffer* src = SourcePixels(scratch);
    if (!src) return nullptr;
    PixelBuffer white = *src;
    for (size_t i = 0; i + 3 < white.rgba.size(); i += 4) white.rgba[i] = white.rgba[i + 1] = white.rgba[i + 2] = 255;
    silhouette_ = Create(std::move(white), name_ + "(silhouette)");
    return silhouette_;
}

std::shared_ptr<Texture> Texture::Outlined(IntRect region, int radiusX, int radiusY, Color color) {
    constexpr size_t kKept = 4;
    uint32_t rgba = 0;
    // Packs the colour as a cache key, red in the top byte: (1, 0.5, 0, 1) becomes 0xFF8000FF.
    // Colours that round to the same bytes share a copy.
    for (float c : {color.r, color.g, color.b, color.a}) rgba = (rgba << 8) | static_cast<uint32_t>(Clamp01(c) * 255.0f + 0.5f);
    for (const OutlineCopy& o : outlines_)
        if (o.region.x == region.x && o.region.y == region.y && o.region.w == region.w && o.region.h == region.h &&
            o.radiusX == radiusX && o.radiusY == radiusY && o.color == rgba)
            return o.texture;
    PixelBuffer scratch;
    const PixelBuffer* src = SourcePixels(scratch);
    if (!src) return nullptr;
    PixelBuffer pixels = OutlinePixels(*src, region, radiusX, radiusY, color);
    if (pixels.empty()) return nullptr;
    // Drops the copy made longest ago, however recently it was used; callers still holding it keep
    // it alive.
    if (outlines_.size() >= kKept) outlines_.erase(outlines_.begin());
    outlines_.push_back({region, radiusX, radiusY, rgba, Create(std::move(pixels), name_ + "(outline)")});
    return outlines_.back().texture;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, texture->width(), texture->height()};
    s->pictureWidth = texture->pictureWidth();
    s->pictureHeight = texture->pictureHeight();
    s->placedX = texture->placedX();
    s->placedY = texture->placedY();
    // Left at 0 when the sizes agree, so width() and height() fall back to the picture's size.
    if (texture->layoutWidth() != texture->pictureWidth() || texture->layoutHeight() != texture->pictureHeight()) {
        s->layoutWidth = texture->layoutWidth();
        s->layoutHeight = texture->layoutHeight();
    }
    s->name = texture->name();
    s->texture = std::move(texture);
    return s;
}

Rect Sprite::Shown(const Rect& whole) const {
    if (!cropped() || pictureWidth <= 0 || pictureHeight <= 0) return whole;
    const float sx = whole.width / static_cast<float>(pictureWidth), sy = whole.height / static_cast<float>(pictureHeight);
    // placedY counts down from the top while y here goes up, so the gap below the pixels is used.
    // For a 100 by 50 picture with 40 by 20 pixels stored at 10, 5, a whole of {0,0,200,100} gives
    // {20,50,80,40}.
    return {whole.x + static_cast<float>(placedX) * sx, whole.y + static_cast<float>(pictureHeight - placedY - rect.h) * sy,
            static_cast<float>(rect.w) * sx, static_cast<float>(rect.h) * sy};
}

namespace {
// Not owned: it is only pointed at, and stays null until SetCurrent is called.
RenderBackend* g_backend = nullptr;
}

RenderBackend* RenderBackend::Current() { return g_backend; }
void RenderBackend::SetCurrent(RenderBackend* backend) { g_backend = backend; }

}  // namespace mirel
