/*
 * Turns the text of a table into rows for the caller. The text is cut into lines, the bracket
 * frame and the row count are checked first, and then each row is depth-checked, parsed on its own
 * and passed to addRow. A refusal from the depth check, the parser or addRow ends up as the same
 * kind of error, carrying the line in the file.
 */
#include "game/data/TableManager.h"

#include "engine/assets/ContentJson.h"
#include "engine/assets/ContentLimits.h"
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <string_view>

namespace mirel {
namespace {

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A row line without its separating comma.
std::string_view RowText(std::string_view line) {
    // The carriage return has to go first: a row ending in ",\r" would otherwise hide its comma.
    line = TrimRight(line);
    if (!line.empty() && line.back() == ',') line.remove_suffix(1);
    return line;
}

// "[json.exception.parse_error.101] parse error at line 1, column 9: ..." → "parse error at column 9: ..."
std::string Readable(const nlohmann::json::exception& e) {
    // Each row is parsed alone, so the parser's own line number is 1 whatever the row; it is cut
    // out because the error already carries the real line.
    std::string_view text = e.what();
    if (auto close = text.find("] "); text.starts_with("[json.exception.") && close != std::string_view::npos)
        text.remove_prefix(close + 2);
    std::string out(text);
    constexpr std::string_view kLineOne = "at line 1, column ";
    if (auto at = out.find(kLineOne); at != std::string::npos) out.replace(at, kLineOne.size(), "at column ");
    return out;
}

// Gives the resolved file for the message, or the resource path itself when nothing resolves.
std::string FileOf(const std::string& path) {
    std::string file = Resources::ResolveFile(path, {".txt", ".json", ""});
    return file.empty() ? path : file;
}

}  // namespace

TableLoadError TableManager::NoRows(const std::string& path) {
    return {FileOf(path), 0, "the table has no rows, and the game needs at least one"};
}

std::optional<TableLoadError> TableManager::ReadRows(const std::string& path,
                                                     const std::function<void(const nlohmann::json&)>& addRow) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return TableLoadError{path, 0, "the table resource is missing"};
    std::vector<std::string_view> lines;
    std::string_view rest = *text;
    // The lines are views into text, which must therefore outlive the row loop. An empty text
    // still yields one empty line, so front() and back() exist.
    for (size_t lf; (lf = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(lf + 1)) lines.push_back(rest.substr(0, lf));
    lines.push_back(rest);
    auto fail = [&](size_t line, std::string reason) { return TableLoadError{FileOf(path), static_cast<int>(line), std::move(reason)}; };

    // Anything else than a bracket line, the rows and a bracket line is not a table at all.
    if (TrimRight(lines.front()) != "[") return fail(1, "the first line must be the opening bracket \"[\" alone");
    // With a single line, front and back are the same "[", hence the size test.
    if (lines.size() < 2 || TrimRight(lines.back()) != "]") {
        if (lines.size() >= 3 && TrimRight(lines.back()).empty() && TrimRight(lines[lines.size() - 2]) == "]")
            return fail(lines.size() - 1, "the text ends with a line feed after the closing bracket");
        return fail(lines.size(), "the last line must be the closing bracket \"]\" alone");
    }
    const ContentLimits& limits = ContentLimits::Current();
    // At least two lines are certain here, so the subtraction cannot wrap.
    if (lines.size() - 2 > static_cast<size_t>(limits.tableRows))
        return fail(0, fmt::format("{} rows, more than the tableRows limit of {}", lines.size() - 2, limits.tableRows));

    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string_view row = RowText(lines[i]);
        std::string reason = ContentJson::CheckDepth(row, limits.jsonDepth);
        if (reason.empty()) {
            try {
                addRow(nlohmann::json::parse(row.begin(), row.end()));
                continue;
            } catch (const nlohmann::json::exception& e) {
                reason = Readable(e);
            } catch (const JsonRowError& e) {
                reason = e.what();
            }
        }
        return fail(i + 1, std::move(reason));
    }
    return std::nullopt;
}

}  // namespace mirel
