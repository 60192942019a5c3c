#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <deque>
#include <memory>

namespace mirel {

class ContentSizeFitter;
class GameObject;
class RectTransform;
class Template;
struct DialogData;

// The audience's comment feed of one contest: bubbles stacked downwards in the feed's content,
// each sized to its text (which wraps at a width drawn per bubble), with its like count, its
// emoji and, for some comments, an animated effect. The content always reaches two bubble
// heights below the last bubble, so the feed can keep scrolling up. Bubbles that have scrolled
// out above the viewport go back to their pool before the next one is posted, so a long contest
// keeps only the bubbles on show.
class DialogPK {
public:
    static constexpr const char* kEffectTemplates = "Corvel/Prefabs/Emoji/";
    static constexpr Vector2 kEffectPosition{-25, 0};
    static constexpr float kEffectRotation = -300, kEffectScale = 192;
    static constexpr int kMinWrapWidth = 500, kMaxWrapWidth = 699;
    static constexpr float kBubbleX = 300;

    RectTransform* content = nullptr;
    float contentStartHeight = 0;
    float itemSpacing = 40;
    float maxTextWidth = 350;
    float nextItemY = 0;
    std::shared_ptr<Template> bubbleTemplate;
    float emjioSpawnX = 47;
    float emjjioSpace = 35;
    float emjioSpawnY = -28;

    DialogPK(RectTransform* content, std::shared_ptr<Template> bubbleTemplate);

    // Appends one bubble and returns it (null when no copy could be had).
    GameObject* Chat(const DialogData& comment, const std::shared_ptr<Template>& emojiTemplate);
    // Returns the bubbles wholly above the viewport (the content's parent) to their pool.
    void RecycleScrolledOut();
    size_t bubbleCount() const { return bubbles_.size(); }

    // Lays the rectangle out at once and returns the size its fitter asks for: the minimum size
    // on an axis the fitter fits to the minimum, the preferred size on the others.
    static Vector2 GetContentSizeFitterPreferredSize(RectTransform& rect, ContentSizeFitter& fitter);

private:
    static float AxisSize(RectTransform& rect, ContentSizeFitter& fitter, int axis);
    void AddEffect(GameObject* parent, int effect);
    std::deque<Ref<GameObject>> bubbles_;  // oldest (highest) first
};

}  // namespace mirel
