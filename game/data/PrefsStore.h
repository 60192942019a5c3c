#pragma once
#include "game/framework/SingleTon.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

// Typed access to the preference store. Bools are ints (1 true, 0 false; only exactly 1 reads as
// true), int lists are decimal numbers joined with ",", big integers are decimal text.
// Reading a missing bool or string stores its default; a missing int or float stores nothing.
//
// Stored values may have been edited from outside: one that does not decode is reported (a
// warning naming the key), reads as the default and is left as it is.
class PrefsStore : public SingleTon<PrefsStore> {
public:
    // Opens the engine's store in the data folder when nobody has yet.
    PrefsStore();

    int GetInt(std::string_view key, int defaultValue);
    // An int the game counts with: a stored value outside lo … hi (edited from outside) reads as
    // the bound it passed, so no arithmetic on it can overflow. One warning per key and run.
    int GetIntIn(std::string_view key, int defaultValue, int lo, int hi);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue);
    void SetFloat(std::string_view key, float value);
    bool GetBool(std::string_view key, bool defaultValue);
    void SetBool(std::string_view key, bool value);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    void SetString(std::string_view key, std::string_view value);
    int64_t GetBigInt(std::string_view key, std::string_view defaultValue);
    void SetBigInt(std::string_view key, int64_t value);
    // Empty when the key is missing or its text is not such a list.
    std::vector<int> GetIntList(std::string_view key);
    // Appends value to the stored list (duplicates too); refused when the stored text is not a list.
    void SetIntList(std::string_view key, int value);
    bool HasKey(std::string_view key);
    void Delete(std::string_view key);

private:
    std::set<std::string, std::less<>> warnedOutOfRange_;
    bool ReadIntList(std::string_view key, std::vector<int>& out, std::string& text);
};

}  // namespace mirel
