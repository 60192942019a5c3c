#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace mirel::bake {

// Reads a game table in its line format: a bracket line, one JSON object per line (with an
// optional trailing comma), a closing bracket line.
class TableFile {
public:
    static std::vector<nlohmann::json> Read(const std::filesystem::path& path);  // throws BakeError with the line
};

}  // namespace mirel::bake
