/*
 * Reads JSON text in two steps: a flat scan checks the nesting limit, and only text that passes
 * reaches the nlohmann parser. TryParse reports either failure as a discarded value, and Parse
 * turns that into an AssetError.
 */
#include "engine/assets/ContentJson.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentLimits.h"

#include <fmt/format.h>

namespace mirel {

// With limit 2, "[[1]]" passes and "[[[" is refused at its third bracket. Bracket kinds are not
// matched and stray closers are ignored, since the parser rejects such text later.
std::string ContentJson::CheckDepth(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string.
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return fmt::format("nested deeper than {} levels (the jsonDepth limit)", limit);
        } else if ((ch == ']' || ch == '}') && depth > 0) {
            --depth;
        }
    }
    return {};
}

nlohmann::json ContentJson::TryParse(std::string_view text, std::string* reason) {
    std::string why = CheckDepth(text, ContentLimits::Current().jsonDepth);
    if (why.empty()) {
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            // Not only syntax: a number too large for any type is an out_of_range error.
            why = std::string("not valid JSON: ") + e.what();
        }
    }
    if (reason) *reason = std::move(why);
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& file) {
    std::string why;
    nlohmann::json j = TryParse(text, &why);
    if (j.is_discarded()) throw AssetError(file + ": " + why);
    return j;
}

}  // namespace mirel
