#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace mirel {

class GameObject;
class RectTransform;
class TemplateReader;

// A behaviour attached to a GameObject. Life cycle: Awake (once, when first active) → OnEnable →
// Start (once, before the first Update) → Update / LateUpdate every frame → OnDisable → OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform* transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines run on this component and stop when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Fills the component from a template node's properties; references to other nodes resolve
    // through the reader.
    virtual void Load(TemplateReader& reader);
    virtual const char* TypeName() const { return "Component"; }

protected:
    // Pure data components (pictures, groups, layout settings) never take part in the frame's
    // Start/Update/LateUpdate, so a screen of many pictures costs the frame nothing for them.
    explicit Component(bool receivesUpdates) : receivesUpdates_(receivesUpdates) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    void EnterEnabled();   // Awake when due, then OnEnable
    void LeaveEnabled();   // OnDisable, routines stopped
    void RunStart();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool destroyed_ = false;
    bool receivesUpdates_ = true;
    int behaviourSlot_ = -1;  // place in the scene's behaviour list while live
};

}  // namespace mirel
