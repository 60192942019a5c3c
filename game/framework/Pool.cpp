/*
 * Recycles copies of one template so that they need not be created and destroyed each time. Spawn
 * takes the longest-idle copy from the front of the inactive list or makes a new one; Despawn
 * appends it to the back. Setup registers the pool and preloads it, and Awake calls it only when a
 * prefab is set, so a pool given its prefab later needs Setup called then.
 */
#include "game/framework/Pool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/PoolManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(Pool);

namespace {

// Adds up the local Z angles from the node to the root; a null node gives 0, which covers copies
// without a parent.
float WorldRotation(const GameObject* node) {
    float degrees = 0;
    for (; node; node = node->parent()) degrees += node->transform().localRotationZ();
    return degrees;
}

void SetWorldRotation(GameObject* node, float degrees) {
    // Under parents turned by 30 and 15 degrees, a world angle of 90 is stored as a local 45.
    node->transform().setLocalRotationZ(degrees - WorldRotation(node->parent()));
}

}  // namespace

void Pool::Load(TemplateReader& r) {
    // A template without this key is accepted and leaves the prefab unset, whereas a path that
    // finds nothing is reported as a failure.
    if (r.Has("prefab")) {
        std::string path = r.String("prefab");
        prefab = Resources::LoadTemplate(path);
        if (!prefab) r.Fail("prefab", "no template at '" + path + "'");
    }
    preLoad = r.Int("preLoad", preLoad);
    limit = r.Bool("limit", limit);
    maxCount = r.Int("maxCount", maxCount);
}

void Pool::Awake() {
    if (prefab) Setup();
}

void Pool::Setup() {
    PoolManager::Add(this);
    PreLoad();
}

void Pool::OnDestroy() {
    active.clear();
    inactive.clear();
}

GameObject* Pool::NewCopy() {
    // The serial is taken once, from the count before the copy joins.
    const int serial = totalCount() + 1;
    GameObject* copy = prefab->Instantiate(nullptr);
    // The serial is padded to three digits, so a fourth copy named "Ball" becomes "Ball004".
    copy->setName(fmt::format("{}{:03}", copy->name(), serial));
    return copy;
}

void Pool::PreLoad() {
    if (!prefab) {
        Log::Warning("Prefab in pool empty! No Preload happening. Please check references.");
        return;
    }
    // Tops up rather than adding a full set: with preLoad 5 and a total of 2, three copies are
    // made.
    while (totalCount() < preLoad) {
        GameObject* copy = NewCopy();
        copy->transform().setPosition({0, 0, 0});
        copy->transform().setLocalRotationZ(0);
        copy->SetParent(gameObject(), true);
        copy->SetActive(false);
        inactive.emplace_back(copy);
    }
}

GameObject* Pool::Spawn(Vector3 position, float rotation) {
    GameObject* copy = nullptr;
    // A copy destroyed behind the pool's back is forgotten, never handed out.
    while (!copy && !inactive.empty()) {
        copy = inactive.front().get();
        inactive.erase(inactive.begin());
    }
    if (!copy) {
        // The limit counts active copies and is tested only when no idle one is left. Callers must
        // expect null here.
        if (limit && static_cast<int>(active.size()) >= maxCount) return nullptr;
        copy = NewCopy();
    }
    copy->transform().setPosition(position);
    SetWorldRotation(copy, rotation);
    if (copy->parent() != gameObject()) copy->SetParent(gameObject(), true);
    active.emplace_back(copy);
    // Activated last, so code that runs on activation sees the final position and the copy is
    // already listed as active.
    copy->SetActive(true);
    return copy;
}

void Pool::Despawn(GameObject* instance) {
    // Null and copies that are not active take the same warning path, so despawning twice cannot
    // list a copy as idle twice.
    auto it = instance ? std::find(active.begin(), active.end(), instance) : active.end();
    if (it == active.end()) {
        Log::Warning("Can't despawn - Instance not found: " + (instance ? instance->name() : std::string("null")) +
                     " in Pool " + gameObject()->name());
        return;
    }
    if (instance->parent() != gameObject()) instance->SetParent(gameObject(), true);
    active.erase(it);
    inactive.emplace_back(instance);
    instance->SetActive(false);
}

void Pool::Despawn(GameObject* instance, float delay) { StartCoroutine(DespawnAfterDelay({instance, delay})); }

// The item is passed by value because the routine outlives the call that started it. The wait ends
// early if the copy is destroyed or deactivated.
Routine Pool::DespawnAfterDelay(PoolTimeObject item) {
    const double deadline = Time::time() + item.time;
    while (item.instance && item.instance->activeInHierarchy() && Time::time() < deadline) co_await NextFrame();
    // Returned (and so deactivated) by someone else meanwhile: nothing left to do.
    if (item.instance && item.instance->activeInHierarchy()) Despawn(item.instance.get());
}

void Pool::DestroyUnused(bool keepPreloaded) {
    if (!keepPreloaded) {
        for (auto& copy : inactive) GameObject::Destroy(copy.get());
        inactive.clear();
        return;
    }
    // A negative preLoad counts as 0; converted directly to size_t it would become a huge number
    // and nothing would be destroyed.
    const size_t keep = static_cast<size_t>(std::max(preLoad, 0));
    for (size_t i = inactive.size(); i > keep; --i) GameObject::Destroy(inactive[i - 1].get());
    // With 8 idle copies and preLoad 5, the loop destroys indexes 7, 6 and 5 and this drops their
    // entries. Without the test, a shorter list would grow with empty handles.
    if (inactive.size() > keep) inactive.resize(keep);
}

// Works from the back of the idle list and leaves spawned copies alone. Asking for more than are
// idle logs a warning and destroys all the idle ones.
void Pool::DestroyCount(int count) {
    if (count <= 0) return;
    if (static_cast<int>(inactive.size()) >= count) {
        for (int i = 0; i < count; ++i) {
            GameObject::Destroy(inactive.back().get());
            inactive.pop_back();
        }
        return;
    }
    Log::Warning(fmt::format("Destroy Count value: {} is greater than inactive Count: {}. Destroying all available "
                             "inactive objects of type: {}. Use DestroyUnused(false) instead to achieve the same.",
                             count, inactive.size(), prefab ? prefab->name() : std::string()));
    DestroyUnused(false);
}

}  // namespace mirel
