#pragma once
#include "engine/core/TypeName.h"

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>

namespace mirel {

// A handler: a call bound to a target object and one of its member functions (or a free
// function). Two callbacks are equal when target and function are the same, so a callback built
// anew for the same object and method removes the one added earlier.
template <typename... Args>
class Callback {
public:
    template <typename T>
    Callback(T* target, void (T::*method)(Args...))
        : target_(target), call_([target, method](Args... a) { (target->*method)(a...); }) {
        static_assert(sizeof(method) <= sizeof(id_));
        std::memcpy(id_, &method, sizeof(method));
    }
    Callback(void (*function)(Args...)) : target_(nullptr), call_(function) {
        std::memcpy(id_, &function, sizeof(function));
    }
    // Any callable; identity is the owner and a tag the caller chooses.
    template <typename F>
    static Callback Bind(const void* owner, const void* tag, F&& f) {
        Callback c;
        c.target_ = owner;
        std::memcpy(c.id_, &tag, sizeof(tag));
        c.call_ = std::forward<F>(f);
        return c;
    }

    void operator()(Args... args) const { call_(args...); }
    bool operator==(const Callback& o) const { return target_ == o.target_ && std::memcmp(id_, o.id_, sizeof(id_)) == 0; }

    // The signature: one identity per argument list, and its printable name.
    static const void* Signature() {
        static const char tag = 0;
        return &tag;
    }
    static std::string SignatureName() {
        std::string name = "Callback<";
        bool first = true;
        ((name += (first ? "" : ", ") + DemangledName(typeid(Args)), first = false), ...);
        return name + ">";
    }

private:
    Callback() = default;
    const void* target_ = nullptr;
    alignas(void*) unsigned char id_[2 * sizeof(void*)] = {};
    std::function<void(Args...)> call_;
};

}  // namespace mirel
