/*
 * Shows one banner cell of a scrolling list: UpdateContent fills in the theme's name and picture,
 * and UpdatePosition poses and tints the cell for its place in the scroll. A click is passed on
 * through Context.
 */
#include "game/contest/CityBannerScrollView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/BaseContext.h"
#include "game/widgets/BaseItemData.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/data/LanguageManager.h"

#include <cmath>
#include <string>

namespace mirel {

MIREL_COMPONENT(CityBannerScrollView);

void CityBannerScrollView::Load(TemplateReader& r) {
    animator = r.Get<Animator>("animator");
    message = r.Get<Text>("message");
    image = r.Get<Image>("image");
}

void CityBannerScrollView::UpdateContent(const BaseItemData& item) {
    const auto* theme = CommonData::Instance()->dic_ThemeData.Find(item.ID);
    // An unknown theme is only logged: the message keeps its earlier text, and the picture is
    // still looked up by ID.
    if (!theme) Log::Errorf("CityBannerScrollView: theme {} is not in Table/Country", item.ID);
    if (message && theme) message->setText(LanguageManager::Instance()->GetText((*theme)->topicName));
    if (!image) return;
    ILoader* loader = LoaderManager::Instance()->loader.get();
    const std::string picture = std::to_string(item.ID);
    image->setSprite(loader ? loader->GetABAsset<Sprite>(picture) : nullptr);
    if (!image->sprite()) Log::Errorf("CityBannerScrollView: no banner picture '{}'", picture);
}

void CityBannerScrollView::UpdatePosition(float position) {
    currentPosition = position;
    if (animator && animator->isActiveAndEnabled()) {
        animator->Play(kScrollState, -1, position);
        // With the speed at 0 the clip does not run on by itself, so the scroll position alone
        // decides the pose.
        animator->speed = 0;
    }
    // A neighbour at rest sits exactly kCentreReach away; the float sum that places it must not
    // make it count as centred.
    const bool centred = std::fabs(position - 0.5f) < kCentreReach - 1e-4f;
    if (image) image->setColor(centred ? color1 : color2);
    if (centred && gameObject()) gameObject()->SetAsLastSibling();
}

void CityBannerScrollView::OnPointerClick(PointerEventData&) {
    // Passes the cell's Index, not the theme ID; with no context or handler set, the click is
    // ignored.
    if (Context && Context->OnCellClicked) Context->OnCellClicked(Index);
}

}  // namespace mirel
