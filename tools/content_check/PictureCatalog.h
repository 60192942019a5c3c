#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace mirel::content {

// The pictures the art manifest promises: (group, name) pairs, exact case. Pictures looked up by
// name alone (one bundle per picture) are filed under the group `kByName`.
class PictureCatalog {
public:
    static constexpr const char* kByName = "item";

    // Reads {"pictures": [{"group": G, "name": N, ...} or {"item": true, "name": N, ...}, ...]}.
    // Throws std::runtime_error naming the file and the entry when the manifest is malformed.
    static PictureCatalog FromManifest(const std::filesystem::path& manifest);

    void Add(const std::string& group, const std::string& name) { pictures_.emplace(group, name); }
    bool Has(const std::string& group, const std::string& name) const {
        return pictures_.count({group, name}) > 0;
    }

private:
    std::set<std::pair<std::string, std::string>> pictures_;
};

}  // namespace mirel::content
