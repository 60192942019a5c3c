/*
 * Makes type names readable, falling back to the raw name if demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mirel {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    if (s.rfind("mirel::", 0) == 0) s = s.substr(7);
    if (s.find("std::__cxx11::basic_string") == 0) s = "string";
    return s;
}

}  // namespace mirel
