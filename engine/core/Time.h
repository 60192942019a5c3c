#pragma once
#include <cstdint>

namespace mirel {

// Game clocks. The frame loop (or a test) advances them with the real time of each frame; in
// headless runs that is exactly 1/60 s, so a run is repeatable and never sleeps.
class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Starts the next frame: real dt is the time the previous frame took.
    static void BeginFrame(float realDt);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    static inline int64_t frameCount_ = 0;
};

}  // namespace mirel
