/*
 * Turns float samples into the bytes of a WAV file: a 44-byte header whose sizes are worked out up
 * front from the sample count, then the samples as two little-endian bytes each.
 */
#include "tools/bake/sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirel::bake {
namespace {

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string WavWriter::Encode(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes before the conversion because a sample beyond 1 would not fit int16_t.
        // 1.0 becomes 32767 and -1.0 becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace mirel::bake
