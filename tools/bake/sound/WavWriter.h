#pragma once
#include <string>
#include <vector>

namespace mirel::bake {

// 16-bit PCM mono WAV, the plainest format the audio layer reads.
class WavWriter {
public:
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace mirel::bake
