// Templates and animation clips from any text: each is read or refused with an AssetError.
#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Template.h"
#include "fuzz/FuzzScratch.h"

#include <string>

using namespace mirel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Template::Parse(text, "fuzz.json");
    } catch (const AssetError&) {
    }
    try {
        AnimationClip::Parse(text, "fuzz.json");
    } catch (const AssetError&) {
    }
    return 0;
}
