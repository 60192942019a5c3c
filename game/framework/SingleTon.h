#pragma once
#include "game/framework/SingletonRegistry.h"

#include <memory>

namespace mirel {

// A plain manager object created on first use. Setting null makes the next read create a fresh one.
template <typename T>
class SingleTon {
public:
    static T* Instance() {
        if (!instance()) instance() = std::make_unique<T>();
        return instance().get();
    }
    static void SetInstance(std::unique_ptr<T> value) { instance() = std::move(value); }
    static bool HasInstance() { return instance() != nullptr; }

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> i;
        static const bool registered = (SingletonRegistry::Add([] { instance().reset(); }), true);
        (void)registered;
        return i;
    }
};

}  // namespace mirel
