#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>

namespace mirel::bake {

// Pictures read back from the baked bundles, by the same names the game uses.
class BundleShelf {
public:
    explicit BundleShelf(std::filesystem::path streamingAssets) : root_(std::move(streamingAssets)) {}
    ~BundleShelf();
    BundleShelf(const BundleShelf&) = delete;
    BundleShelf& operator=(const BundleShelf&) = delete;

    // The picture by name alone (item/<name>.bytes), or nullptr when it is missing.
    cairo_surface_t* Item(const std::string& name);
    // The picture `name` of the group (thumb/<group>.bytes), or nullptr when it is missing.
    cairo_surface_t* Group(const std::string& group, const std::string& name);

private:
    cairo_surface_t* Load(const std::string& bundle, const std::string& entry);

    std::filesystem::path root_;
    std::map<std::string, cairo_surface_t*> cache_;
};

}  // namespace mirel::bake
