// Materials as a player sees them: frames drawn by the headless renderer and read back.
#include "engine/render/Material.h"
#include "engine/render/ShinePass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mirel {
namespace {

// Used both to open the loop and to find pixels in At, so the two agree on where the centre is.
constexpr int kW = 1080, kH = 1920;

// A canvas at the reference size drawn by the real renderer (offscreen), scale 1: canvas
// point (x, y) from the screen centre is output pixel (540 + x, 960 − y).
class RenderTest : public ::testing::Test {
protected:
    // Scene, time and input are shared by all tests, so they are reset before the loop opens. If
    // opening fails, the fatal assertion ends SetUp and the test body is skipped. The canvas root
    // has to exist before Add is called, which looks it up by path.
    void SetUp() override {
        Scene::Active().Clear();
        Time::Reset();
        Input::Reset();
        testing::HeadlessBoot::UseShippedContent();
        std::string error;
        loop = testing::HeadlessBoot::Open(error, kW, kH);
        ASSERT_TRUE(loop) << error;
        UISystem::Get().CreateCanvasRoot(0.5f);
    }
    void TearDown() override {
        Scene::Active().Clear();
        Time::Reset();
    }
    template <typename T>
    T* Add(Vector2 size, Vector2 pos = {0, 0}) {
        // Parents the node to the canvas, so a test that clears the scene must create the canvas
        // root again before adding more.
        GameObject* n = GameObject::Create("Node", Scene::Active().Find("CanvasRoot/Canvas"));
        n->transform().setSizeDelta(size);
        n->transform().setAnchoredPosition(pos);
        return n->AddComponent<T>();
    }
    // Runs a whole frame first, so changes made since the last call are in the picture. The check
    // is an EXPECT because a fatal assertion cannot be used in a function that returns a value.
    PixelBuffer Draw() {
        loop->Frame();
        PixelBuffer p;
        EXPECT_TRUE(loop->Capture(p));
        return p;
    }
    // Flips y, as rows count downwards: (−150, 60) becomes column 390, row 900. There is no range
    // check here, so points must stay on the screen. The result points into the buffer, which has
    // to outlive it.
    static const uint8_t* At(const PixelBuffer& p, float x, float y) {
        return p.at(static_cast<int>(kW / 2 + x), static_cast<int>(kH / 2 - y));
    }
    // Signed sum over red, green and blue: positive where the first picture is brighter, 0 where
    // nothing changed. Alpha is left out.
    static int Gain(const PixelBuffer& lit, const PixelBuffer& plain, float x, float y) {
        const uint8_t *a = At(lit, x, y), *b = At(plain, x, y);
        return (a[0] - b[0]) + (a[1] - b[1]) + (a[2] - b[2]);
    }
    std::unique_ptr<FrameLoop> loop;
};

// 64 × 64 texels of 16-texel cells, opaque where the cell's row and column add up even.
std::shared_ptr<Sprite> Checker() {
    PixelBuffer p = PixelBuffer::Filled(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x / 16 + y / 16) % 2 == 0) {
                uint8_t* px = p.at(x, y);
                // Channels of 96, 64 and 128 leave at least 127 steps of headroom, so added light
                // shows up instead of being clamped.
                px[0] = 0x60, px[1] = 0x40, px[2] = 0x80, px[3] = 0xFF;
            }
    return Sprite::FromTexture(Texture::Create(std::move(p), "checker"));
}

std::shared_ptr<Material> Shine(float position) {
    auto m = std::make_shared<Material>();
    m->shader = ShinePass::kShader;
    m->SetFloat(ShinePass::kPosition, position);
    m->SetFloat(ShinePass::kWidth, 0.35f);
    // No slope keeps the band upright, which is what lets the test sort pixels by x alone.
    m->SetFloat(ShinePass::kSlope, 0);
    m->SetFloat(ShinePass::kGloss, 1);
    return m;
}

// The checker drawn at 512 × 512 around the centre, in cells of 128 pixels; a band in the
// middle reaching 0.35 of the width each way: x from −179 to 179.
TEST_F(RenderTest, TheShineLightsOpaquePixelsInsideItsBandAndNeverATransparentOne) {
    Image* image = Add<Image>({512, 512});
    image->setSprite(Checker());
    // Drawn without a material first, so any difference in the second picture comes from the
    // shine.
    const PixelBuffer plain = Draw();
    image->setMaterial(Shine(0));
    const PixelBuffer lit = Draw();

    int transparentLit = 0, outsideLit = 0, opaqueDark = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Same parity as in Checker, with row 0 at the top. Orientation matters: turned upside
            // down, a board of four rows would swap its opaque and clear cells.
            const bool opaque = (row + col) % 2 == 0;
            // Every other pixel of the cell away from its filtered edge.
            for (int y = 6; y < 122; y += 2)
                for (int x = 6; x < 122; x += 2) {
                    // Cell (row 1, column 2) starts at x = 0, y = 128, so its first sample is (6,
                    // 122).
                    const float cx = -256.0f + col * 128 + x, cy = 256.0f - row * 128 - y;
                    const int gain = Gain(lit, plain, cx, cy);
                    // A gain of up to 3 over the three channels passes as rounding. Beyond 183 a
                    // pixel is clear of the band's edge at 179; within 100 it must gain at least
                    // 20. The soft stretch between 100 and 183 is not judged.
                    if (!opaque) transparentLit += std::abs(gain) > 3;
                    else if (std::fabs(cx) > 183) outsideLit += std::abs(gain) > 3;
                    else if (std::fabs(cx) < 100) opaqueDark += gain < 20;
                }
        }
    EXPECT_EQ(transparentLit, 0) << "transparent pixels were lit";
    EXPECT_EQ(outsideLit, 0) << "the band reaches beyond its width";
    EXPECT_EQ(opaqueDark, 0) << "opaque pixels inside the band stay dark";
    // Soft: in the opaque cell x −128 … 0, y 0 … 128 the light grows towards the band's middle
    // at x = 0 from its edge at x ≈ −179.
    EXPECT_GT(Gain(lit, plain, -10, 64), Gain(lit, plain, -118, 64) + 20);
}

TEST_F(RenderTest, TheShineIsOffThePictureAtEitherEndOfItsSweep) {
    Image* image = Add<Image>({512, 512});
    image->setSprite(Checker());
    const PixelBuffer plain = Draw();
    // The last position lies past the end of the sweep and must leave the picture as dark as the
    // end itself.
    for (float position : {-1.0f, 1.0f, 1.3f}) {
        SCOPED_TRACE(position);
        image->setMaterial(Shine(position));
        const PixelBuffer lit = Draw();
        int most = 0;
        // Walks the whole picture in steps of 3 and keeps the largest change in either direction,
        // so one lit spot is enough to fail.
        for (int y = -250; y < 250; y += 3)
            for (int x = -250; x < 250; x += 3) most = std::max(most, std::abs(Gain(lit, plain, x, y)));
        EXPECT_LE(most, 3);
    }
}

// The width is in canvas units, which equal output pixels at scale 1. Pictures and texts share
// this material.
std::shared_ptr<Material> Outline(float width, Color color) {
    auto m = std::make_shared<Material>();
    m->shader = Graphic::kOutlineShader;
    m->SetFloat(Graphic::kOutlineWidth, width);
    m->SetColor(Graphic::kOutlineColor, color);
    return m;
}

// The two tests leave a gap between them: an even blend of red and white, about (255, 128, 128),
// is neither, so a soft edge cannot pass for outline or picture.
bool Reddish(const uint8_t* p) { return p[0] > 200 && p[1] < 70 && p[2] < 70; }
bool Whitish(const uint8_t* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; }

// A white picture 300 × 120 with a red outline 12 units wide, stretched from 64 × 32 texels
// (the outline then covers as many texels across as up: ~3) or drawn in slices.
TEST_F(RenderTest, AnOutlinedPictureKeepsItsSizeAndGetsTheOutlineAllRound) {
    for (const char* type : {"Simple", "Sliced"}) {
        SCOPED_TRACE(type);
        // Leaves one picture on the screen per type; the canvas root goes with the scene and must
        // be made anew.
        Scene::Active().Clear();
        UISystem::Get().CreateCanvasRoot(0.5f);
        Image* image = Add<Image>({300, 120});
        auto sprite = Sprite::FromTexture(Texture::Create(PixelBuffer::Filled(64, 32, 0xFFFFFFFFu), "white"));
        if (std::string(type) == "Sliced") {
            image->setType(Image::Type::Sliced);
            // Eight texels on every side leave a 48 × 16 middle to stretch.
            for (float& b : sprite->border) b = 8;
        }
        image->setSprite(sprite);
        // A texel covers 4.69 units across and 3.75 up, so 12 units are 2.56 texels one way and
        // 3.2 the other. A width taken in texels would come out uneven.
        image->setMaterial(Outline(12, {1, 0, 0, 1}));
        const PixelBuffer p = Draw();
        for (Vector2 edge : {Vector2{-150, 0}, Vector2{150, 0}, Vector2{0, 60}, Vector2{0, -60}}) {
            SCOPED_TRACE(::testing::Message() << edge.x << ", " << edge.y);
            // Unit step outwards, with one axis zero. For the left edge at −150 the probes fall at
            // −142 inside the picture, −156 in the middle of the ring, and −174, past its outer
            // end at −162.
            const Vector2 out{edge.x == 0 ? 0 : edge.x > 0 ? 1.0f : -1.0f, edge.y == 0 ? 0 : edge.y > 0 ? 1.0f : -1.0f};
            EXPECT_TRUE(Whitish(At(p, edge.x - out.x * 8, edge.y - out.y * 8))) << "the picture shrank";
            EXPECT_TRUE(Reddish(At(p, edge.x + out.x * 6, edge.y + out.y * 6))) << "no outline just outside";
            const uint8_t* beyond = At(p, edge.x + out.x * 24, edge.y + out.y * 24);
            EXPECT_FALSE(Reddish(beyond) || Whitish(beyond)) << "the outline reaches too far";
        }
    }
}

TEST_F(RenderTest, AnOutlinedTextIsRingedInItsColourAndMadeOnceNotEveryFrame) {
    Text* text = Add<Text>({600, 200});
    text->setText("HI");
    text->setFontSize(120);
    text->setAlignment(TextAnchor::MiddleCenter);
    // Counts clearly green pixels over the 600 × 200 area of the text; blends with the white
    // glyphs fall outside the limits.
    const auto greenish = [](const PixelBuffer& p) {
        int n = 0;
        for (int y = -100; y < 100; ++y)
            for (int x = -300; x < 300; ++x) {
                const uint8_t* c = At(p, x, y);
                n += c[1] > 180 && c[0] < 90 && c[2] < 90;
            }
        return n;
    };
    const auto white = [](const PixelBuffer& p) {
        int n = 0;
        for (int y = -100; y < 100; ++y)
            for (int x = -300; x < 300; ++x) n += Whitish(At(p, x, y));
        return n;
    };
    const PixelBuffer plain = Draw();
    text->setMaterial(Outline(6, {0, 1, 0, 1}));
    const PixelBuffer outlined = Draw();
    EXPECT_EQ(greenish(plain), 0);
    EXPECT_GT(greenish(outlined), 1000);
    // White may differ by a twentieth, which allows for blended glyph edges but not for an outline
    // eating into the letters.
    EXPECT_NEAR(white(outlined), white(plain), white(plain) / 20) << "the glyphs changed under the outline";

    // The text is the sole graphic on the canvas, so the last command is the one that draws it.
    const Texture* drawn = loop->drawList().commands().back().texture;
    ASSERT_NE(drawn, nullptr);
    const int uploads = drawn->uploadCount();
    Draw();
    EXPECT_EQ(loop->drawList().commands().back().texture, drawn);
    // The same pointer alone would not prove reuse, as a texture can be filled again in place; the
    // upload count shows that too.
    EXPECT_EQ(drawn->uploadCount(), uploads) << "the outlined block was made again";

    // Changes the material in place without setting it again, so the text has to notice the new
    // value by the next frame.
    text->material()->SetFloat(Graphic::kOutlineWidth, 0);
    EXPECT_EQ(greenish(Draw()), 0) << "a zero width still outlines";
}

}  // namespace
}  // namespace mirel
