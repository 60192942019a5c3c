#pragma once

namespace mirel {

// Every singleton class of the game, so that a fresh start (a test, a new scene) can forget all
// of their instances without a list to keep up to date.
class SingletonRegistry {
public:
    // `reset` forgets one class's instance; each singleton class adds itself on first use.
    static void Add(void (*reset)());
    // Forgets every instance, the class first used last going first: a manager that goes may
    // still reach one it was built on.
    static void ResetAll();
};

}  // namespace mirel
