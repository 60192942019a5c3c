#pragma once
#include "engine/audio/AudioOutput.h"

namespace mirel {

// The sound device. Open starts SDL_mixer on the system's device; without one (none present, or
// SDL_AUDIODRIVER=dummy in headless runs) the mixer runs on SDL's silent driver, so clips still
// load and every source keeps the same state and timing as with sound. Until Open, and after
// Close, the silent output stands in and clips cannot be loaded.
class Audio {
public:
    static bool Open();
    static void Close();
    static bool isOpen();
    static bool isAudible();  // open on a real device
    static AudioOutput& Output();
    static int voicesPlaying() { return Output().VoicesPlaying(); }
    static MixStats stats() { return Output().Stats(); }
};

}  // namespace mirel
