/*
 * Reads the art manifest into a set of (group, name) pairs that later lookups query. Unlike the
 * table loader, it stops at the first malformed entry by throwing, so a caller never gets a
 * half-filled catalog.
 */
#include "tools/content_check/PictureCatalog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace mirel::content {

PictureCatalog PictureCatalog::FromManifest(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) throw std::runtime_error(manifest.string() + ": cannot open the art manifest");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(manifest.string() + ": not valid JSON");
    // Calling find before the is_object test is fine: on a value that is not an object it returns
    // end().
    const auto pictures = doc.find("pictures");
    if (!doc.is_object() || pictures == doc.end() || !pictures->is_array())
        throw std::runtime_error(manifest.string() + ": expected an object with a \"pictures\" list");

    PictureCatalog catalog;
    for (size_t i = 0; i < pictures->size(); ++i) {
        const auto& entry = (*pictures)[i];
        // The position counts from 0, so "picture 2" is the third entry.
        const auto where = manifest.string() + ": picture " + std::to_string(i);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw std::runtime_error(where + ": needs a string \"name\"");
        const std::string name = entry["name"].get<std::string>();
        // A true "item" takes precedence, and any "group" on the same entry is then ignored.
        // Repeated pairs collapse in the set without an error.
        if (entry.value("item", false)) {
            catalog.Add(kByName, name);
        } else if (entry.contains("group") && entry["group"].is_string()) {
            catalog.Add(entry["group"].get<std::string>(), name);
        } else {
            throw std::runtime_error(where + " (\"" + name + "\"): needs a string \"group\" or \"item\": true");
        }
    }
    return catalog;
}

}  // namespace mirel::content
