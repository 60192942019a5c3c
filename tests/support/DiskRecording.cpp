/*
 * Records the game's mixer output to a file and reads it back as float samples. The constructor
 * points SDL at its disk driver through environment variables and reopens Audio; Play and Wait
 * hold the game to the device's frame count; Stop closes the device and decodes the file. Levels
 * are meaningful after Stop, which fills the samples.
 */
#include "tests/support/DiskRecording.h"

#include "engine/audio/Audio.h"
#include "engine/testing/TestDriver.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace mirel::testing {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void Restore(const char* name, const std::string& value) {
    // Env gives the same empty text for an unset variable, so empty means removing it again.
    if (value.empty()) unsetenv(name);
    else setenv(name, value.c_str(), 1);
}

// Milliseconds the driver waits after each buffer of 1024 frames (23 ms of sound).
constexpr const char* kBufferDelayMs = "5";

}  // namespace

DiskRecording::DiskRecording(std::filesystem::path file) : file_(std::move(file)) {
    oldDriver_ = Env("SDL_AUDIODRIVER");
    oldFile_ = Env("SDL_DISKAUDIOFILE");
    oldDelay_ = Env("SDL_DISKAUDIODELAY");
    // SDL reads the variables while audio starts up, so the old device is closed first and they
    // are set before Open.
    Audio::Close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", kBufferDelayMs, 1);
    open_ = Audio::Open();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Accepts just what Stop can decode, stereo in 16-bit or float, and checks that SDL really
    // chose the disk driver.
    if (open_ && Mix_QuerySpec(&frequency, &format, &channels) != 0 && channels == 2 &&
        (format == AUDIO_S16SYS || format == AUDIO_F32SYS) && std::strcmp(SDL_GetCurrentAudioDriver(), "disk") == 0) {
        float_ = format == AUDIO_F32SYS;
        rate_ = frequency;
    } else {
        open_ = false;
    }
}

DiskRecording::~DiskRecording() {
    Stop();
    Restore("SDL_AUDIODRIVER", oldDriver_);
    Restore("SDL_DISKAUDIOFILE", oldFile_);
    Restore("SDL_DISKAUDIODELAY", oldDelay_);
}

void DiskRecording::Play(TestDriver& driver, float seconds) {
    // Sixty game frames a second: 0.5 seconds gives 30 frames.
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
        driver.Frames(1);
        Wait(1.0 / 60.0);
    }
}

void DiskRecording::Wait(double seconds) {
    if (!open_) return;
    // The game's time starts where the device is when it is first asked to wait.
    if (!started_) due_ = Audio::stats().frames;
    started_ = true;
    // Adds to the previous target, not to the device's present position, so overshoot in one wait
    // does not build up. At 44100 Hz a game frame adds 735.
    due_ += static_cast<uint64_t>(std::llround(seconds * rate_));
    // A stalled device ends the wait after five seconds instead of hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Audio::stats().frames < due_ && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

const std::vector<float>& DiskRecording::Stop() {
    // Later calls, including the destructor's, return the samples already read.
    if (!open_) return samples_;
    open_ = false;
    // Closed before reading so that the file is complete.
    Audio::Close();
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (float_) {
        // The division drops an incomplete sample at the end of the file.
        samples_.resize(bytes.size() / sizeof(float));
        std::memcpy(samples_.data(), bytes.data(), samples_.size() * sizeof(float));
    } else {
        samples_.resize(bytes.size() / sizeof(int16_t));
        for (size_t i = 0; i < samples_.size(); ++i) {
            int16_t v;
            std::memcpy(&v, bytes.data() + i * sizeof(int16_t), sizeof v);
            // Maps -32768 to -1 and 32767 to just under 1.
            samples_[i] = static_cast<float>(v) / 32768.0f;
        }
    }
    return samples_;
}

DiskRecording::Levels DiskRecording::levels() const {
    Levels l;
    // Counts both channels: one second at 44100 Hz is 88200 samples.
    l.samples = static_cast<int64_t>(samples_.size());
    // A 16-bit card clips at 32767/32768 whichever format the mixer hands it.
    constexpr float kFull = 32767.0f / 32768.0f;
    for (float s : samples_) {
        const float a = std::abs(s);
        l.peak = std::max(l.peak, a);
        if (a >= kFull) ++l.atFullScale;
    }
    return l;
}

}  // namespace mirel::testing
