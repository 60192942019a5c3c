#pragma once
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

class Pool;

// The registry of pools, one per template, in the order they were registered. A template is
// known by the file it was read from, so a template read again after the resource caches were
// dropped still finds the pool of its first reading. The registry works without this component;
// destroying the component only empties the registry.
class PoolManager : public Component {
public:
    struct Entry {
        std::string key;
        Ref<Pool> pool;
    };
    static std::vector<Entry>& pools();

    static void Add(Pool* pool);
    // A pool object "Pool <template name>" at the scene root, registered and preloaded; null when
    // the template already has a pool.
    static Pool* CreatePool(std::shared_ptr<Template> prefab, int preLoad, bool limit, int maxCount);
    // Creates the template's pool on first use; null when a limited pool is at its bound.
    static GameObject* Spawn(const std::shared_ptr<Template>& prefab, Vector3 position, float rotation = 0);
    static void Despawn(GameObject* instance, float delay = 0);
    // The first pool that has the instance out.
    static Pool* GetPool(GameObject* instance);
    static Pool* GetPool2(const Template& prefab);
    // Takes back every copy that is out, the last handed out first.
    static void DeactivatePool(const Template& prefab);
    // The same for the pool of the template read from `file`, if there is one, without reading it.
    static void DeactivatePoolOfFile(const std::string& file);
    static void DestroyAllInactive(bool keepPreloaded);
    static void DestroyPool(const Template& prefab);
    static void DestroyAllPools();

    const char* TypeName() const override { return "PoolManager"; }

protected:
    void OnDestroy() override;

private:
    static Pool* Find(const Template& prefab);
    static void Deactivate(Pool& pool);
};

}  // namespace mirel
