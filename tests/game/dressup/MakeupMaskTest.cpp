#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/data/GameManager.h"
#include "game/dressup/FaceTuMoDrag.h"
#include "game/dressup/MakeUpMask.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "tests/game/GameFixture.h"

#include <array>
#include <cstring>
#include <set>
#include <vector>

namespace mirel {
namespace {

using testing::GameTest;

// Paint layers on the canvas at the reference size, so a screen pixel is a canvas unit and a
// layer's local (x, y) is the screen point centre + (x, y).
class MakeupMaskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UISystem::Get().CreateCanvasRoot(0);
        Frames(1);
    }

    static constexpr Vector2 kCentre{540, 960};
    static Vector2 At(float x, float y) { return kCentre + Vector2{x, y}; }

    static MakeUpMask* Layer(PixelBuffer picture, bool startEmpty = true, int brushRadius = 25) {
        GameObject* node = GameObject::Create("Paint", Scene::Active().Find("CanvasRoot/Canvas"));
        auto* image = node->AddComponent<Image>();
        image->setRaycastTarget(false);
        image->setSprite(Sprite::FromTexture(Texture::Create(std::move(picture), "pic")));
        image->SetNativeSize();
        auto* mask = node->AddComponent<MakeUpMask>();
        mask->brushRadius = brushRadius;
        mask->OnStart(startEmpty);
        return mask;
    }
    // Alpha the layer shows at mask pixel (i + w/2, j + h/2).
    static int AlphaAt(const MakeUpMask* mask, int i, int j) { return mask->PixelUnder(At(i + 0.5f, j + 0.5f))[3]; }
    static int Painted(const MakeUpMask* mask) {
        int n = 0;
        const PixelBuffer& px = mask->maskTexture->pixels();
        for (size_t k = 3; k < px.rgba.size(); k += 4) n += px.rgba[k] != 0;
        return n;
    }
};

TEST_F(MakeupMaskTest, AStampIsADiscOfTheBrushRadiusThatIncludesItsLowEdgesOnly) {
    MakeUpMask* mask = Layer(PixelBuffer::Filled(200, 120, 0x336699FFu));
    EXPECT_EQ(mask->M_Img->alpha(), 0.0f);  // nothing painted yet: not drawn at all
    mask->Stamp(At(0, 0));
    struct Probe {
        int i, j;
        bool on;
    } probes[] = {{0, 0, true},    {-25, 0, true},   {24, 0, true},  {25, 0, false},   {-26, 0, false},
                  {0, -25, true},  {0, 25, false},   {17, 17, true}, {18, 18, false},  {-18, -17, true},
                  {-19, -17, false}, {24, 7, true},  {24, 8, false}};
    for (const Probe& p : probes) EXPECT_EQ(AlphaAt(mask, p.i, p.j), p.on ? 255 : 0) << p.i << "," << p.j;
    EXPECT_EQ(mask->M_Img->alpha(), 1.0f);
    EXPECT_TRUE(mask->isStartEraser);
}

TEST_F(MakeupMaskTest, ATipOutsideThePicturePaintsNothingAndADiscOverItsEdgeOnlyThePartInside) {
    const struct {
        float x, y;
    } outside[] = {{100, 0}, {-100, 0}, {0, 60}, {0, -60}, {130, 70}};
    for (auto p : outside) {
        MakeUpMask* mask = Layer(PixelBuffer::Filled(200, 120, 0x336699FFu));
        mask->Stamp(At(p.x, p.y));
        EXPECT_EQ(Painted(mask), 0) << p.x << "," << p.y;
        EXPECT_FALSE(mask->isStartEraser);
    }
    MakeUpMask* corner = Layer(PixelBuffer::Filled(200, 120, 0x336699FFu));
    corner->Stamp(At(95, 55));
    EXPECT_EQ(AlphaAt(corner, 99, 59), 255);
    EXPECT_EQ(AlphaAt(corner, 75, 55), 255);
    EXPECT_EQ(AlphaAt(corner, 95, 36), 255);
    // Nothing spills over the right edge into the next row, nor over the top into the bottom.
    EXPECT_EQ(AlphaAt(corner, -100, 54), 0);
    EXPECT_EQ(AlphaAt(corner, -100, 55), 0);
    EXPECT_EQ(AlphaAt(corner, 95, -60), 0);
    int inside = 0;
    for (int j = 30; j < 60; ++j)
        for (int i = 70; i < 100; ++i) inside += AlphaAt(corner, i, j) != 0;
    EXPECT_EQ(Painted(corner), inside);
}

TEST_F(MakeupMaskTest, AStampsRimFadesOutAndOnlyEverMovesAPixelTowardsTheStroke) {
    struct Case {
        bool paint;
        uint32_t picture;
    } cases[] = {{true, 0x336699FFu}, {false, 0x336699FFu}, {true, 0x33669980u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.paint ? "paint " : "wipe ") << std::hex << c.picture);
        MakeUpMask* mask = Layer(PixelBuffer::Filled(200, 120, c.picture), c.paint);
        mask->feather = 5;
        const int source = static_cast<int>(c.picture & 0xFF);
        const int unpainted = c.paint ? 0 : source, stroke = c.paint ? source : 0;
        mask->Stamp(At(0, 0));
        // Along a ray: the stroke's value up to the inner circle, then a steady fade to the
        // untouched value at the brush radius.
        for (int i = 0; i <= 20; ++i) EXPECT_EQ(AlphaAt(mask, i, 0), stroke) << i;
        EXPECT_EQ(AlphaAt(mask, 14, -14), stroke);
        int previous = stroke;
        for (int i = 21; i < 25; ++i) {
            const int a = AlphaAt(mask, i, 0);
            EXPECT_TRUE(c.paint ? (a < previous && a > 0) : (a > previous && a < source)) << i << ": " << a;
            previous = a;
        }
        EXPECT_EQ(AlphaAt(mask, 25, 0), unpainted);
        EXPECT_EQ(AlphaAt(mask, 18, 18), unpainted);
        // A second stamp 38 pixels on: its rim over the first's middle leaves that as it was,
        // its middle over the first's rim completes it.
        mask->Stamp(At(38, 0));
        for (int i = 14; i <= 24; ++i) EXPECT_EQ(AlphaAt(mask, i, 0), stroke) << i;
    }
}

TEST_F(MakeupMaskTest, PaintingSetsTheSourceAlphaOrClearsItAndKeepsTheColour) {
    MakeUpMask* mask = Layer(PixelBuffer::Filled(200, 120, 0x33669980u));
    using Px = std::array<uint8_t, 4>;
    EXPECT_EQ(mask->PixelUnder(At(0.5f, 0.5f)), (Px{0x33, 0x66, 0x99, 0}));
    mask->Stamp(At(0, 0));
    EXPECT_EQ(mask->PixelUnder(At(0.5f, 0.5f)), (Px{0x33, 0x66, 0x99, 0x80}));
    mask->Set0To1(false, nullptr, {});
    mask->Stamp(At(10, 0));
    EXPECT_EQ(mask->PixelUnder(At(0.5f, 0.5f)), (Px{0x33, 0x66, 0x99, 0}));
    EXPECT_EQ(mask->PixelUnder(At(-15.5f, 0.5f)), (Px{0x33, 0x66, 0x99, 0x80}));  // outside the wipe
    mask->Set0To1(true, nullptr, {});
    mask->Stamp(At(10, 0));
    EXPECT_EQ(mask->PixelUnder(At(0.5f, 0.5f)), (Px{0x33, 0x66, 0x99, 0x80}));

    MakeUpMask* shown = Layer(PixelBuffer::Filled(200, 120, 0x33669980u), false);
    EXPECT_FALSE(shown->Is0To1);
    EXPECT_EQ(shown->M_Img->alpha(), 1.0f);
    EXPECT_EQ(Painted(shown), 200 * 120);
    for (size_t k = 3; k < shown->maskTexture->pixels().rgba.size(); k += 4)
        ASSERT_EQ(shown->maskTexture->pixels().rgba[k], 0x80);
}

TEST_F(MakeupMaskTest, ALayerKeepsOnlyTheDrawnPartOfItsPictureWhereThePictureShowsIt) {
    // A 400 x 300 canvas with a 60 x 20 drawing whose top-left pixel is (250, 40).
    PixelBuffer canvas = PixelBuffer::Filled(400, 300, 0x00000000u);
    for (int y = 40; y < 60; ++y)
        for (int x = 250; x < 310; ++x) std::memcpy(canvas.at(x, y), "\xC0\x30\x50\xFF", 4);
    MakeUpMask* mask = Layer(std::move(canvas), false);
    EXPECT_EQ(mask->texWidth, 400);
    EXPECT_EQ(mask->texHeight, 300);
    EXPECT_EQ(mask->keptArea().w, 60);
    EXPECT_EQ(mask->keptArea().h, 20);
    EXPECT_EQ(mask->maskTexture->width() * mask->maskTexture->height(), 60 * 20);
    // Canvas pixel (x, y) from the top-left is mask pixel (x, 299 - y), local (x - 200, 149 - y).
    EXPECT_EQ(AlphaAt(mask, 50, 109), 255);  // (250, 40)
    EXPECT_EQ(AlphaAt(mask, 109, 90), 255);  // (309, 59)
    EXPECT_EQ(AlphaAt(mask, 49, 109), 0);
    EXPECT_EQ(AlphaAt(mask, 50, 110), 0);
    EXPECT_EQ(AlphaAt(mask, 110, 90), 0);
    EXPECT_EQ(AlphaAt(mask, 109, 89), 0);
    EXPECT_EQ(mask->PixelUnder(At(80.5f, 100.5f))[0], 0xC0);
    // The picture is drawn where the whole canvas would have drawn it.
    Vector3 corners[4];
    mask->transform()->GetWorldCorners(corners);
    EXPECT_EQ(corners[1].xy(), At(50, 110));  // top-left
    EXPECT_EQ(corners[3].xy(), At(110, 90));  // bottom-right

    mask->Set0To1(false, nullptr, {});
    mask->Stamp(At(60, 100));
    EXPECT_EQ(AlphaAt(mask, 60, 100), 0);
    EXPECT_EQ(AlphaAt(mask, 100, 100), 255);

    // Back in its pool, the layer keeps nothing.
    mask->gameObject()->SetActive(false);
    EXPECT_EQ(mask->maskTexture, nullptr);
    EXPECT_EQ(mask->M_Img->sprite(), nullptr);
}

// Painted columns of the row j = 0 of a 1600 x 8 layer with a brush of radius 1: each stamp at
// local x = k + f (0 <= f < 0.87) paints exactly column k, so the columns show the stamps.
std::set<int> PaintedColumns(const MakeUpMask* mask) {
    std::set<int> columns;
    for (int i = -800; i < 800; ++i)
        if (mask->PixelUnder(Vector2{540, 960} + Vector2{i + 0.5f, 0.5f})[3]) columns.insert(i);
    return columns;
}

TEST_F(MakeupMaskTest, ATipMoveLaysOneStampPerStepAndTheFirstStrokeStaysOnItsWay) {
    const struct {
        float move;
        std::set<int> columns;
    } cases[] = {
        {1.0f, {}},  // not more than minMove: the point is only recorded
        {1.25f, {20, 21}},
        {13, {20, 33}},  // n = 1: the two ends
        {21, {20, 22, 29, 41}},  // n = 3: t = 1/3, 2/3 at t² of the way
        {700, {20, 27, 48, 83, 132, 195, 272, 363, 468, 587, 720}},  // n = 10
    };
    for (const auto& c : cases) {
        MakeUpMask* mask = Layer(PixelBuffer::Filled(1600, 8, 0xFF0000FFu), true, 1);
        mask->OnDrag(At(20.5f, 0.5f));
        EXPECT_TRUE(mask->hasLastPoint);
        EXPECT_TRUE(PaintedColumns(mask).empty()) << "the first point of a layer's first drag paints";
        mask->OnDrag(At(20.5f + c.move, 0.5f));
        EXPECT_EQ(PaintedColumns(mask), c.columns) << "move " << c.move;
        EXPECT_EQ(mask->lastPoint, At(20.5f + c.move, 0.5f));
    }
    const auto bent = MakeUpMask::Beizier({0, 10}, {0, 0}, {10, 0}, 2);
    EXPECT_EQ(bent, (std::vector<Vector2>{{0, 0}, {2.5f, 5}, {10, 0}}));
}

// A face tool over two stacked layers of one category, dragged with the pointer.
class MakeupToolTest : public MakeupMaskTest {
protected:
    void SetUp() override {
        MakeupMaskTest::SetUp();
        older = Layer(PixelBuffer::Filled(600, 200, 0x0000FFFFu), false);
        newest = Layer(PixelBuffer::Filled(600, 200, 0xFF0000FFu), true);
        state.listItem = {older, newest};
        GameManager::Instance()->dic_Tools[BigEquipType::Face] = &state;
        GameObject* node = GameObject::Create("Brush", Scene::Active().Find("CanvasRoot/Canvas"));
        node->transform().setAnchoredPosition({-400, -300});
        node->transform().setSizeDelta({100, 100});
        node->AddComponent<Image>();
        tool = node->AddComponent<FaceTuMoDrag>();
        tool->offsetPos = {0, 150, 0};
        tool->m_offset = {0, -50, 0};
        Frames(1);
    }
    void TearDown() override {
        GameManager::Instance()->dic_Tools.clear();
        MakeupMaskTest::TearDown();
    }
    // The pointer that puts the tip at a local point of the layers.
    Vector2 PointerFor(Vector2 local) const { return At(local.x, local.y) - Vector2{0, 100}; }
    void Press(Vector2 p) {
        Input::SetPointer(p);
        Input::Press(p);
        Frames(1);
    }
    void MoveTo(Vector2 p) {
        Input::SetPointer(p);
        Frames(1);
    }
    void Release() {
        Input::Release(Input::mousePosition());
        Frames(1);
    }
    // Takes the tool and brings its tip to `local` over a few frames.
    void Grab(Vector2 local) {
        Press(TestDriver::ScreenCenter(tool->gameObject()));
        const Vector2 from = TestDriver::ScreenCenter(tool->gameObject()), to = PointerFor(local);
        for (int k = 1; k <= 4; ++k) MoveTo(Vector2::Lerp(from, to, k / 4.0f));
    }

    MakeUpMask *older = nullptr, *newest = nullptr;
    MakeUpToolsItemState state;
    FaceTuMoDrag* tool = nullptr;
};

TEST_F(MakeupToolTest, DraggingPaintsTheNewestLayerAndWipesTheOlderOnesUnderTheTip) {
    const Vector3 home = tool->transform()->localPosition();
    Grab({-200, 0});
    EXPECT_TRUE(newest->M_Img->raycastTarget());
    EXPECT_TRUE(newest->Is0To1);
    EXPECT_FALSE(older->Is0To1);
    for (int x = -200; x <= 200; x += 20) MoveTo(PointerFor({static_cast<float>(x), 0}));
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(tool->transform()->localRotationZ(), 25);
    Release();
    for (int x = -150; x <= 150; x += 50) {
        EXPECT_EQ(AlphaAt(newest, x, 0), 255) << x;
        EXPECT_EQ(AlphaAt(older, x, 0), 0) << x;
    }
    EXPECT_EQ(AlphaAt(newest, 0, 60), 0);  // off the stroke nothing changed
    EXPECT_EQ(AlphaAt(older, 0, 60), 255);
    EXPECT_FALSE(newest->M_Img->raycastTarget());
    EXPECT_FALSE(older->M_Img->raycastTarget());

    // Let go, it tilts back and goes home; pressing elsewhere then paints nothing.
    Seconds(0.3f);
    EXPECT_EQ(tool->transform()->localPosition(), home);
    EXPECT_FLOAT_EQ(tool->transform()->localRotationZ(), 0);
    const int before = Painted(newest);
    Press(At(0, 40));
    MoveTo(At(100, 40));
    Release();
    EXPECT_EQ(Painted(newest), before);
}

TEST_F(MakeupToolTest, ATakenToolFollowsTheFingerEvenWhileItWasStillGoingHome) {
    Grab({0, 0});
    Release();
    Frames(3);  // on its way home
    Grab({100, 0});
    Seconds(0.3f);
    const Vector2 expected = PointerFor({100, 0}) + Vector2{0, -50};
    EXPECT_EQ(tool->transform()->position().xy(), expected);
    Release();
}

TEST_F(MakeupToolTest, AStrokeUploadsEachLayerOnceAFrameAndOnlyWhatChanged) {
    std::string error;
    std::unique_ptr<FrameLoop> opened = testing::HeadlessBoot::Open(error);
    if (!opened) GTEST_SKIP() << "no headless renderer: " << error;
    FrameLoop& screen = *opened;
    DrawList list;
    auto draw = [&] {
        UISystem::Get().BuildDrawList(list);
        screen.backend()->Draw(list);
    };
    Grab({-250, 0});
    draw();  // each layer's first upload is its whole texture, once
    const size_t whole = static_cast<size_t>(newest->keptArea().w) * newest->keptArea().h;
    for (int x = -200; x <= 250; x += 75) {
        MoveTo(PointerFor({static_cast<float>(x), 0}));
        struct Seen {
            Texture& texture;
            IntRect dirty;
            int uploads;
            size_t pixels;
        };
        std::vector<Seen> seen;
        for (MakeUpMask* layer : {older, newest}) {
            Texture& t = *layer->maskTexture;
            seen.push_back({t, t.dirty(), t.uploadCount(), t.uploadedPixels()});
        }
        draw();
        for (const Seen& s : seen) {
            SCOPED_TRACE(x);
            const size_t area = static_cast<size_t>(s.dirty.w) * s.dirty.h;
            EXPECT_GT(area, 0u);
            EXPECT_LT(area, whole / 4);
            EXPECT_EQ(s.texture.uploadCount(), s.uploads + 1);
            EXPECT_EQ(s.texture.uploadedPixels() - s.pixels, area);
        }
    }
    Release();
}

}  // namespace
}  // namespace mirel
