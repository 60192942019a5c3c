/*
 * Builds opponent figures inside an open dress panel and checks which outfit row they wear, which
 * pieces they draw from it, how these replace the defaults on the numbered layers, and when the
 * countdown reveals them. A test first opens the panel, then sets the rows, GM()->playerWon and
 * GM()->NPCHeadID, and only then calls MakeNPC, since the row and the picks are fixed on
 * construction. The pieces appear on the body a frame later, so Frames() must run before layers
 * are read. Broadcasts of the reveal are caught in static lists together with their times.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/contest/NPCRole.h"
#include "game/data/GameItemBase.h"
#include "game/dressup/MakeUpMask.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "game/widgets/GroupPicture.h"
#include "tests/game/contest/ContestFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace mirel {
namespace {

using testing::ContestTest;

// Listeners are registered as plain function pointers, so what they hear is kept in static
// members. Each list gets one time per broadcast: its size tells how often the event came, its
// values when.
struct Heard {
    static inline std::vector<double> pkMask, effectScore;
    static void PKMask() { pkMask.push_back(Time::time()); }
    static void EffectScore() { effectScore.push_back(Time::time()); }
};

class NPCTest : public ContestTest {
protected:
    void SetUp() override {
        ContestTest::SetUp();
        // Static lists outlive a test, so times left by the previous one would spoil the counts.
        Heard::pkMask.clear();
        Heard::effectScore.clear();
        EventCenter::AddListener(GameEventType::PKMask, &Heard::PKMask);
        EventCenter::AddListener(GameEventType::PlayEffectScore, &Heard::EffectScore);
    }
    void TearDown() override {
        // The figures go first, while the panel they were given still stands; the base class takes
        // down the contest last.
        npcs.clear();
        EventCenter::RemoveListener(GameEventType::PKMask, &Heard::PKMask);
        EventCenter::RemoveListener(GameEventType::PlayEffectScore, &Heard::EffectScore);
        ContestTest::TearDown();
    }
    // Needs panel to be set by OpenDressPanel. The fixture owns the figure, so the returned
    // pointer is valid only until npcs is cleared. The 2 is the key of the opponent's name in
    // dic_PlayerNameData.
    NPCRole* MakeNPC() {
        auto prefab = Resources::LoadTemplate(NPCRole::kTemplate);
        EXPECT_NE(prefab, nullptr);
        GameObject* copy = prefab->Instantiate(panel->PlayerContent);
        npcs.push_back(std::make_unique<NPCRole>(copy, panel->PlayerContent, GroupPicture::Get("profile", "3"), 2, panel));
        return npcs.back().get();
    }
    // The theme's outfit rows become these.
    void Rows(int theme, std::vector<std::pair<std::vector<int>, bool>> rows) {
        // Replaces the theme's rows in the shared table, so it only affects figures made
        // afterwards. IDs count up from 901 in the order given.
        auto& list = Data()->dic_ThemeNPCDress.GetOrAdd(theme);
        list.clear();
        int id = 900;
        for (auto& [parts, best] : rows) {
            auto row = std::make_shared<NPCDress>();
            row->ID = ++id;
            row->Scene = theme;
            row->part = parts;
            row->wheterBestOrNot = best;
            list.push_back(row);
        }
    }
    // Gives an empty string unless the layer holds exactly one piece with a picture. A default
    // left lying beside its replacement therefore fails the comparison too.
    static std::string PieceOf(GameObject* layer) {
        if (!layer || layer->childCount() != 1) return "";
        auto* image = layer->GetChild(0)->GetComponent<Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
    // Looks among the dress items first and falls back to make-up. The category needs an item in
    // one of the two, and its first item's layer stands for the whole category.
    static int LayerOf(BigEquipType category) {
        const auto& dress = GM()->dic_DressItemData[category];
        if (!dress.empty()) return dress.front()->layerIndex01;
        return GM()->dic_MakeItemData[category].front()->layerIndex01;
    }

    DressPanel* panel = nullptr;
    std::vector<std::unique_ptr<NPCRole>> npcs;
};

TEST_F(NPCTest, ALosingPlayerFacesTheThemesFirstBestRowWornOverTheDefaults) {
    panel = OpenDressPanel(101);
    auto& rows = Data()->dic_ThemeNPCDress.GetOrAdd(101);
    // A copy of the first row, marked best and put at the end, gives the theme a second best row.
    // Only a figure that takes the first of them passes.
    auto later = std::make_shared<NPCDress>(*rows.front());
    later->ID = 999;
    later->wheterBestOrNot = true;
    rows.push_back(later);
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->wheterBestOrNot; });
    // Makes sure the table had a best row of its own; otherwise the search would find the added
    // one and the test would prove nothing.
    ASSERT_NE(first->get(), later.get());
    GM()->playerWon = false;
    NPCRole* npc = MakeNPC();
    ASSERT_EQ(npc->row, first->get());
    Frames(2);
    // Dress categories first, each in row order; every piece is one of its list's, never the first.
    std::vector<int> dress, makeUp;
    // Splits the row's categories by the dress table and then joins the halves, which gives the
    // expected order of picks: a row of make-up, dress, make-up is expected as dress, make-up,
    // make-up.
    for (int part : npc->row->part) (Data()->dic_DressUpEquipTypeData.ContainsKey(part) ? dress : makeUp).push_back(part);
    dress.insert(dress.end(), makeUp.begin(), makeUp.end());
    ASSERT_EQ(npc->picks.size(), dress.size());
    for (size_t i = 0; i < dress.size(); ++i) {
        const auto category = static_cast<BigEquipType>(dress[i]);
        GameItemBase* item = npc->picks[i];
        SCOPED_TRACE(EnumMemberName(category));
        EXPECT_EQ(item->BigEquipTypeID, category);
        EXPECT_EQ(PieceOf(npc->Layer(item->layerIndex01)), std::to_string(item->ID));
        // A remainder of 0 marks the first piece of a list, as with the default top 2000 and
        // shorts 3000.
        EXPECT_NE(item->ID % 1000, 0);
    }
    // The theme has no Dress: the default top and bottom stay where the row picks none.
    EXPECT_EQ(npc->Layer(100)->name(), "100");
}

TEST_F(NPCTest, AWinningPlayerMayFaceAnyRowBestOnesIncluded) {
    panel = OpenDressPanel(101);
    GM()->playerWon = true;
    std::set<int> seen;
    // Rows are drawn at random, so figures are made until three different rows were seen. With an
    // even draw, one given row stays unseen through 40 figures with a chance of (2/3)^40, about 1
    // in 10 million.
    for (int i = 0; i < 40 && seen.size() < 3; ++i) {
        seen.insert(MakeNPC()->row->ID);
        npcs.clear();
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(NPCTest, ACategoryOfTwoItemsAlwaysYieldsTheSecond) {
    panel = OpenDressPanel(101);
    auto& shoes = GM()->dic_DressItemData[BigEquipType::Shoes];
    ASSERT_GE(shoes.size(), 2u);
    // The first item is left out of the draw, so a list cut to two leaves one possible result,
    // whether the player won or lost. The ten repeats would show up a draw that includes the
    // first.
    shoes.resize(2);
    Rows(101, {{{static_cast<int>(BigEquipType::Shoes)}, true}});
    for (bool won : {false, true}) {
        GM()->playerWon = won;
        for (int i = 0; i < 10; ++i) {
            NPCRole* npc = MakeNPC();
            ASSERT_EQ(npc->picks.size(), 1u);
            EXPECT_EQ(npc->picks[0], shoes[1]);
            npcs.clear();
        }
    }
}

TEST_F(NPCTest, APickedPieceReplacesTheDefaultOfItsLayerAndPaintedOnesShowFully) {
    panel = OpenDressPanel(101);
    // One dress category and one make-up category, so both kinds of piece go through the same
    // checks.
    Rows(101, {{{static_cast<int>(BigEquipType::Hair), static_cast<int>(BigEquipType::Lip)}, true}});
    NPCRole* npc = MakeNPC();
    ASSERT_EQ(npc->picks.size(), 2u);
    // The defaults and the picks go on in the same frame, in the order they were asked for.
    Frames(1);
    for (GameItemBase* item : npc->picks) {
        GameObject* layer = npc->Layer(item->layerIndex01);
        EXPECT_EQ(PieceOf(layer), std::to_string(item->ID));
        GameObject* piece = layer->GetChild(0);
        // On the opponent a make-up piece carries no MakeUpMask and is fully opaque at once,
        // unlike something still to be painted on.
        EXPECT_EQ(piece->GetComponent<MakeUpMask>(), nullptr);
        EXPECT_EQ(piece->GetComponent<Image>()->alpha(), 1.0f);
        EXPECT_EQ(layer->transform().localScale().x, 0.25f);
    }
    // The defaults of the other layers stay: eyes, brows, the top and the shorts.
    EXPECT_EQ(PieceOf(npc->Layer(LayerOf(BigEquipType::Eyes))), "13000");
    EXPECT_EQ(PieceOf(npc->Layer(LayerOf(BigEquipType::UpCoat))), "2000");
    EXPECT_EQ(PieceOf(npc->Layer(LayerOf(BigEquipType::DownWaist))), "3000");
    // Layers ascend: a higher number draws later.
    std::vector<int> order;
    // Layers are children named by their number. For a name without one, atoi gives 0, and a child
    // is counted only if Layer() finds something under its number.
    for (int i = 0; i < npc->body->childCount(); ++i)
        if (npc->Layer(std::atoi(npc->body->GetChild(i)->name().c_str()))) order.push_back(std::atoi(npc->body->GetChild(i)->name().c_str()));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    // A replaced piece goes back to the pool without its picture, and so does every piece sent
    // back at the contest's end: the pool keeps no picture of the figure alive. A spare copy takes
    // the replaced piece's place, so that it stays in the pool.
    Pool* pool = PoolManager::GetPool2(*npc->roleItemObj);
    ASSERT_NE(pool, nullptr);
    pool->Despawn(PoolManager::Spawn(npc->roleItemObj, {0, 0, 0}, 0));
    // Places the same item again, so the layer must give up its piece for a new copy of the same
    // picture.
    npc->PlaceLater(npc->picks[0]);
    Frames(2);
    EXPECT_EQ(PieceOf(npc->Layer(npc->picks[0]->layerIndex01)), std::to_string(npc->picks[0]->ID));
    // The count balances: one spare was put in, the new piece took one out, and the replaced piece
    // came back, which leaves 1 - 1 + 1 = 1.
    ASSERT_EQ(pool->inactive.size(), 1u);
    EXPECT_EQ(pool->inactive.front()->GetComponent<Image>()->sprite(), nullptr);
    EventCenter::Broadcast(PoolRecycle::RecycleRoleItem);
    EXPECT_TRUE(pool->active.empty());
    // An entry may no longer hold an object, so the picture is checked only where there is one.
    for (const auto& copy : pool->inactive) {
        if (GameObject* piece = copy.get()) {
            EXPECT_EQ(piece->GetComponent<Image>()->sprite(), nullptr) << piece->name();
        }
    }
}

TEST_F(NPCTest, SheWearsTheHairOfHerAvatarWhetherTheRowPicksHairOrNot) {
    panel = OpenDressPanel(101);
    const int hairLayer = LayerOf(BigEquipType::Hair);
    const std::vector<int> withHair{static_cast<int>(BigEquipType::Hair), static_cast<int>(BigEquipType::Lip)},
        withoutHair{static_cast<int>(BigEquipType::Lip)};
    // Avatar 6 has silver hair, avatar 8 blonde: neither is offered in theme 101.
    for (auto [avatar, hair] : {std::pair{6, 11008}, std::pair{8, 11007}})
        for (const auto& parts : {withHair, withoutHair}) {
            SCOPED_TRACE(::testing::Message() << "avatar " << avatar << ", " << parts.size() << " parts");
            // Guards the numbers written above against a change in the avatar table.
            ASSERT_EQ(Data()->dic_HeadImgSelectData.at(avatar)->hair, hair);
            GM()->NPCHeadID = avatar;
            Rows(101, {{parts, true}});
            NPCRole* npc = MakeNPC();
            // Both lists end at two picks: in Hair and Lip the hair is exchanged for the avatar's
            // own, while Lip alone gains it, 1 + 1 = 2.
            ASSERT_EQ(npc->picks.size(), 2u);
            EXPECT_EQ(std::count_if(npc->picks.begin(), npc->picks.end(),
                                    [](GameItemBase* item) { return item->BigEquipTypeID == BigEquipType::Hair; }),
                      1);
            Frames(1);
            EXPECT_EQ(PieceOf(npc->Layer(hairLayer)), std::to_string(hair));
            npcs.clear();
        }
    // No opponent drawn (a test's own model): the row decides.
    GM()->NPCHeadID = 0;
    Rows(101, {{withoutHair, true}});
    EXPECT_EQ(MakeNPC()->picks.size(), 1u);
}

TEST_F(NPCTest, TheCountdownHidesTheFigureUntilTheRevealThatStartsTheScoring) {
    panel = OpenDressPanel(103);
    // Taken before the figure is made, because its countdown starts with its construction and the
    // event times are measured from here.
    const double t0 = Time::time();
    NPCRole* npc = MakeNPC();
    EXPECT_EQ(npc->root->transform().localPosition(), NPCRole::kStartPosition);
    EXPECT_FLOAT_EQ(npc->root->transform().localScale().x, NPCRole::kScale);
    EXPECT_EQ(npc->NameTxt->text(), Data()->dic_PlayerNameData.at(2)->Name);
    EXPECT_EQ(npc->TimeTxt->text(), "0:03");
    EXPECT_EQ(npc->ContentTxt->text(), LanguageManager::Instance()->GetText(10024));
    EXPECT_FALSE(npc->TimeTip->activeSelf());
    // The odd 0.45 s shifts the readings below to 1.45, 2.45 and 3.45 s, away from the whole
    // seconds. The tip, hidden at the start, is out by now.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(npc->HeadImg->transform()->localScale().x, 0.7f);
    EXPECT_TRUE(npc->TimeTip->activeSelf());
    std::vector<std::string> shown;
    for (int s = 0; s < 3; ++s) {
        Seconds(1.0f);
        shown.push_back(npc->TimeTxt->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0:02", "0:01", "0:00"}));
    // The clock already reads 0:00 at 3.45 s, but the body stays invisible until the reveal more
    // than a second later.
    EXPECT_EQ(npc->bodyGroup->alpha(), 0.0f);
    // Brings the time to 5.95 s, past both broadcasts, so a size of 1 also shows that neither came
    // twice up to then.
    Seconds(2.5f);
    ASSERT_EQ(Heard::pkMask.size(), 1u);
    ASSERT_EQ(Heard::effectScore.size(), 1u);
    // The mask is announced at about 4.82 s and the scoring 0.3 s after it, at 5.12 s; the 0.05 s
    // tolerance covers events that wait for a frame.
    EXPECT_NEAR(Heard::pkMask[0] - t0, 4.82, 0.05);
    EXPECT_NEAR(Heard::effectScore[0] - t0, 5.12, 0.05);
    EXPECT_TRUE(npc->AppearEffect->activeSelf());
    EXPECT_FLOAT_EQ(npc->bodyGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(npc->shadow->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(npc->TimeTip->transform().localScale().x, 0.0f);
}

}  // namespace
}  // namespace mirel
