#pragma once
#include <string>
#include <type_traits>

namespace mirel {

// Member names of the game's enums, for messages ("FrameWorkInit"). An enum opts in by
// declaring `const char* EnumMemberName(E)` next to it; anything else prints its number.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMemberName(e) } -> std::convertible_to<const char*>;
};

template <typename E>
std::string EnumToString(E e) {
    if constexpr (NamedEnum<E>) {
        if (const char* n = EnumMemberName(e)) return n;
    }
    return std::to_string(static_cast<long long>(e));
}

}  // namespace mirel
