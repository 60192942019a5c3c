/*
 * Posts audience comments into a scrolling feed, each as a pooled bubble placed below the one
 * before it. Chat first sends scrolled-out bubbles back to the pool, then fills a fresh copy,
 * decides whether its text wraps, and measures it by running the layout at once instead of waiting
 * for the frame. The measured height moves nextItemY, the running bottom edge from which the next
 * bubble is placed, and sets the size of the content. Recycling leaves nextItemY alone, so the
 * bubbles still on show keep their places.
 */
#include "game/contest/DialogPK.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/data/DialogData.h"
#include "game/data/LanguageManager.h"
#include "game/data/LoaderManager.h"
#include "game/framework/Utility.h"
#include "game/widgets/GroupPicture.h"
#include "game/framework/PoolManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mirel {

namespace {

// The sprite group for emoji pictures. A picture's name in the group is the emoji's number as
// text, so emoji 7 asks for "7".
constexpr const char* kEmojiGroup = "Emjoi";

// Returns null when there is no template or the pool gives no copy, so callers must check. The
// scale is set back to 1 because a pooled copy can still carry the scale of its last use; the
// position is left to the caller.
GameObject* SpawnUnder(const std::shared_ptr<Template>& prefab, GameObject* parent) {
    GameObject* copy = prefab ? PoolManager::Spawn(prefab, {0, 0, 0}, 0) : nullptr;
    if (!copy) return nullptr;
    copy->SetParent(parent, false);
    copy->transform().setLocalScale({1, 1, 1});
    return copy;
}

// The layout of one subtree now, as the frame's layout pass would do it: parents before
// children, all widths first, then all heights (a wrapped text's height needs its width).
void RebuildNow(GameObject* node) {
    std::vector<GameObject*> order{node};
    // The list grows while it is walked, hence the index instead of an iterator. An inactive child
    // is skipped with everything below it, so hidden nodes take no part in the layout.
    for (size_t i = 0; i < order.size(); ++i)
        for (int c = 0; c < order[i]->childCount(); ++c)
            if (order[i]->GetChild(c)->activeInHierarchy()) order.push_back(order[i]->GetChild(c));
    for (int axis = 0; axis < 2; ++axis)
        for (GameObject* n : order) {
            // The fitter sizes the node before the group arranges the children, so they are placed
            // within the new size and not the old one.
            if (auto* fitter = n->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->FitAxis(axis);
            if (auto* group = n->GetComponent<LayoutGroup>(); group && group->enabled()) group->ArrangeAxis(axis);
        }
}

}  // namespace

// The content's height is read here, before any bubble has resized it, because Chat subtracts this
// first height each time. Without a feed it is 0 and Chat posts nothing.
DialogPK::DialogPK(RectTransform* feedContent, std::shared_ptr<Template> bubble)
    : content(feedContent), contentStartHeight(feedContent ? feedContent->rect().height : 0), bubbleTemplate(std::move(bubble)) {}

void DialogPK::RecycleScrolledOut() {
    GameObject* viewport = content ? content->gameObject()->parent() : nullptr;
    if (!viewport) return;
    Vector3 v[4];
    viewport->transform().GetWorldCorners(v);
    const float top = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    // The deque runs from the highest bubble to the lowest, so the first one still on show ends
    // the search. An entry whose object has already been destroyed is just dropped.
    while (!bubbles_.empty()) {
        GameObject* bubble = bubbles_.front().get();
        if (bubble) {
            GameObject* body = bubble->Find("Content");
            Vector3 c[4];
            (body ? body : bubble)->transform().GetWorldCorners(c);
            if (std::min({c[0].y, c[1].y, c[2].y, c[3].y}) <= top) break;  // still (partly) on show
            // Its emoji and effect came from their own pools; the next post gives it new ones.
            for (const char* holder : {"Content/Head/Emjoi", "Content/Head/Effect"}) {
                GameObject* h = bubble->Find(holder);
                std::vector<GameObject*> parts;
                // The children are copied to a list first, because despawning or destroying a part
                // can change the holder's child list during the walk.
                for (int i = 0; h && i < h->childCount(); ++i) parts.push_back(h->GetChild(i));
                for (GameObject* part : parts) {
                    PoolManager::Despawn(part);
                    if (part->parent() == h) GameObject::Destroy(part);  // not from a pool
                }
            }
            PoolManager::Despawn(bubble);
        }
        bubbles_.pop_front();
    }
}

GameObject* DialogPK::Chat(const DialogData& comment, const std::shared_ptr<Template>& emojiTemplate) {
    if (!content) return nullptr;
    RecycleScrolledOut();
    GameObject* bubble = SpawnUnder(bubbleTemplate, content->gameObject());
    if (!bubble) {
        Log::Error("DialogPK: no comment bubble to post");
        return nullptr;
    }
    Text* text = FindComponent<Text>(bubble, "Content/Text");
    LayoutElement* textLayout = FindComponent<LayoutElement>(bubble, "Content/Text");
    if (text) text->setText(comment.textID ? LanguageManager::Instance()->GetText(comment.textID) : comment.text);
    // A pooled copy may come back with this switched on by an earlier wrapped text. It is switched
    // off before measuring, and a text that has to wrap switches it on again below.
    if (textLayout) textLayout->setEnabled(false);
    if (Text* count = FindComponent<Text>(bubble, "Content/Head/Count")) count->setText(std::to_string(comment.great_times));

    if (GameObject* icons = bubble->Find("Content/Head/Emjoi")) {
        for (size_t i = 0; i < comment.emoji.size(); ++i) {
            GameObject* icon = SpawnUnder(emojiTemplate, icons);
            if (!icon) break;
            // Right to left from the first.
            icon->transform().setLocalPosition({emjioSpawnX - emjjioSpace * static_cast<float>(i), emjioSpawnY, 0});
            if (auto* image = icon->GetComponent<Image>()) {
                image->setSprite(GroupPicture::Get(kEmojiGroup, std::to_string(comment.emoji[i])));
                image->SetNativeSize();
            }
        }
    }
    if (comment.emoji_effect != 0)
        if (GameObject* effects = bubble->Find("Content/Head/Effect")) AddEffect(effects, comment.emoji_effect);

    // The upper bound is exclusive, so the width is 500 to 699. With 600 drawn, a text 640 wide
    // wraps at 600, while one 580 wide stays on a single line.
    maxTextWidth = static_cast<float>(Random::Range(kMinWrapWidth, kMaxWrapWidth + 1));
    const bool wraps = text && textLayout && text->preferredWidth() > maxTextWidth;
    if (wraps) {
        textLayout->setEnabled(true);
        textLayout->preferredWidth = maxTextWidth;
    }
    // A text given exactly its own width may still break when drawn at another scale.
    if (text) text->setWrap(wraps);
    bubble->transform().setAnchoredPosition({kBubbleX, nextItemY - itemSpacing});

    float h = 0;
    GameObject* body = bubble->Find("Content");
    ContentSizeFitter* fitter = body ? body->GetComponent<ContentSizeFitter>() : nullptr;
    // The text, its wrapping and the head must be set before this, since the height is measured
    // from them. Without a fitter h stays 0 and the feed moves on by the spacing alone.
    if (fitter) h = GetContentSizeFitterPreferredSize(body->transform(), *fitter).y;
    else Log::Error("DialogPK: the bubble's \"Content\" has no ContentSizeFitter");
    // For a first bubble 100 high, the bubble sits at -40, nextItemY becomes -140, and the size
    // set is 200 + 140 less the start height. The 2 * h is the spare room below the last bubble.
    nextItemY = nextItemY - itemSpacing - h;
    content->setSizeDelta({0, 2 * h - nextItemY - contentStartHeight});
    bubbles_.emplace_back(bubble);
    return bubble;
}

// A missing template costs the bubble its effect and nothing more; the comment is still posted.
void DialogPK::AddEffect(GameObject* parent, int effect) {
    const std::string path = kEffectTemplates + std::to_string(effect);
    ILoader* loader = LoaderManager::Instance()->loader.get();
    std::shared_ptr<Template> prefab = loader ? loader->LoadPrefab(path) : nullptr;
    if (!prefab) {
        Log::Errorf("DialogPK: no effect template '{}'", path);
        return;
    }
    GameObject* copy = SpawnUnder(prefab, parent);
    if (!copy) return;
    RectTransform& rt = copy->transform();
    rt.setLocalPosition(kEffectPosition);
    rt.setLocalRotationZ(kEffectRotation);
    rt.setLocalScale({kEffectScale, kEffectScale, kEffectScale});
}

Vector2 DialogPK::GetContentSizeFitterPreferredSize(RectTransform& rect, ContentSizeFitter& fitter) {
    RebuildNow(rect.gameObject());
    return {AxisSize(rect, fitter, 0), AxisSize(rect, fitter, 1)};
}

// The sizes are read after the rebuild, so a wrapped text reports its height at the width it was
// really given.
float DialogPK::AxisSize(RectTransform& rect, ContentSizeFitter& fitter, int axis) {
    const LayoutSizes sizes = NodeLayoutSizes(rect.gameObject(), axis);
    const auto mode = axis == 0 ? fitter.horizontalFit : fitter.verticalFit;
    return mode == ContentSizeFitter::FitMode::MinSize ? sizes.min : sizes.preferred;
}

}  // namespace mirel
