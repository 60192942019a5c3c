#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace mirel::fuzz {

// A folder of this process for the files a target hands to a reader that opens files (tables,
// bundles, the preference store): in memory when /dev/shm is there, removed at exit.
std::filesystem::path Scratch();
// Writes the bytes as Scratch()/relative and returns the full path.
std::filesystem::path WriteScratch(const std::filesystem::path& relative, const uint8_t* data, size_t size);
// The engine quiet (no console log) and the shipped content as the resource folder.
void QuietEngine();

}  // namespace mirel::fuzz
