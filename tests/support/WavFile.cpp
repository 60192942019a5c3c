/*
 * Writes test sounds: one overload makes a sine and hands it to the other, which encodes and saves
 * it.
 */
#include "tests/support/WavFile.h"

#include "tools/bake/sound/WavWriter.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace mirel::testing {

void WriteWav(const std::filesystem::path& path, float seconds, int rate) {
    // Rounded to whole samples: 0.5 seconds at 22050 is 11025.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * static_cast<float>(rate))));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.09f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    WriteWav(path, samples, rate);
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
    // A bare file name has an empty parent, which is no folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bake::WavWriter::Encode(samples, rate);
}

}  // namespace mirel::testing
