/*
 * Takes a component through Awake, OnEnable, Start and OnDisable. Entering runs Awake the first
 * time, registers with the active scene if updates are wanted, then calls OnEnable; leaving takes
 * the registration back and ends the coroutines before OnDisable. Separate flags keep a repeated
 * call from running a step twice.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mirel {

Component::~Component() {
    if (behaviourSlot_ >= 0) Scene::Active().RemoveBehaviour(this);
}

RectTransform* Component::transform() const { return gameObject_ ? &gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (enabled) EnterEnabled();
    else LeaveEnabled();
}

void Component::EnterEnabled() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Checked after Awake, which may itself have disabled, enabled or destroyed the component.
    if (enabled_ && !live_ && !destroyed_) {
        live_ = true;
        if (receivesUpdates_) Scene::Active().AddBehaviour(this);
        OnEnable();
    }
}

void Component::LeaveEnabled() {
    if (!live_) return;
    // Cleared before OnDisable runs, so a nested call from there returns at once.
    live_ = false;
    if (behaviourSlot_ >= 0) Scene::Active().RemoveBehaviour(this);
    StopAllCoroutines();
    OnDisable();
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) return {};
    return Scene::Active().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Scene::Active().routines().Stop(handle); }

void Component::StopAllCoroutines() { Scene::Active().routines().StopAll(this); }

void Component::Load(TemplateReader&) {}

}  // namespace mirel
