/*
 * Keeps one process-wide list of pools and routes requests to the right one. A spawn goes from the
 * template to its key to the pool, which is created on a miss; a despawn goes the other way and
 * searches the pools' active lists for the instance. The list holds Ref handles that turn null
 * once a pool object is destroyed elsewhere, so every walk tests the handle before using it.
 */
#include "game/framework/PoolManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/Utility.h"
#include "game/framework/Pool.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(PoolManager);

namespace {

// A template without a path is known by "@" and its address. The pool shares ownership of its
// template, so that address cannot pass to another template while the pool lives.
std::string KeyOf(const Template& t) {
    return t.path().empty() ? fmt::format("@{}", static_cast<const void*>(&t)) : t.path();
}

// An entry whose pool object was destroyed by other means is dropped: the template then gets a
// fresh pool on its next use.
void DropStale() {
    std::erase_if(PoolManager::pools(), [](const PoolManager::Entry& e) { return !e.pool; });
}

}  // namespace

std::vector<PoolManager::Entry>& PoolManager::pools() {
    // Built on the first call, so the list exists for any caller, however early it runs.
    static std::vector<Entry> registry;
    return registry;
}

void PoolManager::OnDestroy() { pools().clear(); }

Pool* PoolManager::Find(const Template& prefab) {
    const std::string key = KeyOf(prefab);
    for (auto& e : pools())
        if (e.key == key) {
            if (e.pool) return e.pool.get();
            // This erases from the vector being walked, which invalidates the loop's iterators, so
            // the function must return right after it.
            DropStale();
            return nullptr;
        }
    return nullptr;
}

void PoolManager::Add(Pool* pool) {
    if (!pool->prefab) {
        Log::Error("Prefab of pool: " + pool->gameObject()->name() + " is empty! Can't add pool to Pools Dictionary.");
        return;
    }
    // Find also drops a dead entry under the same key, so a new pool can take the place of one
    // that was destroyed.
    if (Find(*pool->prefab)) {
        Log::Error("Pool with prefab " + pool->prefab->name() + " has already been added to Pools Dictionary.");
        return;
    }
    pools().push_back({KeyOf(*pool->prefab), pool});
}

Pool* PoolManager::CreatePool(std::shared_ptr<Template> prefab, int preLoad, bool limit, int maxCount) {
    if (!prefab) {
        Log::Error("PoolManager: no template to create a pool for");
        return nullptr;
    }
    if (Find(*prefab)) {
        Log::Error("Pool Manager already contains Pool for prefab: " + prefab->name());
        return nullptr;
    }
    GameObject* holder = GameObject::Create("Pool " + prefab->name());
    Pool* pool = holder->AddComponent<Pool>();
    pool->prefab = std::move(prefab);
    pool->limit = limit;
    pool->preLoad = preLoad;
    pool->maxCount = maxCount;
    // Setup registers the pool under its template and preloads, so the four fields above must be
    // filled in first.
    pool->Setup();
    return pool;
}

GameObject* PoolManager::Spawn(const std::shared_ptr<Template>& prefab, Vector3 position, float rotation) {
    Pool* pool = prefab ? Find(*prefab) : nullptr;
    // The pool made here has no preloaded copies and no bound. A null template also gets here:
    // CreatePool logs it and returns null, and so does Spawn.
    if (!pool) pool = CreatePool(prefab, 0, false, 0);
    return pool ? pool->Spawn(position, rotation) : nullptr;
}

void PoolManager::Despawn(GameObject* instance, float delay) {
    Pool* pool = GetPool(instance);
    if (!pool) return;
    if (delay > 0) pool->Despawn(instance, delay);
    else pool->Despawn(instance);
}

// A linear search, so the cost grows with the number of copies out. A null instance, or one in no
// active list, ends in the debug message and null, which Despawn takes as nothing to do.
Pool* PoolManager::GetPool(GameObject* instance) {
    if (instance)
        for (auto& e : pools())
            if (Pool* p = e.pool.get(); p && std::find(p->active.begin(), p->active.end(), instance) != p->active.end())
                return p;
    Utility::DebugLog("PoolManager couldn't find Pool for instance: " + (instance ? instance->name() : std::string()),
                      false);
    return nullptr;
}

Pool* PoolManager::GetPool2(const Template& prefab) {
    Pool* pool = Find(prefab);
    if (!pool) Utility::DebugLog("PoolManager couldn't find Pool for prefab to deactivate: " + prefab.name(), false);
    return pool;
}

void PoolManager::DeactivatePoolOfFile(const std::string& file) {
    if (file.empty()) return;
    for (auto& e : pools())
        if (e.key == file && e.pool) {
            Deactivate(*e.pool);
            return;
        }
}

void PoolManager::DeactivatePool(const Template& prefab) {
    Pool* pool = GetPool2(prefab);
    if (pool) Deactivate(*pool);
}

void PoolManager::Deactivate(Pool& pool) {
    // Works on a copy because Despawn changes pool.active during the loop. With A, B and C handed
    // out in that order, C goes back first and A last.
    const std::vector<Ref<GameObject>> out = pool.active;
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (GameObject* copy = it->get()) pool.Despawn(copy);
    // Copies destroyed while they were out were skipped above, so their null handles are still in
    // the list and are removed here.
    std::erase_if(pool.active, [](const Ref<GameObject>& r) { return !r; });
}

void PoolManager::DestroyAllInactive(bool keepPreloaded) {
    for (auto& e : pools())
        if (Pool* p = e.pool.get()) p->DestroyUnused(keepPreloaded);
}

void PoolManager::DestroyPool(const Template& prefab) {
    Pool* pool = Find(prefab);
    if (!pool) {
        Log::Error("PoolManager couldn't find Pool for prefab to destroy: " + prefab.name());
        return;
    }
    GameObject::Destroy(pool->gameObject());
    std::erase_if(pools(), [pool](const Entry& e) { return e.pool.get() == pool; });
}

void PoolManager::DestroyAllPools() {
    // Taken out of the registry first, so it is never changed while it is walked.
    std::vector<Entry> all = std::move(pools());
    pools().clear();
    for (auto& e : all)
        if (Pool* p = e.pool.get()) GameObject::Destroy(p->gameObject());
}

}  // namespace mirel
