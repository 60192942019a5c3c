/*
 * Runs an endless shine over a picture by animating one float of a material. Enabling makes a
 * private copy of the template material, gives it to the image and starts a delayed tween; its
 * completion rewinds the band and starts the next one. Disabling kills the tween and parks the
 * band at its start, so the picture rests without a half-finished sweep.
 */
#include "game/presentation/ShinyFx.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShinePass.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace mirel {

MIREL_COMPONENT(ShinyFx);

void ShinyFx::Load(TemplateReader& r) {
    const std::string path = r.String("shinyMat", kDefaultMaterial);
    shinyMat = Resources::LoadMaterial(path);
    if (!shinyMat) r.Fail("shinyMat", "no material '" + path + "'");
    if (r.Has("startImg")) startImg = r.Get<Image>("startImg");
}

void ShinyFx::OnEnable() {
    // Killed before a new sweep is stored: overwriting the handle would leave an earlier tween
    // that OnDisable could no longer stop.
    sweep.Kill();
    if (!startImg) startImg = gameObject()->GetComponent<Image>();
    Image* image = startImg.get();
    if (!image || !shinyMat) return;
    material = std::make_shared<Material>(*shinyMat);
    image->setMaterial(material);
    material->SetFloat(ShinePass::kPosition, kFrom);
    Sweep();
}

void ShinyFx::OnDisable() {
    sweep.Kill();
    if (material) material->SetFloat(ShinePass::kPosition, kFrom);
}

void ShinyFx::Sweep() {
    // The tween's getter and setter share ownership of this material, so they stay valid even if
    // the member is replaced by a later copy.
    std::shared_ptr<Material> m = material;
    sweep = Tweens::To([m] { return m->GetFloat(ShinePass::kPosition, kFrom); },
                       [m](float v) { m->SetFloat(ShinePass::kPosition, v); }, kTo, kDuration)
                .SetDelay(kDelay)
                .SetTarget(this)
                .OnComplete([this] {
                    // The next sweep starts from the same side again, after the same pause.
                    material->SetFloat(ShinePass::kPosition, kFrom);
                    // Stores the new tween in sweep, so OnDisable stops whichever round is
                    // running.
                    Sweep();
                });
}

}  // namespace mirel
