/*
 * Checks the comment feed at two levels. The first tests drive a DialogPK directly on a bare node:
 * each Chat call builds one bubble from a DialogData and returns it, so its texts, icons, size and
 * place can be read at once. The later ones open a real dress panel and let its ContestStage pick
 * and post the comments, either by hand through PostNextComment or on its own timer as time runs.
 * The tests that run time compare nextItemY, which falls with every post, to tell how much was
 * posted.
 */
#include "engine/core/FindComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/contest/ContestStage.h"
#include "game/contest/DialogPK.h"
#include "game/data/LanguageManager.h"
#include "game/dressup/DressPanel.h"
#include "game/framework/Utility.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "tests/game/contest/ContestFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace mirel {
namespace {

using testing::ContestTest;

// Builds the feed without a dress panel, so nothing posts unless a test calls Chat.
class FeedTest : public ContestTest {
protected:
    // The base runs first because it provides the loader and the canvas used here. A missing
    // prefab ends SetUp at its fatal assertion; the test body is then skipped and TearDown resets
    // an empty pointer.
    void SetUp() override {
        ContestTest::SetUp();
        ILoader* loader = LoaderManager::Instance()->loader.get();
        bubble = loader->LoadPrefab("Corvel/Prefabs/Items/Dialog");
        emoji = loader->LoadPrefab("Corvel/Prefabs/Items/Emjoi");
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(emoji, nullptr);
        GameObject* feed = GameObject::Create("Feed", Scene::Active().Find("CanvasRoot/Canvas"));
        // Anchored along the parent's top edge and pivoted at its top left corner, the feed takes
        // the parent's full width and grows downwards, so bubble positions have negative y. With
        // these anchors a sizeDelta x of 0 means exactly the parent's width.
        feed->transform().setAnchors({0, 1}, {1, 1});
        feed->transform().setPivot({0, 1});
        feed->transform().setSizeDelta({0, 0});
        dialog = std::make_unique<DialogPK>(&feed->transform(), bubble);
    }
    void TearDown() override {
        // The dialog was built on a scene object's transform, so it goes before the base tears
        // down. Left to the fixture's destructor, it would outlive that step.
        dialog.reset();
        ContestTest::TearDown();
    }
    // The defaults make a plain comment: no emoji, and an effect of 0, which stands for none.
    static DialogData Comment(std::string text, std::vector<int> emojiIds = {}, int effect = 0, int likes = 42) {
        DialogData d;
        d.text = std::move(text);
        d.emoji = std::move(emojiIds);
        d.emoji_effect = effect;
        d.great_times = likes;
        return d;
    }
    static RectTransform& Rect(GameObject* bubble, const char* path) { return bubble->Find(path)->transform(); }

    std::shared_ptr<Template> bubble, emoji;
    std::unique_ptr<DialogPK> dialog;
};

// The name becomes the test's suffix, so it may hold only letters, digits and underscores, and
// must differ from the others in the suite.
struct BubbleCase {
    const char* name;
    std::vector<int> emoji;
    int effect;
};

class BubbleTest : public FeedTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTest, ABubbleShowsTheCommentItsLikesItsEmojiRightToLeftAndItsEffect) {
    const BubbleCase& c = GetParam();
    GameObject* b = dialog->Chat(Comment("Runway ready!", c.emoji, c.effect, 342), emoji);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FindComponent<Text>(b, "Content/Text")->text(), "Runway ready!");
    EXPECT_EQ(FindComponent<Text>(b, "Content/Head/Count")->text(), "342");
    GameObject* icons = b->Find("Content/Head/Emjoi");
    // Fatal, because the loop below indexes both c.emoji and xs by child number.
    ASSERT_EQ(icons->childCount(), static_cast<int>(c.emoji.size()));
    // Each icon sits 35 to the left of the one before: 47, 47 - 35 = 12, 12 - 35 = -23. There are
    // three places, so a case with more than three emoji needs more entries here.
    const float xs[] = {47, 12, -23};
    for (int i = 0; i < icons->childCount(); ++i) {
        RectTransform& icon = icons->GetChild(i)->transform();
        EXPECT_FLOAT_EQ(icon.localPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(icon.localPosition().y, -28);
        EXPECT_FLOAT_EQ(icon.localScale().x, 1);
        Image* image = icons->GetChild(i)->GetComponent<Image>();
        EXPECT_EQ(image->sprite()->name, std::to_string(c.emoji[static_cast<size_t>(i)]));
        EXPECT_EQ(icon.rect().width, image->sprite()->width());  // native size
    }
    GameObject* effects = b->Find("Content/Head/Effect");
    // Fatal on a mismatch, so that GetChild(0) below has a child to return.
    ASSERT_EQ(effects->childCount(), c.effect ? 1 : 0);
    if (!c.effect) return;
    RectTransform& fx = effects->GetChild(0)->transform();
    EXPECT_TRUE(effects->GetChild(0)->name().starts_with(std::to_string(c.effect) + "(Clone)"));
    EXPECT_FLOAT_EQ(fx.localPosition().x, -25);
    EXPECT_FLOAT_EQ(fx.localPosition().y, 0);
    EXPECT_FLOAT_EQ(fx.localRotationZ(), -300);
    EXPECT_FLOAT_EQ(fx.localScale().x, 192);
}

INSTANTIATE_TEST_SUITE_P(Comments, BubbleTest,
                         ::testing::Values(BubbleCase{"TextAndLikesOnly", {}, 0}, BubbleCase{"ThreeEmojiAndAnEffect", {1, 2, 3}, 2001},
                                           BubbleCase{"TheSpecialEffect", {5}, 2104}),
                         [](const auto& info) { return std::string(info.param.name); });

// A long text gets its layout element switched on and wraps at that width; a short one has it
// switched off and takes its preferred width. Two font sizes of height separate a single line from
// several.
TEST_F(FeedTest, LongCommentsWrapAtADrawnWidthShortOnesHugTheirText) {
    const std::string longText =
        "I have been following every contest this season and this is honestly the most stunning look so far, bravo!";
    std::set<float> widths;
    for (int i = 0; i < 12; ++i) {
        GameObject* b = dialog->Chat(Comment(longText), emoji);
        Text* text = FindComponent<Text>(b, "Content/Text");
        auto* layout = FindComponent<LayoutElement>(b, "Content/Text");
        EXPECT_TRUE(layout->enabled());
        EXPECT_TRUE(text->wrap());
        const float w = text->transform()->rect().width;
        // maxTextWidth holds the width of the latest bubble only, so it has to be compared before
        // the next Chat call replaces it.
        EXPECT_EQ(w, dialog->maxTextWidth);
        EXPECT_GE(w, 500);
        EXPECT_LE(w, 699);
        EXPECT_EQ(w, std::floor(w));
        EXPECT_GT(text->transform()->rect().height, 2 * text->fontSize());  // more than one line
        widths.insert(w);
    }
    EXPECT_GT(widths.size(), 1u);  // drawn anew for each bubble

    GameObject* b = dialog->Chat(Comment("So chic"), emoji);
    Text* text = FindComponent<Text>(b, "Content/Text");
    EXPECT_FALSE(FindComponent<LayoutElement>(b, "Content/Text")->enabled());
    EXPECT_FALSE(text->wrap());
    EXPECT_FLOAT_EQ(text->transform()->rect().width, text->preferredWidth());
    EXPECT_LT(text->transform()->rect().height, 2 * text->fontSize());
    // The body is no wider than its head needs: the text is short.
    EXPECT_FLOAT_EQ(Rect(b, "Content").rect().width, 330);
}

// Relies on row 3 of the shipped table being the "Runway ready!" comment. Traditional Chinese is
// expected to show the same string as Simplified.
TEST_F(FeedTest, ShippedCommentsSpeakThePlayersLanguage) {
    const DialogData& runway = *Data()->dic_DialogData.at(3);
    const struct {
        MutiLanguageType language;
        const char* shown;
    } cases[] = {{MutiLanguageType::language_English, "Runway ready!"},
                 {MutiLanguageType::language_Chinese, "可以直接走秀了！"},
                 {MutiLanguageType::language_ChineseTraditional, "可以直接走秀了！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumMemberName(c.language));
        // The language is switched before the bubble is posted. Bubbles already in the feed are
        // not checked for following a switch.
        LanguageManager::Instance()->OnLoadMutiLanguage(c.language);
        EXPECT_EQ(FindComponent<Text>(dialog->Chat(runway, emoji), "Content/Text")->text(), c.shown);
    }
    // Under Chinese no shipped comment is left in English.
    LanguageManager::Instance()->OnLoadMutiLanguage(MutiLanguageType::language_Chinese);
    for (const auto& [id, row] : Data()->dic_DialogData)
        EXPECT_NE(FindComponent<Text>(dialog->Chat(*row, emoji), "Content/Text")->text(), row->text) << "comment " << id;
}

// nextItemY is the lower edge of the last bubble, and the next one starts 40 below it. With
// heights of 100 and 160, the first bubble sits at -40 and leaves nextItemY at -140; the second
// sits at -180 and leaves -340. The content is then 2 * 160 + 340 = 660 high.
TEST_F(FeedTest, BubblesStackDownwardsAndTheContentReachesTwoBubblesBelowTheLast) {
    RectTransform& content = *dialog->content;
    GameObject* first = dialog->Chat(Comment("First!"), emoji);
    const float h1 = Rect(first, "Content").rect().height;
    EXPECT_EQ(first->transform().anchoredPosition(), (Vector2{300, -40}));
    EXPECT_FLOAT_EQ(dialog->nextItemY, -40 - h1);
    GameObject* second = dialog->Chat(Comment("This whole look is a mood and I want every single piece of it in my wardrobe now"), emoji);
    const float h2 = Rect(second, "Content").rect().height;
    EXPECT_GT(h2, h1);
    EXPECT_EQ(second->transform().anchoredPosition(), (Vector2{300, -80 - h1}));
    EXPECT_FLOAT_EQ(dialog->nextItemY, -80 - h1 - h2);
    EXPECT_FLOAT_EQ(content.sizeDelta().y, 2 * h2 - dialog->nextItemY);
    EXPECT_FLOAT_EQ(content.sizeDelta().x, 0);
}

// The feed on a dress panel: which places of the shuffled list it posts.
class LoopTest : public ContestTest, public ::testing::WithParamInterface<int> {};

// With n rows the places posted run from 0 to n - 4, which makes n - 3 of them: 20 rows give 0 to
// 16, 17 places. A first pass from 11 needs place 11 to exist, so n - 4 must be at least 11; that
// is why 14 rows or fewer start at 0.
TEST_P(LoopTest, TheLoopNeverReachesTheLastThreeComments) {
    const int rows = GetParam();
    std::vector<std::pair<int, std::shared_ptr<DialogData>>> kept;
    // The first rows are copied out before the table is cleared; the shared pointers keep them
    // alive until they are added back. This happens before the panel opens, so the stage meets
    // only the shortened table.
    for (const auto& [id, row] : Data()->dic_DialogData)
        if (static_cast<int>(kept.size()) < rows) kept.emplace_back(id, row);
    Data()->dic_DialogData.Clear();
    for (auto& [id, row] : kept) Data()->dic_DialogData.Add(id, row);
    ContestStage& stage = static_cast<ContestStage&>(*OpenDressPanel(103)->contest);
    stage.StartComments();
    EXPECT_EQ(stage.dialogContent->gameObject()->childCount(), 11);  // the first ten at once, then one
    std::vector<int> posted{stage.index};
    for (int i = 0; i < 30; ++i) {
        stage.PostNextComment();
        posted.push_back(stage.index);
    }
    // No frame runs between StartComments and here, so the posts counted are those made by hand.
    // The feed's timer is stopped before the test ends.
    Tweens::KillId(ContestStage::kFeedTweenId);
    // The first pass starts after the first ten, unless the list is too short for it.
    EXPECT_EQ(posted.front(), rows > 14 ? 11 : 0);
    const std::set<int> places(posted.begin(), posted.end());
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), rows - 4);
    EXPECT_EQ(static_cast<int>(places.size()), rows - 3);
}

// 14 is the longest list whose first pass starts at 0, and 20 lies beyond that limit.
INSTANTIATE_TEST_SUITE_P(Rows, LoopTest, ::testing::Values(13, 14, 20),
                         [](const auto& info) { return "row" + std::to_string(info.param); });

TEST_F(ContestTest, TheFeedKeepsPostingAndScrollingUntilStopped) {
    ContestStage& stage = static_cast<ContestStage&>(*OpenDressPanel(103)->contest);
    stage.StartComments();
    const DialogPK& feed = *stage._dialogPk;
    const float first = feed.nextItemY;
    Seconds(3);
    // At the slowest pace, 3 s / 0.7 s gives four whole posts. Positions fall as bubbles are
    // added, hence the upper bound.
    EXPECT_LE(feed.nextItemY, first - 4 * 2 * feed.itemSpacing);  // one every 0.4 to 0.7 s, each a bubble high
    EXPECT_GE(stage.dialogContent->anchoredPosition().y, 4 * 50.0f);
    stage.StopComments();
    const float stopped = feed.nextItemY;
    // Two seconds is longer than the longest gap between posts, so a timer still running would
    // have moved nextItemY.
    Seconds(2);
    EXPECT_EQ(feed.nextItemY, stopped);
}

// A whole contest's feed keeps only the bubbles on show: those that scrolled out above the feed
// went back to their pool, with their emoji, and later posts reused them.
TEST_F(ContestTest, BubblesScrolledOutOfTheFeedGoBackToTheirPool) {
    DressPanel* panel = OpenDressPanel(103);
    ContestStage& stage = static_cast<ContestStage&>(*panel->contest);
    stage.StartComments();
    const DialogPK& feed = *stage._dialogPk;
    const float first = feed.nextItemY;
    // At one post every 0.4 to 0.7 s this is roughly 35 to 62 comments, enough for many to leave
    // the top.
    Seconds(25);
    GameObject* content = stage.dialogContent->gameObject();
    Vector3 v[4];
    content->parent()->transform().GetWorldCorners(v);
    // Taking the highest of the four corners makes the result independent of their order.
    const float viewportTop = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    int shown = 0, above = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject* bubble = content->GetChild(i);
        ASSERT_TRUE(bubble->activeSelf());
        Vector3 c[4];
        bubble->Find("Content")->transform().GetWorldCorners(c);
        // Even the lowest corner is above the viewport, so no part of the bubble shows.
        if (std::min({c[0].y, c[1].y, c[2].y, c[3].y}) > viewportTop) ++above;
        ++shown;
    }
    // Only what scrolled out since the last post is still waiting to go back.
    EXPECT_LE(above, 2);
    // The feed's own count, the children of the content and the pool's active list must agree; a
    // difference would mean a bubble was lost or returned twice.
    EXPECT_EQ(static_cast<size_t>(shown), feed.bubbleCount());
    Pool* pool = PoolManager::GetPool2(*panel->dialogTemplate);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->active.size(), static_cast<size_t>(shown));
    // Far more were posted than copies were ever made.
    const float posted = (first - feed.nextItemY) / (2 * feed.itemSpacing);
    // The posted count is estimated from the distance covered, at two item spacings per bubble. An
    // estimate of 40 posts, for example, passes only with fewer than 20 copies in the pool.
    EXPECT_GT(posted, 2.0f * static_cast<float>(pool->active.size() + pool->inactive.size()));
    // An emoji left on a returned bubble would show up beside those of the next comment that
    // reuses it.
    for (auto& copy : pool->inactive) EXPECT_EQ(copy->Find("Content/Head/Emjoi")->childCount(), 0);
    stage.StopComments();
}

}  // namespace
}  // namespace mirel
