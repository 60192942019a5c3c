// The preference value decoder over a value edited from outside: whatever is stored under a key
// (a text, an int or a float), every typed read either decodes it or reports it and reads the
// default, and the stored value is left as it was.
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzScratch.h"
#include "game/data/PrefsStore.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace mirel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    Application::SetDataPath(fuzz::Scratch().string());
    PlayerPrefs::Open(fuzz::Scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr const char* kKey = "fuzzed";
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: PlayerPrefs::SetString(kKey, rest); break;
        case 1: {
            int value = 0;
            std::memcpy(&value, rest.data(), std::min(rest.size(), sizeof value));
            PlayerPrefs::SetInt(kKey, value);
            break;
        }
        default: {
            float value = 0;
            std::memcpy(&value, rest.data(), std::min(rest.size(), sizeof value));
            PlayerPrefs::SetFloat(kKey, value);
        }
    }
    PrefsStore& store = *PrefsStore::Instance();
    store.GetInt(kKey, 7);
    store.GetFloat(kKey, 0.5f);
    store.GetBool(kKey, true);
    store.GetBigInt(kKey, "42");
    const std::vector<int> list = store.GetIntList(kKey);
    const std::string before = PlayerPrefs::GetString(kKey, "");
    store.SetIntList(kKey, 5);
    // An append either extends a readable list by one or leaves the value alone.
    const std::vector<int> after = store.GetIntList(kKey);
    if (after.size() != list.size() + 1 && PlayerPrefs::GetString(kKey, "") != before) std::abort();
    store.GetString(kKey, "default");
    store.Delete(kKey);
    return 0;
}
