#include "engine/core/TypeRegistry.h"

#include <map>

namespace mirel {

std::vector<TypeRegistry::Entry>& TypeRegistry::List(std::type_index interface) {
    // Built on first use, so static initializers can register in any order.
    static std::map<std::type_index, std::vector<Entry>> lists;
    return lists[interface];
}

}  // namespace mirel
