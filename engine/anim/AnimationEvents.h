#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/TypeRegistry.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace mirel {

class Component;
class GameObject;

// The methods a clip's events may call, by name. A component class announces its methods once,
// in its .cpp:
//   MIREL_ANIMATION_EVENT(AniEvent, PlayDressBGM);
// or in code: AnimationEvents::Register<AniEvent>("PlayDressBGM", &AniEvent::PlayDressBGM).
// A method takes nothing, or one of the event's parameters: const std::string&, int, float or
// the whole const AnimationEvent&. Subclasses answer to their bases' methods.
class AnimationEvents {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    template <typename T>
    static void Register(const std::string& function, void (T::*method)()) {
        Add(function, typeid(T), Bind<T>([method](T& t, const AnimationEvent&) { (t.*method)(); }));
    }
    template <typename T>
    static void Register(const std::string& function, void (T::*method)(const std::string&)) {
        Add(function, typeid(T), Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); }));
    }
    template <typename T>
    static void Register(const std::string& function, void (T::*method)(int)) {
        Add(function, typeid(T), Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); }));
    }
    template <typename T>
    static void Register(const std::string& function, void (T::*method)(float)) {
        Add(function, typeid(T), Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); }));
    }
    template <typename T>
    static void Register(const std::string& function, void (T::*method)(const AnimationEvent&)) {
        Add(function, typeid(T), Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e); }));
    }

    // Calls the event's method on every enabled component of target that has it; false when
    // none has.
    static bool Send(GameObject& target, const AnimationEvent& event);

private:
    template <typename T, typename Fn>
    static Invoker Bind(Fn fn) {
        return [fn](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            fn(*t, e);
            return true;
        };
    }
    static void Add(const std::string& function, const std::type_info& type, Invoker invoker);
};

#define MIREL_ANIMATION_EVENT(Type, Method)                                                        \
    static const bool MIREL_CONCAT(mirel_animation_event_, __LINE__) = [] {                       \
        ::mirel::AnimationEvents::Register<Type>(#Method, &Type::Method);                         \
        return true;                                                                               \
    }()

}  // namespace mirel
