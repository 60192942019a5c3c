#pragma once

namespace mirel {

class Component;
class GameObject;

// The component that hosts the game's long routines for the whole run: the start-up component
// registers itself here, so that the layers below the start-up code never name it.
class RoutineHost {
public:
    // Null before the start-up component wakes and after it is destroyed.
    static Component* Get() { return host_; }
    static GameObject* Object();
    static void Set(Component* host) { host_ = host; }
    // Forgets the host only if it is still the one registered (a reload builds a new one first).
    static void Clear(const Component* host) {
        if (host_ == host) host_ = nullptr;
    }

private:
    static inline Component* host_ = nullptr;
};

}  // namespace mirel
