#pragma once
#include <filesystem>

namespace mirel::testing {

// A 16-bit mono WAV of `seconds` of a quiet sine (the baker's encoder), its folder made first.
void WriteWav(const std::filesystem::path& path, float seconds, int rate = 22050);

}  // namespace mirel::testing
