#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <typeinfo>

namespace mirel {

// dynamic_cast for the walks that visit every node each frame. A failed dynamic_cast compares
// type names string by string; this asks it once per concrete class and remembers the answer in
// a small table keyed by the class's type_info (a clash only costs asking again). T must be a
// Component subclass reached without virtual inheritance.
template <typename T>
T* ComponentCast(Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    static Slot slots[64];
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(c) != nullptr};
    return slot.is ? static_cast<T*>(c) : nullptr;
}

}  // namespace mirel
