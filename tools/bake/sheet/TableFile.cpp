/*
 * Turns a line-based table into JSON objects by skipping its first and last lines and parsing each
 * line between them on its own, so an error can name its line.
 */
#include "tools/bake/sheet/TableFile.h"

#include <sstream>

#include "tools/bake/common/BakeError.h"
#include "tools/bake/common/FileIo.h"

namespace mirel::bake {

std::vector<nlohmann::json> TableFile::Read(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() < 2) throw BakeError(path.string() + ": a table needs its two bracket lines");
    std::vector<nlohmann::json> rows;
    // With four lines this visits 1 and 2; a blank line among them fails to parse, as empty text
    // is not JSON.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string text = lines[i];
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
        // A comma left behind would fail the parse.
        if (!text.empty() && text.back() == ',') text.pop_back();
        try {
            rows.push_back(nlohmann::json::parse(text));
        } catch (const nlohmann::json::exception& e) {
            throw BakeError(path.string() + ": line " + std::to_string(i + 1) + ": " + e.what());
        }
        if (!rows.back().is_object())
            throw BakeError(path.string() + ": line " + std::to_string(i + 1) + ": a row must be a JSON object");
    }
    return rows;
}

}  // namespace mirel::bake
