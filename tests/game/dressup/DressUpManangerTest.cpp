/*
 * Follows a choice from the clicked cell to its results: the worn id, the pieces on the
 * character's layers, the paint layers of a make-up category and the highlighted cell. A
 * category's none item is either worn like a real piece or empties the category, and many tests
 * turn on that difference. The fixture's heard record collects the messages sent to the make-up
 * tools, so it is cleared just before the action under test. Lists and default outfits are made
 * when the panel opens, so themes, guide state and unlocks are set before that.
 */
#include "tests/game/dressup/DressFixture.h"

#include <algorithm>

namespace mirel {
namespace {

using testing::DressTest;

// Theme 103 (the tutorial's) offers Dress, Shoes, Bag, Acc, NeckLace, Earrings, Glasses, Tattoo
// and every makeup category; its lists keep table order while the guide runs.

TEST_F(DressTest, DefaultOutfitWearsTheRealNoneItemsAndHighlightsTheOthers) {
    Open();
    // An expected 0 means that nothing is worn, yet the cell of the none item is still
    // highlighted. For the others the none item is both worn and highlighted.
    for (const auto& [category, expected] : std::vector<std::pair<BigEquipType, int>>{
             {BigEquipType::Dress, 1000}, {BigEquipType::Hair, 11000}, {BigEquipType::Lip, 12000},
             {BigEquipType::Eyes, 13000}, {BigEquipType::EyeLash, 15000}, {BigEquipType::EyeBrow, 17000},
             {BigEquipType::Shoes, 0}, {BigEquipType::Face, 0}, {BigEquipType::EyeShadow, 0}}) {
        SCOPED_TRACE(EnumMemberName(category));
        EXPECT_EQ(Worn(category), expected);
        EXPECT_TRUE(Cell(Record(category)->DeleteID)->selected());
    }
    // Painted none items go on as fully visible default layers, without showing the tool tray.
    ASSERT_EQ(PaintLayers(BigEquipType::Lip).size(), 1u);
    // Is0To1 is false for a layer that starts fully visible and is wiped by strokes, true for one
    // that starts empty and is painted in.
    EXPECT_FALSE(PaintLayers(BigEquipType::Lip).front()->Is0To1);
    EXPECT_EQ(PieceAlpha(Layer(115)->GetChild(0)), 1.0f);
    EXPECT_TRUE(PaintLayers(BigEquipType::Face).empty());
    EXPECT_TRUE(heard.makeUpContentAni.empty());
}

TEST_F(DressTest, ChoosingTheWornColourAgainKeepsItsLayerAndOnlyCallsItsToolBack) {
    Open();
    Choose(12001);
    // Child 0 is the bare lips, child 1 the colour just chosen. Keeping the pointer lets the test
    // tell a kept layer from one rebuilt in the same place, which would lose the player's strokes.
    GameObject* piece = Layer(115)->GetChild(1);
    heard.Clear();
    DressUpMananger::Instance()->OnClickItem(Cell(12001)->item(), false);
    EXPECT_EQ(Pieces(115), 2);
    EXPECT_EQ(Layer(115)->GetChild(1), piece);
    EXPECT_EQ(PaintLayers(BigEquipType::Lip).size(), 2u);
    // Comparing whole vectors also rules out a repeated message: one tool switch and one call to
    // show the tray.
    EXPECT_EQ(heard.switchMakeUpTool, std::vector<BigEquipType>{BigEquipType::Lip});
    EXPECT_EQ(heard.makeUpContentAni, std::vector<bool>{true});
    EXPECT_TRUE(Cell(12001)->selected());
}

TEST_F(DressTest, NoneItemOfAnOptionalCategoryTakesThePieceOff) {
    Open();
    Choose(4001);
    EXPECT_EQ(Pieces(20), 1);
    EXPECT_FALSE(Cell(4000)->selected());
    Choose(4000);
    EXPECT_EQ(Worn(BigEquipType::Shoes), 0);
    EXPECT_EQ(Pieces(20), 0);
    EXPECT_TRUE(Cell(4000)->selected());
    EXPECT_FALSE(Cell(4001)->selected());
    // Taking off what is already off must change nothing; in particular the none cell must not
    // toggle to unselected.
    Choose(4000);
    EXPECT_TRUE(Cell(4000)->selected());
    EXPECT_EQ(Pieces(20), 0);
}

TEST_F(DressTest, PaintedNoneItemResetsTheCategoryToOneBareLayer) {
    Open();
    Choose(12001);
    Choose(12003);
    // Colours stack instead of replacing each other: the bare layer, 12001 and 12003 make three.
    EXPECT_EQ(Pieces(115), 3);
    heard.Clear();
    Choose(12000);
    EXPECT_EQ(Worn(BigEquipType::Lip), 12000);
    // Asserted, not just expected, because the lines below reach for the first layer and would
    // fail badly on an empty list.
    ASSERT_EQ(Pieces(115), 1);
    ASSERT_EQ(PaintLayers(BigEquipType::Lip).size(), 1u);
    EXPECT_FALSE(PaintLayers(BigEquipType::Lip).front()->Is0To1);
    EXPECT_EQ(PieceAlpha(Layer(115)->GetChild(0)), 1.0f);
    EXPECT_TRUE(Cell(12000)->selected());
    EXPECT_FALSE(Cell(12003)->selected());
    EXPECT_EQ(heard.makeUpContentAni, std::vector<bool>{false});
    // Choosing the none item while it is worn keeps the very same object and sends the tray no
    // further message.
    GameObject* bare = Layer(115)->GetChild(0);
    heard.Clear();
    Choose(12000);
    EXPECT_EQ(Layer(115)->GetChild(0), bare);
    EXPECT_TRUE(heard.makeUpContentAni.empty());
}

// layersStay tells whether the paint remains on the face once the category's worn id has gone back
// to 0.
struct ClearCase {
    BigEquipType category;
    int item, layer;
    bool layersStay;
};

class ClearPaintedTest : public DressTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearPaintedTest, ClearingKeepsPaintExceptOnFaceAndEyeShadow) {
    const ClearCase c = GetParam();
    // The category's none item empties it instead of being worn.
    Record(c.category)->wearOrnot = false;
    Open();
    EXPECT_EQ(Worn(c.category), 0);
    Choose(c.item);
    // One piece and not two: with no default worn, there is no bare layer under the colour.
    EXPECT_EQ(Pieces(c.layer), 1);
    heard.Clear();
    Choose(Record(c.category)->DeleteID);
    EXPECT_EQ(Worn(c.category), 0);
    EXPECT_FALSE(Cell(c.item)->selected());
    EXPECT_TRUE(Cell(Record(c.category)->DeleteID)->selected());
    // The worn id and the paint can part ways here: for Lip the id is 0 while its one layer stays,
    // and the tray hears nothing. For Face the layer goes and the tray gets one message.
    EXPECT_EQ(Pieces(c.layer), c.layersStay ? 1 : 0);
    EXPECT_EQ(PaintLayers(c.category).size(), c.layersStay ? 1u : 0u);
    EXPECT_EQ(heard.makeUpContentAni.size(), c.layersStay ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Categories, ClearPaintedTest,
                         ::testing::Values(ClearCase{BigEquipType::Lip, 12001, 115, true},
                                           ClearCase{BigEquipType::EyeLash, 15001, 130, true},
                                           ClearCase{BigEquipType::EyeBrow, 17001, 135, true},
                                           ClearCase{BigEquipType::Face, 14001, 110, false},
                                           ClearCase{BigEquipType::EyeShadow, 16001, 120, false}),
                         [](const auto& info) { return std::string(EnumMemberName(info.param.category)); });

TEST_F(DressTest, ThemeListsOfferTheirOwnItemsAndTheEveryThemeOnes) {
    struct Case {
        int theme, item;
        bool listed;
    };
    // 1001 is listed under both themes, 1003 only under 103 and 1002 only under 102, so each
    // themed item is tested where it belongs and where it does not.
    for (const Case c : {Case{103, 1001, true}, Case{102, 1001, true}, Case{103, 1003, true}, Case{102, 1003, false},
                         Case{102, 1002, true}, Case{103, 1002, false}, Case{103, 1010, true}}) {
        SCOPED_TRACE(::testing::Message() << "theme " << c.theme << " item " << c.item);
        GM()->themeID = c.theme;
        auto* wardrobe = DressUpMananger::Instance();
        // The lists are built here without a panel. One wardrobe serves all the cases, so it is
        // reset first; then the categories are selected, because the list building takes them as
        // its input.
        wardrobe->ResetVisitState();
        std::vector<int> all;
        std::vector<BigEquipType> dress, make;
        wardrobe->SelectThemeCategories(all, dress, make);
        wardrobe->BuildThemeItemLists(dress, make);
        const auto& list = GM()->dic_DressItemData[BigEquipType::Dress];
        const bool found = std::any_of(list.begin(), list.end(), [&](DressUpData* d) { return d->ID == c.item; });
        EXPECT_EQ(found, c.listed);
        // Table order, the none item first.
        EXPECT_EQ(list.front()->ID, 1000);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](auto* a, auto* b) { return a->ID < b->ID; }));
    }
}

TEST_F(DressTest, TrophyGatedCellIsHiddenUntilARewardUnlocksIt) {
    Open();
    // The cell exists but is inactive: a gated item is hidden, not left out of the list.
    ASSERT_NE(Cell(1010), nullptr);
    EXPECT_FALSE(Cell(1010)->node()->activeSelf());
    Close();
    // Stored ahead of 1010, so that giving up at the unknown id would leave 1010 locked and fail
    // the test.
    PlayerPrefsData::SetDressNeedTrophyItemUnLock(99999);  // no longer in the table: passed over
    PlayerPrefsData::SetDressNeedTrophyItemUnLock(1010);
    Open();
    EXPECT_TRUE(Cell(1010)->node()->activeSelf());
    EXPECT_FALSE(CommonData::Instance()->dic_DressUpData.at(1010)->needTrophyorNot);
}

TEST_F(DressTest, ListsKeepTableOrderWhileTheGuideRunsAndShuffleAllButTheFirstOtherwise) {
    // Reads the order on screen. Children are walked by position and each is matched to the cell
    // that owns it, since the dictionary's own order says nothing about the layout.
    auto cellIds = [](BigEquipType t) {
        std::vector<int> ids;
        GameObject* content = List(t)->content;
        for (int i = 0; i < content->childCount(); ++i)
            for (const auto& [id, cell] : GM()->dic_LittleItem)
                if (cell->node() == content->GetChild(i)) ids.push_back(id);
        return ids;
    };
    // A category belongs to either the dress or the make-up lists, so one of the two loops adds
    // nothing and callers need not know which.
    auto tableIds = [](BigEquipType t) {
        std::vector<int> ids;
        for (auto* item : GM()->dic_DressItemData[t]) ids.push_back(item->ID);
        for (auto* item : GM()->dic_MakeItemData[t]) ids.push_back(item->ID);
        return ids;
    };
    PlayerPrefsData::SetIsGuide(true);
    Open();
    for (BigEquipType t : {BigEquipType::Dress, BigEquipType::Shoes, BigEquipType::Lip, BigEquipType::Hair})
        EXPECT_EQ(cellIds(t), tableIds(t)) << EnumMemberName(t);
    // The order is fixed when the lists are built, so the panel must be closed and opened again
    // for the changed guide state to show.
    Close();
    PlayerPrefsData::SetIsGuide(false);
    Open();
    bool anyMoved = false;
    for (BigEquipType t : {BigEquipType::Dress, BigEquipType::Shoes, BigEquipType::Bag, BigEquipType::Acc,
                           BigEquipType::Lip, BigEquipType::Hair, BigEquipType::Eyes}) {
        std::vector<int> cells = cellIds(t), table = tableIds(t);
        EXPECT_EQ(cells.front(), table.front()) << EnumMemberName(t);
        // A single list may come out of the shuffle in table order, so it is enough that one of
        // the seven has moved.
        anyMoved = anyMoved || cells != table;
        // Sorting undoes the shuffle because the table runs in ascending id order. Equality then
        // shows that no item was lost or doubled.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(cells, table) << EnumMemberName(t);
    }
    // Seven lists of at least eight items all in table order by chance: far less likely than a fault.
    EXPECT_TRUE(anyMoved);
}

TEST_F(DressTest, DefaultIdListsFollowWhetherTheThemeOffersDress) {
    Open(103);
    // Face and EyeShadow are missing because their none items are not worn, so they have no
    // default piece to list.
    EXPECT_EQ(GM()->headIDList, (std::vector<int>{11000, 12000, 13000, 15000, 17000}));
    EXPECT_EQ(GM()->bodyIDList, std::vector<int>{1000});
    Close();
    Open(101);
    // Without Dress the body needs two defaults, a top and a bottom, where theme 103 has one.
    EXPECT_EQ(GM()->bodyIDList, (std::vector<int>{2000, 3000}));
    EXPECT_EQ(Worn(BigEquipType::UpCoat), 2000);
    EXPECT_EQ(Worn(BigEquipType::DownWaist), 3000);
}

}  // namespace
}  // namespace mirel
