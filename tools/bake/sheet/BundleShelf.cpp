#include "tools/bake/sheet/BundleShelf.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

namespace mirel::bake {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Reader {
    const std::string* bytes;
    size_t at;
};

cairo_status_t ReadChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->bytes->data() + r->at, length, data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

BundleShelf::~BundleShelf() {
    for (auto& [key, surface] : cache_)
        if (surface) cairo_surface_destroy(surface);
}

cairo_surface_t* BundleShelf::Item(const std::string& name) { return Load("item/" + Lower(name) + ".bytes", name + ".png"); }

cairo_surface_t* BundleShelf::Group(const std::string& group, const std::string& name) {
    return Load("thumb/" + Lower(group) + ".bytes", name + ".png");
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
                if (zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size)) {
                    Reader reader{&bytes, 0};
                    surface = cairo_image_surface_create_from_png_stream(ReadChunk, &reader);
                    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
                        cairo_surface_destroy(surface);
                        surface = nullptr;
                    }
                }
                zip_fclose(file);
            }
        }
        zip_close(archive);
    }
    return cache_[key] = surface;
}

}  // namespace mirel::bake
