/*
 * Holds one output pair for the whole process and hands out the mixer between a successful Open
 * and Close, the silent output otherwise, so callers need no check of their own.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentOutput.h"
#include "engine/audio/sdl/MixerOutput.h"
#include "engine/core/Log.h"

namespace mirel {
namespace {

struct Device {
    std::unique_ptr<MixerOutput> mixer;
    SilentOutput silent;
};

// Never destroyed: sources that outlive main (in static scenes) still reach an output as they go.
Device& TheDevice() {
    static Device* device = new Device();
    return *device;
}

}  // namespace

bool Audio::Open() {
    Device& d = TheDevice();
    // A repeated Open keeps the running mixer; replacing it would destroy it, and its destructor
    // halts every channel.
    if (d.mixer) return true;
    std::string error;
    d.mixer = MixerOutput::Open(error);
    if (!d.mixer) Log::Errorf("Audio: cannot open the mixer ({}); sound is off and clips cannot be loaded", error);
    return d.mixer != nullptr;
}

void Audio::Close() { TheDevice().mixer.reset(); }

bool Audio::isOpen() { return TheDevice().mixer != nullptr; }

bool Audio::isAudible() { return isOpen() && TheDevice().mixer->audible(); }

AudioOutput& Audio::Output() {
    Device& d = TheDevice();
    if (d.mixer) return *d.mixer;
    return d.silent;
}

}  // namespace mirel
