#include "tools/bake/art/PicturePainter.h"

#include <cairo.h>

#include <memory>

#include "tools/bake/art/SvgDocument.h"
#include "tools/bake/common/BakeError.h"

namespace mirel::bake {
namespace {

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

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::string PicturePainter::RenderPng(const PictureSpec& picture) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    const double w = picture.width, h = picture.height;

    if (!picture.card.empty()) {
        SvgDocument card(picture.card);
        card.Render(cr.get(), card.ViewBox(), w, h);
    }
    SvgDocument source(picture.source);
    ViewRect view = source.ViewBox();
    if (picture.fitContent) {
        ViewRect box = source.ContentBox();
        if (!box.Empty()) view = FitView(box, picture.pad, w, h);
    } else if (picture.pad > 0) {
        view = FitView(view, picture.pad, w, h);
    }
    for (const auto& path : picture.under) SvgDocument(path).Render(cr.get(), view, w, h);
    source.Render(cr.get(), view, w, h);

    cairo_surface_flush(surface.get());
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw BakeError(picture.name + ": PNG encoding failed");
    return png;
}

}  // namespace mirel::bake
