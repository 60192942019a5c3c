#include "game/data/TableManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <string_view>

namespace mirel {
namespace {

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A row line without its separating comma.
std::string_view RowText(std::string_view line) {
    line = TrimRight(line);
    if (!line.empty() && line.back() == ',') line.remove_suffix(1);
    return line;
}

// "[json.exception.parse_error.101] parse error at line 1, column 9: ..." → "parse error at column 9: ..."
std::string Readable(const nlohmann::json::exception& e) {
    std::string_view text = e.what();
    if (auto close = text.find("] "); text.starts_with("[json.exception.") && close != std::string_view::npos)
        text.remove_prefix(close + 2);
    std::string out(text);
    constexpr std::string_view kLineOne = "at line 1, column ";
    if (auto at = out.find(kLineOne); at != std::string::npos) out.replace(at, kLineOne.size(), "at column ");
    return out;
}

std::string FileOf(const std::string& path) {
    std::string file = Resources::ResolveFile(path, {".txt", ".json", ""});
    return file.empty() ? path : file;
}

}  // namespace

std::optional<TableLoadError> TableManager::ReadRows(const std::string& path,
                                                     const std::function<void(const nlohmann::json&)>& addRow) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        TableLoadError e{path, 0, "the table resource is missing"};
        Log::Error(e.message());
        return e;
    }
    std::vector<std::string_view> lines;
    std::string_view rest = *text;
    for (size_t lf; (lf = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(lf + 1)) lines.push_back(rest.substr(0, lf));
    lines.push_back(rest);

    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string_view row = RowText(lines[i]);
        std::string reason;
        try {
            addRow(nlohmann::json::parse(row.begin(), row.end()));
            continue;
        } catch (const nlohmann::json::exception& e) {
            reason = Readable(e);
        } catch (const JsonRowError& e) {
            reason = e.what();
        }
        if (i + 2 == lines.size() && TrimRight(lines.back()).empty())
            reason = "the text ends with a line feed after the closing bracket (" + reason + ")";
        TableLoadError e{FileOf(path), static_cast<int>(i + 1), std::move(reason)};
        Log::Error(e.message());
        return e;
    }
    return std::nullopt;
}

}  // namespace mirel
