#pragma once
#include <cairo.h>

#include <filesystem>

typedef struct _RsvgHandle RsvgHandle;

namespace mirel::bake {

struct ViewRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// One parsed SVG source. Art is drawn in the units of its viewBox, so a picture can show any part
// of it at any size: a wardrobe piece shows the whole canvas, its icon only the drawn area.
class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& path);  // throws BakeError
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const ViewRect& ViewBox() const { return viewBox_; }
    // Draws the region `view` (viewBox units) centred and uniformly scaled into (0, 0, width, height).
    void Render(cairo_t* cr, const ViewRect& view, double width, double height) const;
    // The part of the viewBox that holds visible pixels; empty when nothing is drawn.
    ViewRect ContentBox() const;

private:
    std::filesystem::path path_;
    RsvgHandle* handle_ = nullptr;
    ViewRect viewBox_;
};

}  // namespace mirel::bake
