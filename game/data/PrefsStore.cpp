/*
 * Puts types, defaults and range checks on top of the engine's key-value preferences. Ints and
 * floats pass straight through, while bools, big integers and lists are encoded as ints or text
 * and checked when they are decoded. Text that fails to decode is not overwritten by the read, and
 * a list append refuses to touch it. The one piece of state kept here is the set of keys already
 * warned about.
 */
#include "game/data/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <charconv>

namespace mirel {
namespace {

// Handed to the engine as the default of a string read: it comes back only when the stored value
// is missing or not a string, and no list or number ever looks like it.
constexpr std::string_view kNotAString = "\x7f<not a string>";

// Accepts text only when all of it is one number that fits N: "12" passes, "12 " and "" do not.
// "3000000000" fails for a 32-bit int but passes for int64_t.
template <typename N>
bool ParseDecimal(std::string_view text, N& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// The check keeps a store that was opened earlier, perhaps from another folder, from being opened
// again.
PrefsStore::PrefsStore() {
    if (!PlayerPrefs::isOpen()) PlayerPrefs::Open(Application::dataPath());
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

int PrefsStore::GetIntIn(std::string_view key, int defaultValue, int lo, int hi) {
    // The default goes through the same bounds as a stored value, so it must lie within lo … hi
    // itself or a missing key would read as a bound.
    const int stored = PlayerPrefs::GetInt(key, defaultValue);
    if (stored >= lo && stored <= hi) return stored;
    const int bound = stored < lo ? lo : hi;
    // emplace reports true only the first time a key goes in, which limits a getter called each
    // frame to one warning. The stored value is not corrected.
    if (warnedOutOfRange_.emplace(key).second)
        Log::Warningf("PrefsStore: \"{}\" holds {}, outside {} … {}; reading it as {}", key, stored, lo, hi, bound);
    return bound;
}

void PrefsStore::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

float PrefsStore::GetFloat(std::string_view key, float defaultValue) { return PlayerPrefs::GetFloat(key, defaultValue); }

void PrefsStore::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) {
    const int asInt = defaultValue ? 1 : 0;
    // Saving the default fixes it for this player: changing the default in code later has no
    // effect once the key has been read.
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, asInt);
        return defaultValue;
    }
    // Any other number is false: a stored 2 reads as false even when the default is true.
    return PlayerPrefs::GetInt(key, asInt) == 1;
}

void PrefsStore::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetString(key, defaultValue);
        return std::string(defaultValue);
    }
    return PlayerPrefs::GetString(key, defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { PlayerPrefs::SetString(key, value); }

int64_t PrefsStore::GetBigInt(std::string_view key, std::string_view defaultValue) {
    // Unlike GetString, a missing key is not written; the default text simply takes the place of
    // the stored one.
    std::string text = PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key, kNotAString) : std::string(defaultValue);
    int64_t value = 0;
    if (ParseDecimal(text, value)) return value;
    // The marker means the value was not a string at all, which is not reported a second time
    // here. Text such as "12x", or a number too large for 64 bits, is reported and gives the
    // default.
    if (text != kNotAString) Log::Warningf("PrefsStore: \"{}\" holds \"{}\", which is not a decimal integer; using the default", key, text);
    if (!ParseDecimal(defaultValue, value)) {
        Log::Errorf("PrefsStore: the default \"{}\" of \"{}\" is not a decimal integer", defaultValue, key);
        return 0;
    }
    return value;
}

void PrefsStore::SetBigInt(std::string_view key, int64_t value) { PlayerPrefs::SetString(key, std::to_string(value)); }

// Returns true for a readable list, including empty text, and false for anything else. The raw
// text is handed back too, so that SetIntList can extend it.
bool PrefsStore::ReadIntList(std::string_view key, std::vector<int>& out, std::string& text) {
    out.clear();
    text = PlayerPrefs::GetString(key, kNotAString);
    if (text == kNotAString) return false;  // the engine has said why
    if (text.empty()) return true;
    std::string_view rest = text;
    for (;;) {
        size_t comma = rest.find(',');
        int value = 0;
        // With "3,7" the first pass takes "3" and leaves "7"; the second finds no comma, so substr
        // takes all the rest and the loop ends. "3," fails, because nothing follows its comma.
        if (!ParseDecimal(rest.substr(0, comma), value)) {
            Log::Warningf("PrefsStore: \"{}\" holds \"{}\", which is not a list of numbers joined with \",\"; reading it as empty",
                          key, text);
            // Drops the numbers already read, so a caller gets the whole list or none of it.
            out.clear();
            return false;
        }
        out.push_back(value);
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
}

std::vector<int> PrefsStore::GetIntList(std::string_view key) {
    std::vector<int> list;
    std::string text;
    // The result can be ignored, since a failed read leaves the list empty.
    if (PlayerPrefs::HasKey(key)) ReadIntList(key, list, text);
    return list;
}

void PrefsStore::SetIntList(std::string_view key, int value) {
    // A missing key has to be handled first: ReadIntList would call it unreadable and the first
    // value could not be added.
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetString(key, std::to_string(value));
        return;
    }
    std::vector<int> list;
    std::string text;
    // The parsed list serves only as a check; the new value is joined to the text itself.
    if (!ReadIntList(key, list, text)) {
        Log::Errorf("PrefsStore: {} was not added to \"{}\": its stored value is kept as it is", value, key);
        return;
    }
    // "5,7" and 9 give "5,7,9". Empty text takes the number alone, because ",9" would not read
    // back as a list.
    PlayerPrefs::SetString(key, text.empty() ? std::to_string(value) : text + "," + std::to_string(value));
}

bool PrefsStore::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

void PrefsStore::Delete(std::string_view key) { PlayerPrefs::DeleteKey(key); }

}  // namespace mirel
