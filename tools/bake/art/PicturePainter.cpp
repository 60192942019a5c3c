/*
 * Draws the SVG layers of one picture onto a single cairo surface at the stored size and encodes
 * the result. The source decides the view, which the layers under it share, while the card keeps
 * its own viewBox. After drawing, the premultiplied pixels are converted to straight RGBA and
 * handed to PictureFile together with the layout size.
 */
#include "tools/bake/art/PicturePainter.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/PictureFile.h"
#include "tools/bake/art/SvgDocument.h"
#include "tools/bake/common/BakeError.h"

namespace mirel::bake {
namespace {

// Grows the box to the picture's aspect ratio around the same centre, leaving at least pad of the
// picture free on each side. For a 100 × 50 box, pad 0.1 and a square picture, fill is 0.8 and the
// wider branch gives a 125 × 125 view. The pad must stay below 0.5, or fill is no longer positive.
ViewRect FitView(ViewRect box, double pad, double width, double height) {
    const double aspect = width / height;
    const double fill = 1.0 - 2.0 * pad;
    double viewWidth, viewHeight;
    if (box.width / box.height > aspect) {
        viewWidth = box.width / fill;
        viewHeight = viewWidth / aspect;
    } else {
        viewHeight = box.height / fill;
        viewWidth = viewHeight * aspect;
    }
    return {box.x + box.width / 2.0 - viewWidth / 2.0, box.y + box.height / 2.0 - viewHeight / 2.0, viewWidth,
            viewHeight};
}

// Cairo's premultiplied native-endian ARGB as straight RGBA bytes, rounded exactly as cairo's
// own PNG writer rounds, so that a picture shows the same pixels as when it was shipped as PNG.
std::vector<uint8_t> StraightRgba(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* o = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, o += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Skipping clear pixels avoids dividing by zero and leaves the zeros the vector was
            // filled with.
            if (a == 0) continue;
            // Adding a / 2 rounds to nearest: a premultiplied 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128.
            o[0] = static_cast<uint8_t>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            o[1] = static_cast<uint8_t>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            o[2] = static_cast<uint8_t>(((p & 0xFF) * 255 + a / 2) / a);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::string PicturePainter::Render(const PictureSpec& picture) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.StoredWidth(), picture.StoredHeight()));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // A picture stored at its drawn scale is drawn straight at that size: the same view, fewer pixels.
    const double w = picture.StoredWidth(), h = picture.StoredHeight();

    if (!picture.card.empty()) {
        SvgDocument card(picture.card);
        card.Render(cr.get(), card.ViewBox(), w, h);
    }
    // The source is parsed before the lower layers because their view comes from it, yet it is
    // drawn after them.
    SvgDocument source(picture.source);
    ViewRect view = source.ViewBox();
    if (picture.fitContent) {
        ViewRect box = source.ContentBox();
        // A source with no visible pixels has no area to fit, so its whole viewBox remains the
        // view.
        if (!box.Empty()) view = FitView(box, picture.pad, w, h);
    } else if (picture.pad > 0) {
        view = FitView(view, picture.pad, w, h);
    }
    for (const auto& path : picture.under) SvgDocument(path).Render(cr.get(), view, w, h);
    source.Render(cr.get(), view, w, h);

    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw BakeError(picture.name + ": drawing failed: " + cairo_status_to_string(cairo_surface_status(surface.get())));
    const std::vector<uint8_t> rgba = StraightRgba(surface.get());
    std::string bytes =
        PictureFile::Encode(picture.StoredWidth(), picture.StoredHeight(), rgba.data(), 19, picture.width, picture.height);
    if (bytes.empty()) throw BakeError(picture.name + ": compressing the pixels failed");
    return bytes;
}

}  // namespace mirel::bake
