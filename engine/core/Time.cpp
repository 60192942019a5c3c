/*
 * Advances the clocks once a frame; time scale 0 stops scaled time while real time and the frame
 * count go on.
 */
#include "engine/core/Time.h"

namespace mirel {

void Time::BeginFrame(float realDt) {
    unscaledDelta_ = realDt;
    delta_ = realDt * timeScale_;
    time_ += delta_;
    unscaledTime_ += realDt;
    realtime_ += realDt;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = realtime_ = 0;
    frameCount_ = 0;
}

}  // namespace mirel
