#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirel {

// Fills record fields from one JSON object by key name. A key the row lacks leaves the field as it
// is; a value of the wrong kind, a row that is not an object and a key no field takes (a typo in
// the content) throw JsonRowError naming the key.
class JsonRow {
public:
    explicit JsonRow(const nlohmann::json& row);

    void Read(std::string_view key, int& out);
    void Read(std::string_view key, float& out);
    void Read(std::string_view key, bool& out);
    void Read(std::string_view key, std::string& out);
    void Read(std::string_view key, std::vector<int>& out);
    // Enum fields are set by value, like ints.
    template <typename E>
        requires std::is_enum_v<E>
    void Read(std::string_view key, E& out) {
        int value = static_cast<int>(out);
        Read(key, value);
        out = static_cast<E>(value);
    }

    // Call after every field was read: rejects keys that matched none.
    void Finish() const;

private:
    const nlohmann::json* Take(std::string_view key);
    [[noreturn]] static void Fail(std::string_view key, const char* expected, const nlohmann::json& found);

    const nlohmann::json& row_;
    std::array<const nlohmann::json*, 16> taken_{};
    size_t takenCount_ = 0;
};

}  // namespace mirel
