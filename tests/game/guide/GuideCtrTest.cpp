/*
 * Walks the tutorial guide through its decisions and checks which step it announces for each
 * player action. GuideCtr keeps flags for what the player has done and sends steps through the
 * EventCenter; the fixture listens there and records them in order. Most checks run one call
 * through Heard and compare the list that results. The flags carry over from call to call, so the
 * order of calls within a test matters.
 */
#include "game/guide/GuideCtr.h"

#include "tests/game/home/HomeFixture.h"

#include <functional>
#include <vector>

namespace mirel {
namespace {

// Records every announcement and the two bare guide events, in order.
class GuideCtrTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        heard.clear();
        // GuideStep passes the announced step as an argument, while the other two events carry
        // nothing and are recorded under their own names.
        EventCenter::AddListener(GuideType::GuideStep, &OnStep);
        EventCenter::AddListener(GuideType::GuideHideFx, &OnHideFx);
        EventCenter::AddListener(GuideType::GuideLipOnMouseDown, &OnLipDown);
        guide = GuideCtr::Instance();
    }
    void TearDown() override {
        // Removal needs the same function pointers that were added; a listener left behind would
        // go on recording during later tests.
        EventCenter::RemoveListener(GuideType::GuideStep, &OnStep);
        EventCenter::RemoveListener(GuideType::GuideHideFx, &OnHideFx);
        EventCenter::RemoveListener(GuideType::GuideLipOnMouseDown, &OnLipDown);
        HomeTest::TearDown();
    }
    static void OnStep(GuideType step) { heard.push_back(step); }
    static void OnHideFx() { heard.push_back(GuideType::GuideHideFx); }
    static void OnLipDown() { heard.push_back(GuideType::GuideLipOnMouseDown); }
    // What the call announces at once and within the next 0.2 s.
    std::vector<GuideType> Heard(const std::function<void()>& call) {
        // The wait after the call catches announcements that are made with a short delay, and
        // clearing first keeps earlier ones out of the result.
        heard.clear();
        call();
        Seconds(0.2f);
        return heard;
    }
    // The listeners are static functions without access to the fixture object, so the list has to
    // be static too and is emptied in SetUp.
    static inline std::vector<GuideType> heard;
    GuideCtr* guide = nullptr;
};

using G = GuideType;
using Steps = std::vector<GuideType>;

TEST_F(GuideCtrTest, OnceThePreviewIsOutEveryMenuOrItemTapPointsAtIt) {
    guide->isPreviewShow = true;
    guide->isClickDressitem = true;
    guide->isClickLipItemTuMo = true;
    using Op = void (GuideCtr::*)();
    // These calls differ in what they announce during the guided play, but with all three flags
    // set they must agree.
    const std::vector<Op> ops = {&GuideCtr::Guide_DressFirstItemButton, &GuideCtr::Guide_DressBigMenuItemButton,
                                 &GuideCtr::Guide_ToMakeUpButton, &GuideCtr::Guide_ToDressUpButton,
                                 &GuideCtr::Guide_MakeUpBigMenuLip, &GuideCtr::Guide_MakeUpItemFirstButton,
                                 &GuideCtr::Guide_MakeUpItemClick, &GuideCtr::Guide_DressItemClick};
    GuideCtr* g = guide;
    for (size_t i = 0; i < ops.size(); ++i) {
        Op op = ops[i];
        EXPECT_EQ(Heard([g, op] { (g->*op)(); }), Steps{G::ToPreviewButton}) << "operation " << i;
    }
}

TEST_F(GuideCtrTest, DecisionsAlongTheGuidedPlay) {
    // Makeup before any dress sends the player back to dressing.
    EXPECT_EQ(Heard([&] { guide->Guide_ToMakeUpButton(); }), Steps{G::ToDressUpButton});
    EXPECT_EQ(Heard([&] { guide->Guide_MakeUpItemClick(); }), Steps{G::ToDressUpButton});
    // The first dress cell is pointed at a moment after the panel is set up.
    heard.clear();
    // Called without Heard, because that would wait 0.2 s and hide the fact that nothing is
    // announced at first.
    guide->Guide_DressFirstItemButton();
    EXPECT_TRUE(heard.empty());
    Seconds(0.12f);
    EXPECT_EQ(heard, Steps{G::DressItem});
    // A dress is on: towards makeup, the lip menu, a lipstick, the finger hint.
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::Dress, false); }), Steps{G::ToMakeUpButton});
    EXPECT_TRUE(guide->isClickDressitem);
    EXPECT_EQ(Heard([&] { guide->Guide_MakeUpBigMenuLip(); }), Steps{G::LipBigMenuItem});
    EXPECT_EQ(Heard([&] { guide->Guide_MakeUpItemFirstButton(); }), Steps{G::MakeUpLipItem});
    // Choosing a lipstick first hides the effect that points at the cell, then starts the hint for
    // dragging.
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::Lip, false); }), (Steps{G::GuideHideFx, G::LipDragAni}));
    EXPECT_EQ(Heard([&] { guide->Guide_LipTuMoToolOnPointerDown(); }), Steps{G::GuideLipOnMouseDown});
    EXPECT_EQ(Heard([&] { guide->Guide_ToPreview(); }), Steps{G::ToPreviewButton});
    // Back from the preview screen: everything counts as done and a lip drag says nothing more.
    EXPECT_EQ(Heard([&] { guide->Guide_Complete(); }), Steps{G::ToPreviewButton});
    EXPECT_TRUE(guide->isClickLipItem && guide->isClickLipItemTuMo && guide->isBackFromSubmitPanel);
    // The same call announced the preview button a few lines above; the flags set by
    // Guide_Complete are what silence it now.
    EXPECT_EQ(Heard([&] { guide->Guide_ToPreview(); }), Steps{});
}

TEST_F(GuideCtrTest, ALipstickWithThePreviewOutPlaysTheHintAndPointsAtThePreview) {
    guide->isClickDressitem = true;
    guide->isPreviewShow = true;
    // Unlike in the normal course, no GuideHideFx is sent here, and the pointer to the preview
    // follows the drag hint.
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::Lip, false); }), (Steps{G::LipDragAni, G::ToPreviewButton}));
    EXPECT_EQ(Heard([&] { guide->Guide_LipTuMoToolOnPointerDown(); }), (Steps{G::GuideLipOnMouseDown, G::ToPreviewButton}));
}

TEST_F(GuideCtrTest, RemoveItemsNeverCountAndNothingIsSaidOutsideTheGuide) {
    // The second argument marks a remove item: it neither sets the dress flag nor stores step 3,
    // both of which could otherwise let the guide move on without a dress.
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::Dress, true); }), Steps{});
    EXPECT_FALSE(guide->isClickDressitem);
    EXPECT_FALSE(PlayerPrefsData::GuideStepFlag(3));
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::Dress, false); }), Steps{G::ToMakeUpButton});
    EXPECT_TRUE(PlayerPrefsData::GuideStepFlag(3));

    PlayerPrefsData::SetIsGuide(false);
    EXPECT_EQ(Heard([&] { guide->Guide_HomeButton(); }), Steps{});
    EXPECT_EQ(Heard([&] { guide->Guide_ItemClick(BigEquipType::UpCoat, false); }), Steps{});
    // Outside the guide a click on an upper coat stores no progress either, so step 4 stays unset.
    EXPECT_FALSE(PlayerPrefsData::GuideStepFlag(4));
    EXPECT_EQ(guide->Guide_SetDefaultClothCount(), 2);
    // The end of the guide is still announced when the guide is switched off.
    EXPECT_EQ(Heard([&] { guide->Guide_EndOver(); }), Steps{G::GuideEnd});
}

TEST_F(GuideCtrTest, TheTutorialContestIsFixed) {
    guide->GUide_SetCountryAndTheme();
    EXPECT_EQ(GameManager::Instance()->CountryID, 0);
    EXPECT_EQ(GameManager::Instance()->themeID, 103);
    // During the guide the default cloth count is 1; the test above gets 2 once the guide is off.
    EXPECT_EQ(guide->Guide_SetDefaultClothCount(), 1);
    EXPECT_EQ(guide->Guide_Player_Score(), 82);
}

}  // namespace
}  // namespace mirel
