/*
 * Places pooled dots for the trophy-road rows along a sine curve, sizes the scrolled content to
 * hold them and moves it to the next reward. Load checks the template's values, then Start spawns
 * the dots and ends with ScrollToNextReward, which finds its dot in DotItemManager's shared list.
 * ReturnDots has to run while the dots still exist, whereas OnDestroy merely drops the pointers.
 * Both clear that shared list, so it serves one map at a time.
 */
#include "game/home/HomeRoadPoint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/PoolManager.h"
#include "game/home/DotItem.h"
#include "game/home/DotItemManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirel {

MIREL_COMPONENT(HomeRoadPoint);

void HomeRoadPoint::Load(TemplateReader& r) {
    const std::string dot = r.String("dotItem");
    if (dot.empty()) r.Fail("dotItem", "expected the path of the dot template");
    dotItem = Resources::LoadTemplate(dot);
    if (!dotItem) r.Fail("dotItem", "no template '" + dot + "'");
    for (auto [key, field] : {std::pair{"parent_Content", &parent_Content}, std::pair{"Content", &Content}}) {
        GameObject* n = r.Node(key);
        if (!n) r.Fail(key, "expected a node path");
        *field = &n->transform();
    }
    space = r.Float("space", space);
    oriY = r.Float("oriY", oriY);
    offsetX = r.Float("offsetX", offsetX);
    cycle = r.Int("cycle", cycle);
    // Start copies cycle into cycleBase, the divisor in DotX, so zero must not get through.
    if (cycle <= 0) r.Fail("cycle", "expected a whole number above 0");
    PI_2 = r.Int("PI_2", PI_2);
}

// With the defaults, dot 0 sits at sin(1092°) = sin(12°), x about 62, and dot 1 at sin(1080°), x =
// 0.
float HomeRoadPoint::DotX(int k) const {
    const double turn = (static_cast<double>(1 - k) + cycle) / cycleBase * std::numbers::pi * PI_2;
    return static_cast<float>(offsetX * std::sin(turn));
}

void HomeRoadPoint::Start() {
    cycleBase = cycle;
    RectTransform* view = Content->parent();
    // The view's own height stands for the screen's: the map may sit in a smaller window.
    const float height = view ? view->rect().height : 0;
    const auto& road = CommonData::Instance()->dic_TrophyRoad;
    rowCount = static_cast<float>(road.size());
    int k = 0;
    for (const auto& [id, row] : road) {
        GameObject* copy = PoolManager::Spawn(dotItem, {0, 0, 0});
        auto* dot = copy ? copy->GetComponent<DotItem>() : nullptr;
        if (!dot) {
            Log::Errorf("HomeRoadPoint: no DotItem from the dot template {}", dotItem->path());
            if (copy) PoolManager::Despawn(copy);
            return;
        }
        dot->InitData(row);
        copy->SetParent(parent_Content->gameObject(), false);
        copy->transform().setLocalScale({1, 1, 1});
        // oriY keeps growing, so a row's betweenPoint lifts its own dot and those after it. With
        // gaps of 0 and then 40, dots 0 and 1 stand at 900 and 900 + 40 + 145 = 1085.
        oriY += static_cast<float>(row->betweenPoint);
        copy->transform().setAnchoredPosition({DotX(k), oriY + static_cast<float>(k) * space});
        // Tripling cycle adds whole turns to the angle in DotX, so the curve goes on without a
        // jump: 90 becoming 270 after dot 180 adds 180 / 90 × 6π = 12π, six full turns.
        if (k >= 2 * cycle) cycle *= 3;
        ++k;
    }
    float d = 0;
    // oriY includes the gaps by now, so this must follow the loop. 50 rows of 145 with oriY at 900
    // and a view of 1920 give 7250 + 900 + 50 - 1920 = 6280.
    if (rowCount * space >= height) d = rowCount * space + oriY + 50 - height;
    Content->setOffsetMax({0, d + 450});
    ScrollToNextReward();
}

// The dot of the first row not granted yet comes to the middle of the view, as far as the
// content reaches.
void HomeRoadPoint::ScrollToNextReward() {
    auto& dots = DotItemManager::Instance()->allDotItem;
    const int next = PlayerPrefsData::GetRewardID();
    RectTransform* view = Content->parent();
    // The reward id serves as an index into the dots, so the list must be in row order. With an id
    // past the last dot the content stays where it is.
    if (!view || next < 0 || next >= static_cast<int>(dots.size())) return;
    const Vector2 world = dots[static_cast<size_t>(next)]->transform()->TransformPoint({0, 0});
    const float dotY = Content->InverseTransformPoint(world).y;
    const Rect viewRect = view->rect(), contentRect = Content->rect();
    const float middle = viewRect.y + viewRect.height / 2;
    // Content's pivot in the view's space: its bottom may not rise above the view's bottom, nor
    // its top sink below the view's top.
    const float highest = viewRect.y - contentRect.y;
    const float lowest = viewRect.y + viewRect.height - (contentRect.y + contentRect.height);
    // std::clamp needs its bounds in order, and content shorter than the view makes lowest the
    // larger of the two.
    const float y = std::clamp(middle - dotY, std::min(lowest, highest), std::max(lowest, highest));
    Content->setLocalPosition({Content->localPosition().x, y, 0});
    // Leftover scroll speed would carry the content away from the dot again.
    if (auto* scroll = view->gameObject()->GetComponent<ScrollRect>()) scroll->StopMovement();
}

void HomeRoadPoint::ReturnDots() {
    auto& dots = DotItemManager::Instance()->allDotItem;
    for (DotItem* dot : dots) dot->Recover();
    dots.clear();
    if (dotItem) PoolManager::DeactivatePool(*dotItem);
}

void HomeRoadPoint::OnDestroy() {
    // Dots still under the content go with it; the pool forgets them.
    DotItemManager::Instance()->allDotItem.clear();
}

}  // namespace mirel
