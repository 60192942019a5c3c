#pragma once
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/framework/PoolTimeObject.h"

#include <memory>
#include <vector>

namespace mirel {

// The copies of one template, kept alive on the pool's own object: inactive ones wait under it,
// active ones are wherever their caller put them. Reuse is first in, first out.
class Pool : public Component {
public:
    // The template this pool copies; the registry knows the pool by it.
    std::shared_ptr<Template> prefab;
    // Copies made ahead of use, and the number a trimming clean-up keeps.
    int preLoad = 0;
    // When set, no copy is made beyond maxCount active ones.
    bool limit = false;
    int maxCount = 0;
    // Handed out, in the order they were handed out.
    std::vector<Ref<GameObject>> active;
    // Ready for reuse: taken from the front, returned to the back.
    std::vector<Ref<GameObject>> inactive;

    int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }

    // Registers with PoolManager and preloads, once the template is set.
    void Setup();
    void PreLoad();
    // Null when a limited pool is at its bound. rotation: world z rotation in degrees.
    GameObject* Spawn(Vector3 position, float rotation);
    void Despawn(GameObject* instance);
    // After `delay` seconds of game time, unless the copy was returned meanwhile.
    void Despawn(GameObject* instance, float delay);
    void DestroyUnused(bool keepPreloaded);
    void DestroyCount(int count);

    // A pool placed in a template: "prefab" (resource path), "preLoad", "limit", "maxCount".
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Pool"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine DespawnAfterDelay(PoolTimeObject item);
    GameObject* NewCopy();
};

}  // namespace mirel
