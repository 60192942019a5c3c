#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace mirel {

// Work that runs once a frame after the behaviours' Update (the tween manager, the UI layout).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnPreUpdate() {}  // after the clocks advance, before any Update
    virtual void OnFrame() = 0;
    virtual void OnSceneCleared() {}
};

// The one scene: its roots, the frame order and the deferred destruction.
// Frame: Time advances → Start/Update → routines → frame systems → LateUpdate → (draw) → EndFrame.
class Scene {
public:
    static Scene& Active();
    ~Scene();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // Path from a root: "CanvasRoot/Canvas/HomePanel(Clone)".
    GameObject* Find(std::string_view path) const;

    void Update(float realDt);
    void EndFrame();  // end-of-frame routines, then pending destruction
    void Step(float realDt) { Update(realDt); EndFrame(); }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    RoutineScheduler& routines() { return routines_; }

    // Destroys every node now (test tear-down and shutdown).
    void Clear();
    // Keeps a root when the scene is reloaded.
    void DontDestroyOnLoad(GameObject* root);
    // A scene reload: destroys every root except the kept ones, at the end of the frame.
    void UnloadForReload();
    // Runs once at the end of this frame, after destroyed nodes are gone.
    void RunAfterFrame(std::function<void()> call);
    bool inFrame() const { return inFrame_; }

private:
    friend class GameObject;
    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    friend class Component;
    void AddBehaviour(Component* c);
    void RemoveBehaviour(Component* c);
    void CompactBehaviours();
    void QueueDestroy(Object* object, bool isComponent);
    void FlushDestroy();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<FrameSystem*> systems_;
    std::vector<Ref<GameObject>> kept_;
    std::vector<std::function<void()>> afterFrame_;
    RoutineScheduler routines_;
    struct Pending {
        Object* object;
        std::weak_ptr<const void> life;
        bool isComponent;
    };
    std::vector<Pending> pendingDestroy_;
    // Live components that take part in the frame, in the order they were enabled; removal
    // leaves a hole that the next frame closes, so a frame's walk never shifts under it.
    std::vector<Component*> behaviours_;
    size_t holes_ = 0;
    bool inFrame_ = false;
};

}  // namespace mirel
