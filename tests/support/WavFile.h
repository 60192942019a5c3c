#pragma once
#include <filesystem>
#include <vector>

namespace mirel::testing {

// A 16-bit mono WAV of `seconds` of a quiet sine (the baker's encoder), its folder made first.
void WriteWav(const std::filesystem::path& path, float seconds, int rate = 22050);
// A 16-bit mono WAV of exactly these samples (-1..1).
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate);

}  // namespace mirel::testing
