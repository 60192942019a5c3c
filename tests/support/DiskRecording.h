#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirel {
class TestDriver;
}

namespace mirel::testing {

// The real mixer on SDL's disk audio driver: what would go to the sound card is written to a file,
// and Stop reads it back. The driver runs a few times faster than real time; Play steps the game's
// fixed clock in step with it, so a sound the game starts at some moment of the game lands at that
// moment of the recording (to a device buffer).
class DiskRecording {
public:
    // Levels of the recording, as a fraction of full scale.
    struct Levels {
        float peak = 0;
        int64_t atFullScale = 0;  // samples that reached full scale (clipped on a 16-bit card)
        int64_t samples = 0;
    };

    explicit DiskRecording(std::filesystem::path file);
    ~DiskRecording();
    DiskRecording(const DiskRecording&) = delete;
    DiskRecording& operator=(const DiskRecording&) = delete;

    bool open() const { return open_; }
    // Game frames for `seconds` of game time, each let through once the device has played it.
    void Play(TestDriver& driver, float seconds);
    // Waits until the device has played `seconds` more.
    void Wait(double seconds);
    // Closes the device and reads the file: interleaved stereo, -1..1.
    const std::vector<float>& Stop();
    Levels levels() const;
    int rate() const { return rate_; }

private:
    std::filesystem::path file_;
    std::string oldDriver_, oldFile_, oldDelay_;
    bool open_ = false;
    bool float_ = false;
    int rate_ = 0;
    bool started_ = false;
    uint64_t due_ = 0;  // device frames the game has reached
    std::vector<float> samples_;
};

}  // namespace mirel::testing
