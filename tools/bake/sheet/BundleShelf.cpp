/*
 * Looks up pictures in the baked zip bundles and turns them into cairo surfaces for drawing. Item
 * and Group build the bundle path and entry name, and Load reads the entry, has ToSurface decode
 * it, and remembers the outcome. The shelf owns the surfaces it returns, so callers must not
 * destroy them or use them after the shelf is gone.
 */
#include "tools/bake/sheet/BundleShelf.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/assets/PictureFile.h"

namespace mirel::bake {
namespace {

// Bundle file names are lower case while entry names keep their case, so callers apply this to the
// bundle part only. The unsigned char parameter keeps tolower defined for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A shipped picture as a cairo surface of its layout size, its stored box in place and the rest clear.
cairo_surface_t* ToSurface(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    PictureFile::Header h;
    std::string error;
    if (!PictureFile::ReadHeader(data, bytes.size(), h, error)) return nullptr;
    std::vector<uint8_t> rgba(h.pixelBytes());
    if (!PictureFile::Decode(data, bytes.size(), h, rgba.data(), error)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, h.width, h.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo expects colours already multiplied by alpha. Adding 127 rounds to nearest: 200 at
    // alpha 128 gives (25600 + 127) / 255 = 100.
    auto premultiply = [](uint32_t c, uint32_t a) { return (c * a + 127) / 255; };
    for (int y = 0; y < h.boxH; ++y) {
        // Only the stored box has pixels in the file, so each row starts at boxX, boxY; the rest
        // keeps the clear state of a new surface.
        auto* row = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(h.boxY + y) * stride) + h.boxX;
        const uint8_t* in = rgba.data() + static_cast<size_t>(y) * h.boxW * 4;
        for (int x = 0; x < h.boxW; ++x, in += 4) {
            const uint32_t a = in[3];
            row[x] = a << 24 | premultiply(in[0], a) << 16 | premultiply(in[1], a) << 8 | premultiply(in[2], a);
        }
    }
    // Cairo must be told that the pixels were changed behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(surface);
    if (h.layoutW() == h.width && h.layoutH() == h.height) return surface;
    // Stored smaller than it lays out: the sheet places pieces at their layout size.
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, h.layoutW(), h.layoutH());
    cairo_t* cr = cairo_create(whole);
    // The scale is set before the source so that it applies to the picture: 50 stored pixels laid
    // out at 100 are drawn at factor 2.
    cairo_scale(cr, static_cast<double>(h.layoutW()) / h.width, static_cast<double>(h.layoutH()) / h.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return whole;
}

}  // namespace

BundleShelf::~BundleShelf() {
    // Failed lookups are cached as null and have nothing to release.
    for (auto& [key, surface] : cache_)
        if (surface) cairo_surface_destroy(surface);
}

cairo_surface_t* BundleShelf::Item(const std::string& name) { return Load("item/" + Lower(name) + ".bytes", name + PictureFile::kExtension); }

cairo_surface_t* BundleShelf::Group(const std::string& group, const std::string& name) {
    return Load("thumb/" + Lower(group) + ".bytes", name + PictureFile::kExtension);
}

cairo_surface_t* BundleShelf::Load(const std::string& bundle, const std::string& entry) {
    const std::string key = bundle + "|" + entry;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    cairo_surface_t* surface = nullptr;
    int error = 0;
    if (zip_t* archive = zip_open((root_ / bundle).c_str(), ZIP_RDONLY, &error)) {
        zip_stat_t stat;
        if (zip_stat(archive, entry.c_str(), 0, &stat) == 0) {
            if (zip_file_t* file = zip_fopen(archive, entry.c_str(), 0)) {
                std::string bytes(stat.size, '\0');
                // A short read leaves the surface null, just like a missing bundle or entry.
                if (zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size))
                    surface = ToSurface(bytes);
                zip_fclose(file);
            }
        }
        zip_close(archive);
    }
    // Failures are remembered too, so a missing picture costs one attempt to open its bundle.
    return cache_[key] = surface;
}

}  // namespace mirel::bake
