/*
 * Opens the match screen with prepared trophies, tables and played-theme lists, then checks which
 * country and theme it draws, whom the search finds, where the banner strip stops and what the
 * start button opens. The draw happens while the panel opens, so a test sets PlayerPrefsData, GM()
 * and Data() before calling OpenMatch. After that, Seconds() moves the screen through its fixed
 * course of search, heads, strip fade, spin and button, and the checks are placed between those
 * moments. The parameterised suites run one body over several trophy counts, strip lengths and
 * guide states.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/contest/CityBannerScrollView.h"
#include "game/contest/HeadAni.h"
#include "game/contest/MatchPanel.h"
#include "game/data/LanguageManager.h"
#include "game/widgets/ScrollView.h"
#include "game/widgets/Scroller.h"
#include "tests/game/contest/ContestFixture.h"

#include <algorithm>
#include <set>

namespace mirel {
namespace {

using testing::ContestTest;

class MatchTest : public ContestTest {
protected:
    MatchPanel* OpenMatch() { return Open<MatchPanel>(); }
    // Keeps the order of the country's rows, which is also the order of the strip's items, so
    // currentThemeIDIndex can be used as an index into the result.
    static std::vector<int> Themes(int country) {
        std::vector<int> ids;
        for (const auto& t : Data()->dic_Country.at(country)) ids.push_back(t->ID);
        return ids;
    }
    // The cells on the strip now, by their place.
    static std::vector<CityBannerScrollView*> ShownCells(MatchPanel* panel) {
        std::vector<CityBannerScrollView*> cells;
        for (const auto& cell : panel->_scrollView->cells())
            if (cell && cell->gameObject()->activeInHierarchy()) cells.push_back(dynamic_cast<CityBannerScrollView*>(cell.get()));
        return cells;
    }
};

// One trophy count and the country it must lead to; the name only labels the case in the test
// output.
struct CountryCase {
    const char* name;
    int trophies;
    int country;
};

class CountryTest : public MatchTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryTest, TheTrophyCountChoosesTheCountryAndOneOfItsThemes) {
    // Has to come before OpenMatch: the count is read while the panel opens, and the country is
    // checked straight after.
    PlayerPrefsData::SetTrophyCount(GetParam().trophies);
    MatchPanel* panel = OpenMatch();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GM()->CountryID, GetParam().country);
    const auto themes = Themes(GetParam().country);
    EXPECT_NE(std::find(themes.begin(), themes.end(), GM()->themeID), themes.end());
    EXPECT_EQ(panel->CurrentCountryThemeCount, static_cast<int>(themes.size()));
    EXPECT_EQ(themes[static_cast<size_t>(panel->currentThemeIDIndex)], GM()->themeID);
    ASSERT_EQ(panel->_scrollView->items().size(), themes.size());
    for (size_t i = 0; i < themes.size(); ++i) EXPECT_EQ(panel->_scrollView->items()[i].ID, themes[i]);
}

// 49 and 50 stand on either side of an unlock: 49 stays in country 0 and 50 already gives country
// 1, so a country opens at exactly its unlock count.
INSTANTIATE_TEST_SUITE_P(Shipped, CountryTest,
                         ::testing::Values(CountryCase{"Start", 0, 0}, CountryCase{"JustBelowTokyo", 49, 0},
                                           CountryCase{"Tokyo", 50, 1}, CountryCase{"Rio", 130, 2}, CountryCase{"Last", 432, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchTest, TrophiesBelowEveryUnlockKeepTheCountryAndEqualUnlocksGoToTheLaterRow) {
    // With each unlock raised by 10 no row is within reach of the trophy count, so the country 2
    // set below must survive the opening, and the theme must come from it.
    for (const auto& [id, theme] : Data()->dic_ThemeData) theme->unlock += 10;
    GM()->CountryID = 2;
    MatchPanel* panel = OpenMatch();
    EXPECT_EQ(GM()->CountryID, 2);
    EXPECT_EQ(Data()->dic_ThemeData.at(GM()->themeID)->cityID, 2);

    // Tokyo's first theme now opens with Paris's, later in the table.
    for (const auto& [id, theme] : Data()->dic_ThemeData) theme->unlock -= 10;
    // Rows of countries 0 and 1 now both open at 0 trophies, and the later one has to win, giving
    // country 1. The pick is called directly, so the panel already open reads the changed table.
    Data()->dic_ThemeData.at(201)->unlock = 0;
    panel->PickCountryAndTheme();
    EXPECT_EQ(GM()->CountryID, 1);
}

// PickTheme draws at random among the themes not yet in appearTheme, and adds its choice there.
// Once the list holds the whole country it starts again with only the new pick, so the fourth of
// three themes may be any of them.
TEST_F(MatchTest, NoThemeRepeatsUntilAllWerePlayedAndThenAnyMayComeAgain) {
    MatchPanel* panel = OpenMatch();
    const auto themes = Themes(0);
    int repeats = 0;
    std::set<int> fourths;
    // The draws are random, hence many trials. If the fourth draw is even among three themes, it
    // misses the one just played in all 60 trials with a chance of (2/3)^60, about 3 in 10^11.
    for (int trial = 0; trial < 60; ++trial) {
        GM()->appearTheme.clear();
        std::vector<int> played;
        for (int i = 0; i < 3; ++i) {
            panel->PickTheme(themes);
            played.push_back(GM()->themeID);
        }
        // The form with both end iterators also compares lengths, so three picks pass only if the
        // country has exactly three themes and each was drawn once.
        EXPECT_TRUE(std::is_permutation(played.begin(), played.end(), themes.begin(), themes.end()));
        panel->PickTheme(themes);
        EXPECT_EQ(GM()->appearTheme, std::vector<int>{GM()->themeID});
        fourths.insert(GM()->themeID);
        if (GM()->themeID == played.back()) ++repeats;
    }
    EXPECT_GT(repeats, 0);  // even the theme just played
    EXPECT_EQ(fourths.size(), themes.size());
}

TEST_F(MatchTest, ANewCountryForgetsThePlayedThemes) {
    // Themes 101 and 102 were played in country 0, while 50 trophies lead to country 1. The change
    // of country must empty the list before the new theme is noted, or the old IDs would still be
    // in it.
    GM()->appearCountryID = 0;
    GM()->appearTheme = {101, 102};
    PlayerPrefsData::SetTrophyCount(50);
    OpenMatch();
    EXPECT_EQ(GM()->appearCountryID, 1);
    EXPECT_EQ(GM()->appearTheme, std::vector<int>{GM()->themeID});
}

TEST_F(MatchTest, DuringTheGuideTheContestIsTheme103InCountry0) {
    PlayerPrefsData::SetIsGuide(true);
    // Without the guide, 130 trophies would give country 2, the same country as the played list
    // set below. Both must give way to the guide's fixed choice.
    PlayerPrefsData::SetTrophyCount(130);
    GM()->appearCountryID = 2;
    GM()->appearTheme = {301};
    MatchPanel* panel = OpenMatch();
    EXPECT_EQ(GM()->CountryID, 0);
    EXPECT_EQ(GM()->themeID, 103);
    EXPECT_EQ(GM()->appearTheme, std::vector<int>{103});
    (void)panel;
}

TEST_F(MatchTest, TheSearchFlickersInRealTimeThenSettlesOnTheShownAvatarAndARandomName) {
    // Times below add up from this opening: checks fall at 0.1, 0.2, 1.1, 1.3 and 2.1 s, around a
    // search that ends at 1.2 s.
    MatchPanel* panel = OpenMatch();
    HeadAni& other = *panel->otherHead;
    const auto placeholder = other.HeadImg->sprite();
    EXPECT_EQ(other.name->text(), "");
    EXPECT_EQ(panel->playerHead->name->text(), "Mira");
    EXPECT_EQ(other.avatars().size(), Data()->dic_HeadImgSelectData.size() - 1);  // all but the player's
    Seconds(0.1f);
    EXPECT_EQ(other.HeadImg->sprite(), placeholder);  // no step before 0.12 s
    // At 0.2 s a single step of 0.12 s has passed, since the second is due at 0.24 s; the cursor
    // therefore stands at exactly 1.
    Seconds(0.1f);
    ASSERT_EQ(other.cursor(), 1);  // the first picture shown is the second of the list
    EXPECT_EQ(other.HeadImg->sprite()->name, std::to_string(other.avatars()[1]));
    Seconds(0.9f);
    EXPECT_EQ(other.name->text(), "");
    EXPECT_EQ(panel->TitleText->text(), "Finding an Opponent");
    EXPECT_EQ(panel->HeadContent->anchoredPosition().y, panel->SpawnPosY);
    Seconds(0.2f);  // 1.3 s: found
    EXPECT_EQ(panel->TitleText->text(), "Opponent Found!");
    LanguageManager::Instance()->OnLoadMutiLanguage(MutiLanguageType::language_Chinese);
    EXPECT_EQ(panel->TitleText->text(), "找到对手了！");  // a language switch keeps the found title
    // A search of 1.2 s has room for about ten steps of 0.12 s; the bound of 7 leaves slack for
    // steps that wait for the next frame.
    EXPECT_GE(other.cursor(), 7);
    EXPECT_EQ(GM()->NPCHead, other.HeadImg->sprite());
    EXPECT_EQ(other.name->text(), Data()->dic_PlayerNameData.at(GM()->NPCNameID)->Name);
    EXPECT_EQ(panel->HeadContent->anchoredPosition().y, panel->SpawnPosY);
    Seconds(0.8f);  // 2.1 s: the heads have moved, the strip fades in
    EXPECT_EQ(panel->HeadContent->anchoredPosition().y, panel->TargetPosY);
    // The heads arrive at about 2.0 s and the strip takes 0.3 s to fade in, so at 2.1 s its alpha
    // lies strictly between the two ends.
    EXPECT_GT(panel->CityContent_CG->alpha(), 0.0f);
    EXPECT_LT(panel->CityContent_CG->alpha(), 1.0f);
}

TEST_F(MatchTest, TheOpponentsAvatarIsNeverThePlayersOwn) {
    for (int mine : {1, 6, 14}) {
        SCOPED_TRACE(mine);
        // Set before the panel opens, because the opponent's list leaves out whichever avatar is
        // current at that time.
        PlayerPrefsData::SetCurrentHeadImg(mine);
        MatchPanel* panel = OpenMatch();
        ASSERT_NE(panel, nullptr);
        const std::vector<int>& avatars = panel->otherHead->avatars();
        EXPECT_EQ(std::count(avatars.begin(), avatars.end(), mine), 0);
        Seconds(1.4f);  // found
        EXPECT_NE(GM()->NPCHeadID, mine);
        EXPECT_EQ(GM()->NPCHeadID, avatars[static_cast<size_t>(panel->otherHead->cursor())]);
        ASSERT_NE(GM()->NPCHead, nullptr);
        EXPECT_EQ(GM()->NPCHead->name, std::to_string(GM()->NPCHeadID));
        PanelController::Instance()->Close(MatchPanel::kPanelName);
        Frames(1);
    }
    // A table of one avatar leaves the opponent the same face rather than none.
    auto& table = Data()->dic_HeadImgSelectData;
    // Copies the shared pointer, which keeps the row alive through Clear() so that it can be added
    // back.
    const auto only = table.at(6);
    table.Clear();
    table.Add(6, only);
    PlayerPrefsData::SetCurrentHeadImg(6);
    EXPECT_EQ(HeadAni::OpponentAvatars(), std::vector<int>{6});
}

// One strip: its length, the theme drawn, and the steps and resting index that must follow. Steps
// count banners moved, not full turns.
struct SpinCase {
    const char* name;
    int themes;     // of country 0, in table order
    int chosen;     // index of the theme to land on; -1: the guide's 103, not in the list
    int steps;
    int restsOn;
};

class SpinTest : public MatchTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, TheStripTurnsFourTimesAndRestsOnTheChosenBanner) {
    const SpinCase& c = GetParam();
    auto& country = Data()->dic_Country.at(0);
    if (c.chosen < 0) {
        PlayerPrefsData::SetIsGuide(true);
        // The guide always takes theme 103; removing its row before the panel opens makes the
        // lookup fail and the index become -1.
        country.erase(std::remove_if(country.begin(), country.end(), [](const auto& t) { return t->ID == 103; }), country.end());
    }
    // Shortens the country to its first rows. The count must not exceed the rows present, as
    // resize would then append null pointers.
    country.resize(static_cast<size_t>(c.themes));
    if (c.chosen >= 0) {
        // Every other theme was played: the draw must land on the chosen one.
        GM()->appearCountryID = 0;
        for (int i = 0; i < c.themes; ++i)
            if (i != c.chosen) GM()->appearTheme.push_back(country[static_cast<size_t>(i)]->ID);
    }
    MatchPanel* panel = OpenMatch();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentThemeIDIndex, c.chosen);
    // Search 1.2 s, heads 0.5 + 0.3 s, strip 0.3 s: the first step at 2.3 s, one every 0.2 s.
    const float startShows = 2.3f + 0.2f * static_cast<float>(c.steps - 1) + 0.3f;
    // For 12 steps the last one starts at 2.3 + 0.2 * 11 = 4.5 s and the button is due at 4.8 s.
    // It is looked for at 4.7 s, still hidden, and at 4.9 s, shown.
    Seconds(startShows - 0.1f);
    EXPECT_FALSE(panel->StartButton->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(panel->StartButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->scrollCount, c.steps);
    EXPECT_EQ(panel->refCount, c.steps);
    EXPECT_EQ(panel->_scrollView->Context.SelectedIndex, c.restsOn);
    // One cell back per step, the same way round.
    if (c.themes > 1) {
        // The scroll target is not wrapped to the strip's length: after 12 steps over three themes
        // it is -12, although the selected index is 0 again.
        EXPECT_EQ(panel->_scrollView->scroller->target(), static_cast<float>(-c.steps));
    }
    // Lets the last scroll come to rest; a cell still moving would not be within 0.001 of the
    // middle, which is position 0.5.
    Seconds(0.5f);
    int centred = 0;
    for (CityBannerScrollView* cell : ShownCells(panel)) {
        if (std::abs(cell->currentPosition - 0.5f) > 1e-3f) continue;
        ++centred;
        EXPECT_EQ(cell->Index, c.restsOn);
    }
    EXPECT_EQ(centred, 1);
}

// The steps fit 4 * themes - chosen: 12 - 0 = 12, 12 - 2 = 10, 8 - 1 = 7, 4 - 0 = 4. For a theme
// not in the strip, -1 gives 8 + 1 = 9. Going back 9 places from index 0 in a strip of two ends on
// index 1.
INSTANTIATE_TEST_SUITE_P(Strips, SpinTest,
                         ::testing::Values(SpinCase{"ThreeThemesFirst", 3, 0, 12, 0}, SpinCase{"ThreeThemesLast", 3, 2, 10, 2},
                                           SpinCase{"TwoThemesSecond", 2, 1, 7, 1}, SpinCase{"OneTheme", 1, 0, 4, 0},
                                           SpinCase{"ThemeNotInTheStrip", 2, -1, 9, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchTest, OnlyTheCentredBannerShowsItsPicture) {
    MatchPanel* panel = OpenMatch();
    // Longer than the longest spin of three themes, 12 steps with the button at 4.8 s, so the
    // strip is at rest.
    Seconds(6);
    const auto cells = ShownCells(panel);
    ASSERT_GE(cells.size(), 5u);
    for (CityBannerScrollView* cell : cells) {
        const bool centred = std::abs(cell->currentPosition - 0.5f) < 1e-3f;
        EXPECT_EQ(cell->image->color().a, centred ? 1.0f : 0.0f) << cell->currentPosition;
        if (centred) {
            EXPECT_EQ(cell->image->sprite()->name, std::to_string(GM()->themeID));
        }
    }
    // Half a cell off the middle still counts as centred; a whole cell does not.
    CityBannerScrollView* cell = cells.front();
    struct Place {
        float position;
        bool shown;
    };
    // The picture shows at less than 0.2 from the middle: 0.31 is 0.19 away and shows, 0.3 and 0.7
    // are 0.2 away and do not. Position 0 must stay last, because the pose checked after the loop
    // is the one it leaves.
    for (const Place p : {Place{0.5f, true}, Place{0.41f, true}, Place{0.31f, true}, Place{0.3f, false}, Place{0.7f, false},
                          Place{0.0f, false}}) {
        cell->UpdatePosition(p.position);
        EXPECT_EQ(cell->image->color().a, p.shown ? 1.0f : 0.0f) << p.position;
        EXPECT_EQ(cell->animator->GetCurrentStateInfo().normalizedTime, p.position);
    }
    EXPECT_EQ(cell->transform()->anchoredPosition().x, -1100.0f);  // the "scroll" pose at the strip's start
}

struct StartCase {
    const char* name;
    bool guide;
};

class StartTest : public MatchTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, StartOpensTheVSScreenAndDuringTheGuideOnlyOnce) {
    PlayerPrefsData::SetIsGuide(GetParam().guide);
    MatchPanel* panel = OpenMatch();
    Seconds(6);
    std::string error;
    // The tap goes through the button's scene path, so the button has to be on screen by now; the
    // wait above sees to that.
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", error)) << error;
    EXPECT_NE(PanelController::Instance()->Get("VSPanel"), nullptr);
    // During the guide the first tap switches the button off, which keeps a second tap from
    // starting the contest again.
    EXPECT_EQ(panel->StartButton->interactable(), !GetParam().guide);
    EXPECT_EQ(Panel<MatchPanel>(), panel);  // it stays under the VS screen
}

INSTANTIATE_TEST_SUITE_P(Guide, StartTest, ::testing::Values(StartCase{"Off", false}, StartCase{"On", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel
