#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace mirel::bake {

// Whole-file reads and writes for the bake tools; failures throw BakeError naming the path.
std::string ReadFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so an interrupted bake never leaves half a file.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace mirel::bake
