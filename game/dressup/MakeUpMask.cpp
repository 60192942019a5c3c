#include "game/dressup/MakeUpMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace mirel {

MIREL_COMPONENT(MakeUpMask);

void MakeUpMask::Awake() { M_Img = gameObject()->GetComponent<Image>(); }

void MakeUpMask::OnStart(bool startEmpty) {
    Is0To1 = startEmpty;
    oriaphValue = startEmpty ? 0.0f : 1.0f;
    aphValue = startEmpty ? 1.0f : 0.0f;
    if (!M_Img) M_Img = gameObject()->GetComponent<Image>();
    if (M_Img) M_Img->setAlpha(oriaphValue);
}

}  // namespace mirel
