#pragma once
#include "game/data/TypeName.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace mirel {

// The type tag a save file stores beside each value, so that a value is only ever read back as
// the type it was written as.
template <typename T>
struct IsSaveList : std::false_type {};
template <typename T>
struct IsSaveList<std::vector<T>> : std::true_type {};

template <typename T>
std::string SaveTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (IsSaveList<T>::value) return "list<" + SaveTypeName<typename T::value_type>() + ">";
    else return FullTypeName<T>();
}

}  // namespace mirel
