#pragma once
#include <string>
#include <typeinfo>

namespace mirel {

// A type's name as a reader writes it ("Image", "map<int, string>"), without the namespace.
std::string DemangledName(const std::type_info& type);

}  // namespace mirel
