#include "engine/anim/AnimationEvents.h"

#include "engine/core/GameObject.h"

#include <map>
#include <typeindex>
#include <vector>

namespace mirel {
namespace {

struct Entry {
    std::type_index type;
    AnimationEvents::Invoker invoke;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

}  // namespace

void AnimationEvents::Add(const std::string& function, const std::type_info& type, Invoker invoker) {
    auto& entries = Table()[function];
    for (Entry& e : entries)
        if (e.type == std::type_index(type)) {
            e.invoke = std::move(invoker);
            return;
        }
    entries.push_back({std::type_index(type), std::move(invoker)});
}

bool AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    auto it = Table().find(event.function);
    if (it == Table().end()) return false;
    // A method may add or remove components: walk a copy.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    bool received = false;
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // One call per component, even when both it and a base class registered the name.
        for (const Entry& e : it->second)
            if (e.invoke(*c, event)) {
                received = true;
                break;
            }
    }
    return received;
}

}  // namespace mirel
