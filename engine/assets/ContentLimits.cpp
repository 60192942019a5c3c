/*
 * Holds the one set of limits the content readers consult and lets the content override it. Load
 * fills a fresh set of defaults and installs it only after every key has passed, so a throw leaves
 * the earlier limits in force. The limits file itself is parsed under those earlier limits.
 */
#include "engine/assets/ContentLimits.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <limits>

namespace mirel {

ContentLimits& ContentLimits::Current() {
    static ContentLimits limits;
    return limits;
}

void ContentLimits::Load() {
    constexpr const char* kPath = "Config/Limits";
    ContentLimits limits;
    auto text = Resources::LoadText(kPath);
    if (text) {
        const std::string file = Resources::ResolveFile(kPath, {".json"});
        nlohmann::json j = ContentJson::Parse(*text, file);
        if (!j.is_object()) throw AssetError(file + ": expected an object of limits");
        for (auto& item : j.items()) {
            const std::string& key = item.key();
            const nlohmann::json& value = item.value();
            // The upper bound follows the field's type: 3000000000 is refused for pictureSide, an
            // int, but accepted for pictureBytes. 1.5, 0 and "64" are refused for both.
            auto read = [&](auto& out) {
                using T = std::remove_reference_t<decltype(out)>;
                if (!value.is_number_integer() || value.template get<int64_t>() <= 0 ||
                    value.template get<int64_t>() > std::numeric_limits<T>::max())
                    throw AssetError(fmt::format("{}: {}: expected a positive integer", file, key));
                out = static_cast<T>(value.template get<int64_t>());
            };
            if (key == "jsonDepth") read(limits.jsonDepth);
            else if (key == "pictureSide") read(limits.pictureSide);
            else if (key == "pictureBytes") read(limits.pictureBytes);
            else if (key == "bundleEntryBytes") read(limits.bundleEntryBytes);
            else if (key == "tableRows") read(limits.tableRows);
            else throw AssetError(fmt::format("{}: {}: unknown limit", file, key));
        }
    }
    Current() = limits;
}

std::string ContentLimits::CheckPicture(int64_t width, int64_t height) const {
    if (width > pictureSide || height > pictureSide)
        return fmt::format("{}×{} pixels is larger than the pictureSide limit of {}", width, height, pictureSide);
    // Both sides can pass and the total still fail: by default 4096×4096 needs exactly the
    // 67108864 bytes allowed, while 8192×8192 needs four times that.
    if (width * height * 4 > pictureBytes)
        return fmt::format("{}×{} pixels decode to {} bytes, more than the pictureBytes limit of {}", width, height,
                           width * height * 4, pictureBytes);
    return {};
}

}  // namespace mirel
