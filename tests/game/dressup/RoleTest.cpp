/*
 * Checks how the dressed model is put together: which pieces a layer holds, the order in which
 * layers are drawn, how the model fades in and what goes back to the pools when the panel closes.
 * The tests choose items by id through the fixture, then read the live nodes, where a later child
 * is drawn in front of an earlier one. Two tests first rewrite the layer index in the loaded item
 * data, to put a category into a layer of their choice.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "tests/game/dressup/DressFixture.h"

#include <algorithm>
#include <cctype>

namespace mirel {
namespace {

using testing::DressTest;

// Gives an empty string when no sprite is set; the piece must carry an Image.
std::string PictureOf(GameObject* piece) {
    const auto& sprite = piece->GetComponent<Image>()->sprite();
    return sprite ? sprite->name : "";
}

TEST_F(DressTest, ANonPaintedLayerHoldsOnePieceAndSharedLayersReplaceEachOther) {
    Open();
    Choose(4001);
    Choose(4002);
    ASSERT_EQ(Pieces(20), 1);
    EXPECT_EQ(PictureOf(Layer(20)->GetChild(0)), "4002");

    // Bags drawn in the shoes' layer: the two categories take turns in it.
    for (auto* bag : GM()->dic_DressItemData[BigEquipType::Bag]) bag->layerIndex01 = 20;
    Choose(5003);
    ASSERT_EQ(Pieces(20), 1);
    EXPECT_EQ(PictureOf(Layer(20)->GetChild(0)), "5003");
    Choose(4001);  // takes 4002 off, whose piece the bag already replaced
    ASSERT_EQ(Pieces(20), 1);
    EXPECT_EQ(PictureOf(Layer(20)->GetChild(0)), "4001");
}

TEST_F(DressTest, ThreeLipsticksStackThreeEmptyPaintLayersNewestLast) {
    Open(102);
    heard.Clear();
    for (int id : {12001, 12002, 12007}) Choose(id);
    EXPECT_EQ(heard.makeUpContentAni, (std::vector<bool>{true, true, true}));
    GameObject* lips = Layer(115);
    ASSERT_EQ(lips->childCount(), 4);  // the bare default layer, then the three chosen ones
    const auto& layers = PaintLayers(BigEquipType::Lip);
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_FALSE(layers[0]->Is0To1);
    EXPECT_EQ(PieceAlpha(lips->GetChild(0)), 1.0f);
    const char* names[] = {"12001", "12002", "12007"};
    // Entry 0 is the bare default, so paint layer i pairs with names[i - 1]: layer 1 is 12001,
    // layer 3 is 12007. Each already has its picture, yet its alpha is 0 because nothing has been
    // painted.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(layers[static_cast<size_t>(i)]->gameObject(), lips->GetChild(i));
        EXPECT_EQ(PictureOf(lips->GetChild(i)), names[i - 1]);
        EXPECT_TRUE(layers[static_cast<size_t>(i)]->Is0To1);
        EXPECT_EQ(PieceAlpha(lips->GetChild(i)), 0.0f);
    }
}

TEST_F(DressTest, MakeupLayersSitOnTheFaceAtAQuarterScale) {
    Open();
    Choose(4001);
    for (int layer : {115, 150, 125}) {
        SCOPED_TRACE(layer);
        const RectTransform& rt = Layer(layer)->transform();
        EXPECT_EQ(rt.localScale(), Vector3(0.25f, 0.25f, 0.25f));
        EXPECT_EQ(rt.localPosition(), Vector3(-52.4f, 512.6f, 0));
    }
    const RectTransform& shoes = Layer(20)->transform();
    EXPECT_EQ(shoes.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(shoes.localPosition(), Vector3(0, 0, 0));
}

TEST_F(DressTest, ANewLowerLayerIsDrawnBehindEveryOther) {
    Open();
    // The layers of the body (10) and face (100) are there from the default outfit, so layer 5 is
    // made last but must come first among the layers; simply appending it would draw the tattoo on
    // top.
    for (auto* tattoo : GM()->dic_DressItemData[BigEquipType::Tattoo]) tattoo->layerIndex01 = 5;
    Choose(10002);
    GameObject* root = Role::Instance->gameObject();
    std::vector<int> layerOrder;
    // Layer nodes are the children whose names start with a digit, and that number is their place
    // in the order. Any other child has to come before the first of them, or it would cover a
    // layer.
    for (int i = 0; i < root->childCount(); ++i) {
        const std::string& name = root->GetChild(i)->name();
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) layerOrder.push_back(std::stoi(name));
        else EXPECT_TRUE(layerOrder.empty()) << name << " is drawn in front of a layer";
    }
    ASSERT_FALSE(layerOrder.empty());
    EXPECT_EQ(layerOrder.front(), 5);
    EXPECT_TRUE(std::is_sorted(layerOrder.begin(), layerOrder.end()));
    EXPECT_NE(std::find(layerOrder.begin(), layerOrder.end(), 10), layerOrder.end());   // the bare body
    EXPECT_NE(std::find(layerOrder.begin(), layerOrder.end(), 100), layerOrder.end());  // the bare face
}

TEST_F(DressTest, TheModelStaysInvisibleForTwoSecondsThenFadesIn) {
    OpenFirstFrame();
    CanvasGroup* group = Role::Instance->m_CG;
    GameObject* fx = Role::Instance->appearFx.get();
    // The waits add up: the effect is off at 1.5 s and on by 1.7 s, the model is still invisible
    // at 1.95 s, about half visible at 2.4 s and fully visible at 2.9 s.
    Seconds(1.5f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(fx->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(fx->activeSelf());
    Seconds(0.25f);
    EXPECT_EQ(group->alpha(), 0.0f);
    Seconds(0.45f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(Role::Instance->fxSpawnList.size(), 6u);
}

TEST_F(DressTest, ClosingThePanelReturnsEveryPooledCopy) {
    Open();
    Choose(12001);
    Close();
    Frames(1);
    EXPECT_EQ(Role::Instance, nullptr);
    for (const char* path : {Role::kPieceTemplate, Role::kPaintPieceTemplate, LittleItem::kTemplate, MenuBigEquipItem::kTemplate,
                             LittleTypeContent::kTemplate, BigEquipTypeContent::kTemplate}) {
        SCOPED_TRACE(path);
        auto prefab = Resources::LoadTemplate(path);
        Pool* pool = PoolManager::GetPool2(*prefab);
        ASSERT_NE(pool, nullptr);
        // No copy may still be handed out, and at least one must be waiting, which shows that the
        // pool was really used.
        EXPECT_TRUE(pool->active.empty());
        EXPECT_GT(pool->inactive.size(), 0u);
    }
    EXPECT_TRUE(GM()->ThumbItemDic.empty());
    EXPECT_TRUE(GM()->dic_LittleItem.empty());
    // A second visit reuses the copies and starts from the default outfit again.
    Open();
    EXPECT_EQ(Worn(BigEquipType::Lip), 12000);
    EXPECT_EQ(Pieces(115), 1);
}

}  // namespace
}  // namespace mirel
