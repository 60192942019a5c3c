/*
 * Holds one lazily built T per type and gives SingletonRegistry a function that drops it, after
 * which the next GetInstance call builds another.
 */
#pragma once
#include "game/framework/SingletonRegistry.h"

#include <memory>
#include <mutex>

namespace mirel {

// A plain object whose first creation is locked.
template <typename T>
class SingletonBase {
public:
    static T* GetInstance() {
        if (!instance()) {
            std::lock_guard lock(syslock());
            if (!instance()) instance() = std::make_unique<T>();
        }
        return instance().get();
    }

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> i;
        // A static's initializer runs once, so T registers a single reset.
        static const bool registered = (SingletonRegistry::Add([] { instance().reset(); }), true);
        (void)registered;
        return i;
    }
    static std::mutex& syslock() {
        static std::mutex m;
        return m;
    }
};

}  // namespace mirel
