#pragma once
#include <string>
#include <typeinfo>

namespace mirel {

// The qualified C++ name of a type ("mirel::DressUpData"), for messages and save keys.
std::string FullTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace mirel
