#include "game/presentation/ChangeAllParticlesToUIParticle.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace mirel {

MIREL_COMPONENT(ChangeAllParticlesToUIParticle);

void ChangeAllParticlesToUIParticle::Awake() {
    // The emitters already draw on the canvas, in the interface's order; only hit-testing is
    // theirs to switch off.
    for (ParticleEmitter* emitter : gameObject()->GetComponentsInChildren<ParticleEmitter>(true))
        emitter->setRaycastTarget(false);
}

}  // namespace mirel
