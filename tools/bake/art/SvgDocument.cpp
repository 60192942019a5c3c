/*
 * Loads an SVG through librsvg, draws a chosen region of it into a cairo context, and measures
 * which part of it is visible. Positions are in viewBox units, so the constructor rejects a
 * document without a usable viewBox. ContentBox calls Render on a small private surface and
 * converts the pixel bounds it finds back to those units.
 */
#include "tools/bake/art/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/common/BakeError.h"

namespace mirel::bake {

SvgDocument::SvgDocument(const std::filesystem::path& path) : path_(path) {
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle_) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw BakeError(path.string() + ": not a readable SVG: " + reason);
    }
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle_, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0) {
        // The destructor does not run when a constructor throws, so the handle is released here.
        g_object_unref(handle_);
        throw BakeError(path.string() + ": needs a viewBox (art is placed by its viewBox units)");
    }
    viewBox_ = {box.x, box.y, box.width, box.height};
}

SvgDocument::~SvgDocument() {
    if (handle_) g_object_unref(handle_);
}

void SvgDocument::Render(cairo_t* cr, const ViewRect& view, double width, double height) const {
    // The smaller ratio makes the whole view fit. A 100 × 50 view in a 200 × 200 target gets scale
    // 2, offsetX 0 and offsetY 50.
    const double scale = std::min(width / view.width, height / view.height);
    const double offsetX = (width - view.width * scale) / 2.0;
    const double offsetY = (height - view.height * scale) / 2.0;
    // librsvg places the whole document, so its viewport is shifted until the corner of the view
    // lands on the offset; it may reach beyond the target.
    RsvgRectangle viewport{offsetX + (viewBox_.x - view.x) * scale, offsetY + (viewBox_.y - view.y) * scale,
                           viewBox_.width * scale, viewBox_.height * scale};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &error)) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw BakeError(path_.string() + ": cannot be drawn: " + reason);
    }
}

ViewRect SvgDocument::ContentBox() const {
    // A coarse render is enough: the box only frames an icon, a few viewBox units do not matter.
    const double scale = 512.0 / std::max(viewBox_.width, viewBox_.height);
    const int w = std::max(1, static_cast<int>(std::ceil(viewBox_.width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(viewBox_.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    Render(cr, viewBox_, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Pixels with alpha 8 or less count as empty, so faint edges do not widen the box.
            if ((row[x] >> 24) > 8) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    cairo_surface_destroy(surface);
    // maxX is still -1 when no pixel passed the test.
    if (maxX < 0) return {};
    // Both bounds are inclusive, hence the + 1: columns 10 to 19 are ten pixels wide.
    return {viewBox_.x + minX / scale, viewBox_.y + minY / scale, (maxX - minX + 1) / scale,
            (maxY - minY + 1) / scale};
}

}  // namespace mirel::bake
