/*
 * Drives the category menu of the dress panel and checks what follows: which item list is shown,
 * how the bottom bar slides, how the two modes swap, how locks, red dots and tips behave, and
 * which events and sounds a choice sets off. Tests open the panel through DressTest, tap or
 * choose, then let frames or seconds pass before reading the state, because the changes are
 * animated. A short wait looks into the middle of an animation and a longer one at its end, so the
 * wait lengths are part of what is tested.
 */
#include "engine/audio/Audio.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "tests/game/dressup/DressFixture.h"

#include <cstdlib>

namespace mirel {
namespace {

using testing::DressTest;

// Returns every list that is shown, so comparing with a single category also proves that no second
// list was left visible.
std::vector<BigEquipType> ShownLists() {
    std::vector<BigEquipType> shown;
    for (const auto& [category, list] : GameManager::Instance()->dic_LittleEquipTypeContent)
        if (list->shown()) shown.push_back(category);
    return shown;
}

// Needs an open panel, since the result of Panel() is used without a check.
float BarY() { return DressTest::Panel()->BottomContent->anchoredPosition().y; }

TEST_F(DressTest, TwoCategoryTapsWithinTheSlideLeaveOnlyTheSecondListShown) {
    Open();
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Dress});
    Tap(MenuCell(BigEquipType::Dress)->node());
    // Short enough to fall inside a slide, as the same wait further down shows, so a bar at rest
    // here means that none was started.
    Seconds(0.1f);
    EXPECT_EQ(BarY(), LittleTypeContent::kShownY);  // the category already shown moves nothing

    Tap(MenuCell(BigEquipType::Shoes)->node());
    // Four frames leave the slide for Shoes unfinished, so the tap on Bag arrives in the middle of
    // it.
    Frames(4);
    Tap(MenuCell(BigEquipType::Bag)->node());
    Seconds(0.1f);
    EXPECT_LT(BarY(), LittleTypeContent::kShownY);
    Seconds(0.5f);
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Bag});
    EXPECT_EQ(BarY(), LittleTypeContent::kShownY);
    EXPECT_EQ(GM()->CurrentDressBigEquipType, BigEquipType::Bag);
    EXPECT_TRUE(MenuCell(BigEquipType::Bag)->selected());
    EXPECT_FALSE(MenuCell(BigEquipType::Shoes)->selected());
    EXPECT_FALSE(MenuCell(BigEquipType::Dress)->selected());
}

TEST_F(DressTest, AModeIsReenteredOnItsFirstCategoryScrolledToTheStart) {
    DressPanel* panel = Open();
    Tap(MenuCell(BigEquipType::Bag)->node());
    Seconds(0.5f);
    // This reference is used again after two mode changes, which works because the panel stays
    // open throughout.
    RectTransform& dressContent = List(BigEquipType::Dress)->content->transform();
    // Kept to show later that going back to the start moves the content without resizing it.
    const float width = dressContent.rect().width;
    dressContent.setAnchoredPosition({-300, 0});  // scrolled away before the mode changes

    TapPath("UI/Right/MakeUpButton");
    Seconds(1.5f);
    EXPECT_EQ(GM()->currentMenuContent, MenuContent::MakeUp);
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Hair});
    // Only the menu of the current mode may take taps, so the two groups must always disagree.
    EXPECT_TRUE(GM()->dic_BigEquipTypeContent[MenuContent::MakeUp]->_canvasGroup->blocksRaycasts());
    EXPECT_FALSE(GM()->dic_BigEquipTypeContent[MenuContent::DressUp]->_canvasGroup->blocksRaycasts());
    // The button on show is the one leading to the other mode.
    EXPECT_TRUE(panel->DressUpButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->MakeUpButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->PlayerRect->localScale().x, DressPanel::kMakeUpViewScale);
    EXPECT_EQ(panel->PlayerRect->anchoredPosition(), DressPanel::kMakeUpViewPos);

    // Drops what the opening and the mode change raised, so the counts below come from the taps on
    // Lip alone.
    heard.Clear();
    Tap(MenuCell(BigEquipType::Lip)->node());
    Seconds(0.5f);
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Lip});
    EXPECT_EQ(heard.makeUpContentAni, std::vector<bool>{false});
    EXPECT_EQ(heard.switchMakeUpTool, std::vector<BigEquipType>{BigEquipType::Lip});
    // The category already shown still hides the tool tray.
    Tap(MenuCell(BigEquipType::Lip)->node());
    // The count runs on since the Clear above: one event from each of the two taps.
    EXPECT_EQ(heard.makeUpContentAni.size(), 2u);

    TapPath("UI/Right/DressUpButton");
    Seconds(1.5f);
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Dress});
    EXPECT_EQ(GM()->CurrentDressBigEquipType, BigEquipType::Dress);
    EXPECT_TRUE(MenuCell(BigEquipType::Dress)->selected());
    EXPECT_FALSE(MenuCell(BigEquipType::Bag)->selected());
    // Zero again after the scroll to -300, so the content is back at its start.
    EXPECT_EQ(dressContent.offsetMin().x, 0);
    EXPECT_EQ(dressContent.rect().width, width);
    EXPECT_EQ(panel->PlayerRect->localScale().x, DressPanel::kDressViewScale);

    // The same rule in the other direction: Lip was chosen last in this mode, yet it comes back on
    // Hair.
    TapPath("UI/Right/MakeUpButton");
    Seconds(1.5f);
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Hair});
    EXPECT_TRUE(MenuCell(BigEquipType::Hair)->selected());
    EXPECT_FALSE(MenuCell(BigEquipType::Lip)->selected());
}

TEST_F(DressTest, CategoryLocksTipsAndRedDotsFollowTheTrophyCount) {
    struct Case {
        int trophies;
        BigEquipType category;
        bool open, red;
    };
    // Eye shadow opens at 30, so 29 and 30 test both sides of the threshold. The order matters:
    // preferences last for the whole test, and the flag written at 30 would break the check at 29
    // that no key exists.
    for (const Case c : {Case{0, BigEquipType::Dress, true, false}, Case{29, BigEquipType::EyeShadow, false, false},
                         Case{30, BigEquipType::EyeShadow, true, true}}) {
        const std::string name = EnumMemberName(c.category);
        SCOPED_TRACE(name + " at " + std::to_string(c.trophies));
        // Set before opening, so the cells of the new panel start from this count.
        PlayerPrefsData::SetTrophyCount(c.trophies);
        Open();
        MenuBigEquipItem* cell = MenuCell(c.category);
        EXPECT_EQ(cell->isOpen(), c.open);
        EXPECT_EQ(cell->redDotShown(), c.red);
        EXPECT_EQ(cell->node()->Find("LockBG")->activeSelf(), !c.open);
        if (!c.open) {
            std::string type, dis, error;
            ASSERT_TRUE(TestDriver::TextOf(cell->node()->Path() + "/Tip/Type", type, error)) << error;
            ASSERT_TRUE(TestDriver::TextOf(cell->node()->Path() + "/Tip/Dis", dis, error)) << error;
            // The literal texts fit because eye shadow at 29 is the only closed case in the list.
            EXPECT_EQ(type, "Eye Shadow");
            EXPECT_EQ(dis, "Unlocks at 30 trophies");
        }
        // Only a category that opened on the trophy road is ever flagged.
        EXPECT_EQ(PlayerPrefs::HasKey("RedMenuItem" + name), c.red);
        if (!c.red) {
            EXPECT_FALSE(PlayerPrefs::HasKey("RedMenuItemClick" + name));
        }
        Close();
    }
    // The count is still 30 from the last case, so the red dot is there until the click. Closing
    // and opening again then shows that the click is remembered and not just hidden in the old
    // panel.
    Open();
    MenuCell(BigEquipType::EyeShadow)->ButtonOnClick();
    EXPECT_FALSE(MenuCell(BigEquipType::EyeShadow)->redDotShown());
    Close();
    Open();
    EXPECT_FALSE(MenuCell(BigEquipType::EyeShadow)->redDotShown());
}

TEST_F(DressTest, ClosedCategoryTipShowsShrinksAndShowsAgainAndGoesOnAPressElsewhere) {
    Open();
    MenuBigEquipItem* glasses = MenuCell(BigEquipType::Glasses);
    ASSERT_FALSE(glasses->isOpen());
    GameObject* tip = glasses->node()->Find("Tip");
    // The x scale stands for visibility: 1 is fully shown, 0 is gone.
    auto tipScale = [&] { return tip->transform().localScale().x; };
    // A tap held over a frame and a quick one, pressed and released between two frames.
    auto quickTap = [&] {
        const Vector2 p = TestDriver::ScreenCenter(glasses->node());
        Input::SetPointer(p);
        // Press and release both happen before the next frame, so that one frame has to handle the
        // whole tap.
        Input::Press(p);
        Input::Release(p);
        Frames(1);
    };
    // Starts from a hidden tip and ends with it shown, which is why the quick taps below begin by
    // expecting 0. They end on 1 in turn, leaving a tip for the press on BG to remove.
    for (float expected : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}) {
        Tap(glasses->node());
        Seconds(0.3f);
        EXPECT_EQ(tipScale(), expected) << "held tap";
    }
    for (float expected : {0.0f, 1.0f, 0.0f, 1.0f}) {
        quickTap();
        Seconds(0.3f);
        EXPECT_EQ(tipScale(), expected) << "quick tap";
    }
    TapPath("BG");
    Seconds(0.3f);
    EXPECT_EQ(tipScale(), 0.0f);
    EXPECT_EQ(GM()->CurrentDressBigEquipType, BigEquipType::Dress);  // a closed cell never navigates
    EXPECT_EQ(ShownLists(), std::vector<BigEquipType>{BigEquipType::Dress});
}

TEST_F(DressTest, EveryLipstickButTheBareOneTellsTheTray) {
    Open();
    Choose(12000);
    EXPECT_TRUE(heard.lipstickTool.empty());
    Choose(12001);
    Choose(12001);
    EXPECT_EQ(heard.lipstickTool, (std::vector<int>{12001, 12001}));
    // Nothing was cleared after Open, so 3 is the total for the test: one per choice, with the
    // bare item and the repeated one included.
    EXPECT_EQ(heard.previewState, 3);
}

// SDL's silent audio driver, open from before the fixture's set-up until after its tear-down
// (the sound manager and its clips are gone by then).
struct SilentAudio {
    SilentAudio() {
        // Must be set before the audio opens, as SDL picks its driver at initialisation. The last
        // argument replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = Audio::Open();
    }
    ~SilentAudio() { Audio::Close(); }
    bool open = false;
};

class DressSoundTest : public DressTest {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown has returned, which
    // gives it the lifetime described above.
    SilentAudio audio;
};

TEST_F(DressSoundTest, PuttingAnItemOnBouncesItsIconWithAChimeAndTheNoneItemDoesNeither) {
    ASSERT_TRUE(audio.open);
    Open();
    SoundManager* sound = SoundManager::Instance();
    const int none = Record(BigEquipType::Dress)->DeleteID;
    int dress = 0;
    // Takes the first item that is neither the none item nor tied to trophies. 0 means none found
    // yet, and the check on it keeps later matches from replacing the first.
    for (const DressUpData* item : GM()->dic_DressItemData.at(BigEquipType::Dress))
        if (item->ID != none && !item->needTrophyorNot && !dress) dress = item->ID;
    ASSERT_NE(dress, 0);
    auto iconScale = [](int id) { return Cell(id)->node()->Find("Icon")->transform().localScale().x; };

    Seconds(1);  // nothing from the opening still sounds
    ASSERT_FALSE(sound->activeEffect->isPlaying());
    Choose(dress);
    // Five frames catch the bounce while the icon is still enlarged; half a second later it is
    // back at 1.
    Frames(5);
    EXPECT_GT(iconScale(dress), 1.05f);
    EXPECT_TRUE(sound->activeEffect->isPlaying());
    // The cache key is the sound folder followed by the clip name.
    const auto chime = sound->clipCache[std::string(SoundPath::PATH_SOUND) + SoundPath::PUTON];
    ASSERT_NE(chime, nullptr);
    // The chime has to be shorter than the wait below, or the check for silence after it would
    // fail.
    EXPECT_LT(chime->length(), 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(iconScale(dress), 1.0f);
    EXPECT_FALSE(sound->activeEffect->isPlaying());

    // Chosen while a dress is on, so this really takes something off, and still neither icon nor
    // sound reacts.
    Choose(none);
    Frames(5);
    EXPECT_FLOAT_EQ(iconScale(none), 1.0f);
    EXPECT_FALSE(sound->activeEffect->isPlaying());
}

}  // namespace
}  // namespace mirel
