#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace mirel {

// The one way shipped JSON is read. The nesting is measured by a flat scan before anything is
// parsed, so a file nested thousands deep is refused instead of exhausting the stack of whatever
// walks the tree afterwards.
class ContentJson {
public:
    // Throws AssetError naming the file when the text is nested deeper than the jsonDepth limit
    // or is not valid JSON.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    // A discarded value (is_discarded()) instead of an exception; reason says why.
    static nlohmann::json TryParse(std::string_view text, std::string* reason = nullptr);
    // "" when the text nests no deeper than the limit, else the reason. Strings are skipped.
    static std::string CheckDepth(std::string_view text, int limit);
};

}  // namespace mirel
