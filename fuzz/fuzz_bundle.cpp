// A picture bundle from any bytes: it opens or not, and every picture in it decodes, is refused
// or is unreadable, within the content limits.
#include "engine/assets/Bundle.h"
#include "fuzz/FuzzScratch.h"

using namespace mirel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::WriteScratch("fuzz.bytes", data, size);
    auto bundle = Bundle::Open(file.string());
    if (!bundle) return 0;
    for (const std::string& name : bundle->AssetNames()) bundle->LoadTexture(name);
    return 0;
}
