/*
 * Collects reset functions and runs them in the order added; the function-local list exists before
 * its first use.
 */
#include "game/framework/MonoSingleton.h"

namespace mirel {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> r;
    return r;
}
}  // namespace

void MonoSingletonRegistry::Add(void (*reset)()) { Resets().push_back(reset); }

void MonoSingletonRegistry::ResetAll() {
    for (auto r : Resets()) r();
}

}  // namespace mirel
