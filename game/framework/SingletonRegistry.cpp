#include "game/framework/SingletonRegistry.h"

#include <vector>

namespace mirel {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> r;
    return r;
}
}  // namespace

void SingletonRegistry::Add(void (*reset)()) { Resets().push_back(reset); }

void SingletonRegistry::ResetAll() {
    // A destructor may use a singleton not used before, which then adds itself: work on a copy.
    const std::vector<void (*)()> resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace mirel
