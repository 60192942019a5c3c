/*
 * Reads one JSON object into typed fields and rejects what doesn't fit. Each Read looks up its key
 * through Take, which notes the value as used; an absent key leaves the field's default, and a
 * wrong type throws with the key and the value found. Finish must come after all the Reads, as it
 * reports any key that none of them took.
 */
#include "game/data/JsonRow.h"

#include "game/data/JsonRowError.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace mirel {
namespace {

bool FitsInt(const nlohmann::json& v) {
    // Unsigned values are checked first, because a very large one would not fit int64_t.
    // 3000000000 is refused here, and 3.0 below, since it is not an integer.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

std::string Shown(const nlohmann::json& v) {
    std::string text = v.dump();
    // 37 characters plus the three dots keep the text at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

JsonRow::JsonRow(const nlohmann::json& row) : row_(row) {
    if (!row.is_object()) throw JsonRowError(fmt::format("expected one JSON object, found {}", Shown(row)));
}

const nlohmann::json* JsonRow::Take(std::string_view key) {
    auto it = row_.find(key);
    if (it == row_.end()) return nullptr;
    const nlohmann::json* value = &*it;
    if (takenCount_ < taken_.size()) taken_[takenCount_] = value;
    // Counts beyond the array's end too, so the comparison in Finish still covers rows with more
    // fields than taken_ can hold.
    ++takenCount_;
    return value;
}

void JsonRow::Fail(std::string_view key, const char* expected, const nlohmann::json& found) {
    throw JsonRowError(fmt::format("\"{}\": expected {}, found {}", key, expected, Shown(found)));
}

void JsonRow::Read(std::string_view key, int& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!FitsInt(*v)) Fail(key, "an integer", *v);
    out = static_cast<int>(v->get<int64_t>());
}

void JsonRow::Read(std::string_view key, float& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!v->is_number()) Fail(key, "a number", *v);
    out = v->get<float>();
}

void JsonRow::Read(std::string_view key, bool& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!v->is_boolean()) Fail(key, "true or false", *v);
    out = v->get<bool>();
}

void JsonRow::Read(std::string_view key, std::string& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!v->is_string()) Fail(key, "a string", *v);
    out = v->get_ref<const std::string&>();
}

void JsonRow::Read(std::string_view key, std::vector<int>& out) {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!v->is_array()) Fail(key, "a list of integers", *v);
    out.clear();
    out.reserve(v->size());
    for (const nlohmann::json& item : *v) {
        if (!FitsInt(item)) Fail(key, "a list of integers", *v);
        out.push_back(static_cast<int>(item.get<int64_t>()));
    }
}

void JsonRow::Finish() const {
    // With ID, unlock and hair taken from a row that also has "color", 3 differs from 4 and the
    // loop names "color".
    if (takenCount_ == row_.size()) return;
    for (auto it = row_.begin(); it != row_.end(); ++it) {
        const nlohmann::json* value = &*it;
        auto end = taken_.begin() + static_cast<std::ptrdiff_t>(std::min(takenCount_, taken_.size()));
        // Compares addresses, not contents, so two fields that both hold 0 stay distinct.
        if (std::find(taken_.begin(), end, value) == end)
            throw JsonRowError(fmt::format("\"{}\" is not a field of this table", it.key()));
    }
}

}  // namespace mirel
