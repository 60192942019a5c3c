#include "engine/render/Texture.h"
#include "game/dressup/LipTuMoDrag.h"
#include "game/dressup/MakeUpToolsContent.h"
#include "tests/game/dressup/DressFixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace mirel {
namespace {

using testing::DressTest;

// The dress panel of the tutorial theme in makeup mode, painted with its own lipstick tool.
class MakeupPanelTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        ASSERT_NE(Open(103), nullptr);
        Seconds(1);  // the default pieces get their pictures
        TapPath("UI/Right/MakeUpButton");
        Seconds(1.2f);  // the zoom onto the face
        Tap(MenuCell(BigEquipType::Lip)->node());
        Seconds(0.5f);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Tray(), nullptr);
    }

    static MakeUpToolsContent* Tray() {
        GameObject* node = TestDriver::Resolve("CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp");
        return node ? node->GetComponent<MakeUpToolsContent>() : nullptr;
    }
    static LipTuMoDrag* Lipstick() { return Tray()->lip->GetComponent<LipTuMoDrag>(); }
    static GameObject* LipLayer() { return Layer(115); }

    // The lips on the screen: the drawn part of the bare lip picture.
    static Rect Lips() {
        Vector3 c[4];
        LipLayer()->GetChild(0)->transform().GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The paint layer on top at a screen point, or null where nothing shows.
    static MakeUpMask* Shown(Vector2 p) {
        for (int i = LipLayer()->childCount() - 1; i >= 0; --i) {
            auto* mask = LipLayer()->GetChild(i)->GetComponent<MakeUpMask>();
            if (mask->PixelUnder(p)[3] != 0) return mask;
        }
        return nullptr;
    }

    void Pointer(Vector2 p, bool press = false) {
        Input::SetPointer(p);
        if (press) Input::Press(p);
        Frames(1);
    }
    // Takes the lipstick from the tray and moves its tip through the points, at most 12 screen
    // pixels a frame, then lets go and waits for it to be back.
    void PaintAlong(const std::vector<Vector2>& points) {
        LipTuMoDrag* tool = Lipstick();
        const Vector2 grip = TestDriver::ScreenCenter(tool->gameObject());
        const Vector2 tipFromPointer = (tool->m_offset + tool->offsetPos).xy() * GM()->ScaleOffset;
        Pointer(grip, true);
        Vector2 at = grip;
        for (Vector2 target : points) {
            const Vector2 to = target - tipFromPointer;
            const int steps = std::max(1, static_cast<int>(Vector2::Distance(at, to) / 12) + 1);
            for (int k = 1; k <= steps; ++k) Pointer(Vector2::Lerp(at, to, static_cast<float>(k) / steps));
            at = to;
        }
        Input::Release(at);
        Seconds(0.5f);
    }
    // Back and forth over the lips from x0 to x1, 15 pixels between the passes.
    static std::vector<Vector2> Sweep(float x0, float x1) {
        const Rect lips = Lips();
        std::vector<Vector2> points;
        bool right = true;
        for (float y = lips.y - 5; y <= lips.y + lips.height + 5; y += 15, right = !right) {
            points.push_back({right ? x0 : x1, y});
            points.push_back({right ? x1 : x0, y});
        }
        return points;
    }
    // Points of the lips where the bare lip picture is fully drawn.
    static std::vector<Vector2> LipPoints(float fromX, float toX) {
        auto* bare = LipLayer()->GetChild(0)->GetComponent<MakeUpMask>();
        const Rect lips = Lips();
        std::vector<Vector2> points;
        for (float y = lips.y + 2.5f; y < lips.y + lips.height; y += 6)
            for (float x = std::max(fromX, lips.x) + 2.5f; x < std::min(toX, lips.x + lips.width); x += 6)
                if (bare->PixelUnder({x, y})[3] == 255) points.push_back({x, y});
        return points;
    }
};

TEST_F(MakeupPanelTest, ANewLipstickPaintedOverHalfTheLipsShowsThereAndTheFirstOneOnTheRest) {
    const Rect lips = Lips();
    const float middle = lips.x + lips.width / 2;
    const std::vector<Vector2> left = LipPoints(lips.x, middle - 40), right = LipPoints(middle + 40, lips.x + lips.width);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());

    Choose(12001);
    EXPECT_EQ(Tray()->lipstick->sprite()->name, "12001");
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kShownX);
    PaintAlong(Sweep(lips.x - 30, lips.x + lips.width + 30));
    auto* a = LipLayer()->GetChild(1)->GetComponent<MakeUpMask>();
    for (Vector2 p : left) EXPECT_EQ(Shown(p), a) << p.x << "," << p.y;
    for (Vector2 p : right) EXPECT_EQ(Shown(p), a) << p.x << "," << p.y;
    EXPECT_EQ(Lipstick()->transform()->localPosition(), Lipstick()->homePos);

    Choose(12003);
    EXPECT_EQ(Tray()->lipstick->sprite()->name, "12003");
    PaintAlong(Sweep(lips.x - 30, middle - 30));
    ASSERT_EQ(LipLayer()->childCount(), 3);
    auto* b = LipLayer()->GetChild(2)->GetComponent<MakeUpMask>();
    for (Vector2 p : left) {
        ASSERT_EQ(Shown(p), b) << p.x << "," << p.y;
        EXPECT_EQ(a->PixelUnder(p)[3], 0);  // wiped under the new colour
    }
    for (Vector2 p : right) ASSERT_EQ(Shown(p), a) << p.x << "," << p.y;
    const auto colourA = a->PixelUnder(right.front()), colourB = b->PixelUnder(left.front());
    EXPECT_NE(std::vector<uint8_t>(colourA.begin(), colourA.begin() + 3), std::vector<uint8_t>(colourB.begin(), colourB.begin() + 3));
}

TEST_F(MakeupPanelTest, TheLipNoneItemAfterPaintingShowsTheBareLipsWhole) {
    Choose(12001);
    const Rect lips = Lips();
    PaintAlong(Sweep(lips.x - 30, lips.x + lips.width + 30));
    heard.Clear();
    Choose(12000);
    EXPECT_EQ(heard.makeUpContentAni, std::vector<bool>{false});
    ASSERT_EQ(LipLayer()->childCount(), 1);
    ASSERT_EQ(PaintLayers(BigEquipType::Lip).size(), 1u);
    MakeUpMask* bare = PaintLayers(BigEquipType::Lip)[0].get();
    EXPECT_EQ(bare->gameObject(), LipLayer()->GetChild(0));
    EXPECT_FALSE(bare->Is0To1);

    // Every pixel of the bare lip picture shows, exactly as drawn.
    auto picture = LoaderManager::Instance()->loader->GetABAsset<Texture>("12000");
    ASSERT_NE(picture, nullptr);
    const IntRect kept = bare->keptArea();
    const PixelBuffer& shown = bare->maskTexture->pixels();
    int drawn = 0;
    // The picture may be stored cropped: its pixel (px, py) is the whole picture's (x, y).
    for (int py = 0; py < picture->height(); ++py)
        for (int px = 0; px < picture->width(); ++px) {
            const uint8_t* src = picture->pixels().at(px, py);
            if (src[3] == 0) continue;
            const int x = px + picture->placedX(), y = py + picture->placedY();
            ++drawn;
            ASSERT_TRUE(x >= kept.x && y >= kept.y && x < kept.x + kept.w && y < kept.y + kept.h);
            ASSERT_EQ(std::memcmp(shown.at(x - kept.x, y - kept.y), src, 4), 0) << x << "," << y;
        }
    EXPECT_GT(drawn, 1000);
}

TEST_F(MakeupPanelTest, TappingHairOrEyesHidesTheTrayAndKeepsTheTool) {
    Choose(12001);
    Seconds(0.4f);
    ASSERT_TRUE(Tray()->lip->activeSelf());
    ASSERT_FALSE(Tray()->face->activeSelf());
    const std::pair<BigEquipType, int> rounds[] = {{BigEquipType::Hair, 12003}, {BigEquipType::Eyes, 12001}};
    for (auto [category, nextLipstick] : rounds) {
        SCOPED_TRACE(EnumMemberName(category));
        Tap(MenuCell(category)->node());
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kHiddenX);
        EXPECT_TRUE(Tray()->lip->activeSelf());
        EXPECT_FALSE(Tray()->face->activeSelf());
        EXPECT_EQ(Tray()->oldBigType, BigEquipType::Lip);
        Choose(nextLipstick);  // another lipstick brings the tray back with the same tool
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kShownX);
    }
    Tap(MenuCell(BigEquipType::Face)->node());
    Seconds(0.4f);
    EXPECT_TRUE(Tray()->face->activeSelf());
    EXPECT_FALSE(Tray()->lip->activeSelf());
    // Blush is a powder: its stamps fade out at their rim.
    Choose(14001);
    ASSERT_FALSE(PaintLayers(BigEquipType::Face).empty());
    EXPECT_EQ(PaintLayers(BigEquipType::Face).back()->feather, Role::kPowderFeather);
}

TEST_F(MakeupPanelTest, TappingTheWornLipstickBringsItsToolBackToGoOnPaintingTheSameLayer) {
    Choose(12001);
    Seconds(0.4f);
    const Rect lips = Lips();
    const float middle = lips.x + lips.width / 2;
    PaintAlong(Sweep(lips.x - 30, middle - 30));
    ASSERT_EQ(LipLayer()->childCount(), 2);
    auto* worn = LipLayer()->GetChild(1)->GetComponent<MakeUpMask>();
    EXPECT_EQ(worn->feather, 0);  // a lipstick's edge stays crisp; powders are soft below
    const std::vector<Vector2> right = LipPoints(middle + 40, lips.x + lips.width);
    ASSERT_FALSE(right.empty());
    ASSERT_NE(Shown(right.front()), worn);  // the right half still shows the bare lips

    // Another category sends the tray away; the lip menu alone does not bring it back.
    Tap(MenuCell(BigEquipType::Hair)->node());
    Seconds(0.4f);
    Tap(MenuCell(BigEquipType::Lip)->node());
    Seconds(0.4f);
    ASSERT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kHiddenX);

    heard.Clear();
    Tap(Cell(12001)->node());
    Seconds(0.4f);
    EXPECT_EQ(heard.makeUpContentAni, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kShownX);
    EXPECT_TRUE(Tray()->lip->activeSelf());
    EXPECT_EQ(Tray()->lipstick->sprite()->name, "12001");
    EXPECT_EQ(Worn(BigEquipType::Lip), 12001);
    ASSERT_EQ(LipLayer()->childCount(), 2);  // no new layer: the half-painted one goes on
    PaintAlong(Sweep(middle - 40, lips.x + lips.width + 30));
    for (Vector2 p : right) EXPECT_EQ(Shown(p), worn) << p.x << "," << p.y;

    // The none item, already worn, brings no tool.
    Choose(Record(BigEquipType::Lip)->DeleteID);
    Seconds(0.4f);
    heard.Clear();
    Choose(Record(BigEquipType::Lip)->DeleteID);
    Seconds(0.4f);
    EXPECT_TRUE(heard.makeUpContentAni.empty());
    EXPECT_FLOAT_EQ(Tray()->MakeUpOperationContent->anchoredPosition().x, MakeUpToolsContent::kHiddenX);
}

}  // namespace
}  // namespace mirel
