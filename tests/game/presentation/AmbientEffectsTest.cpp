/*
 * Checks the decorative effects laid over pictures and text: a background scaled to cover its
 * frame, a shine sweeping across an image, a beam whose opacity swings, particles that let taps
 * through, and outlines. The scene tests build a small node tree from JSON under the canvas, let
 * the components start, then step time and read back scales, materials or alpha. The cover rule is
 * also checked alone, as a table without a scene. Time moves only through Frames and Seconds, so
 * each sample falls at a known point of an animation.
 */
#include "engine/anim/ParticleEmitter.h"
#include "engine/assets/Template.h"
#include "engine/render/ShinePass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/presentation/AdaptiveBG.h"
#include "game/presentation/Beam.h"
#include "game/presentation/ChangeAllParticlesToUIParticle.h"
#include "game/presentation/OutlineEx.h"
#include "game/presentation/ShinyFx.h"
#include "tests/game/GameFixture.h"

namespace mirel {
namespace {

using testing::GameTest;

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // FromJson hangs its trees under CanvasRoot/Canvas, so the canvas has to exist before a
        // test body runs.
        UISystem::Get().CreateCanvasRoot(0.5f);
    }
    GameObject* FromJson(const char* json) {
        auto t = Template::Parse(json, "test.json");
        return t->Instantiate(Scene::Active().Find("CanvasRoot/Canvas"));
    }
};

struct CoverCase {
    const char* name;
    Vector2 frame, picture;
    float scale;  // 0: left as it was
};

class CoverScaleTest : public ::testing::TestWithParam<CoverCase> {};

// The expected scale is the larger of frame width / picture width and frame height / picture
// height. For OnlyTaller that is max(1080 / 1200, 1920 / 1600) = max(0.9, 1.2) = 1.2. When both
// ratios are below 1 there is no scale at all, and a picture of size zero gives none either, while
// equal sizes still give 1.
TEST_P(CoverScaleTest, ThePictureGrowsUntilItCoversTheFrameAndNeverShrinks) {
    const CoverCase& c = GetParam();
    const auto scale = AdaptiveBG::CoverScale(c.frame, c.picture);
    if (c.scale == 0) EXPECT_FALSE(scale.has_value());
    else {
        ASSERT_TRUE(scale.has_value());
        EXPECT_FLOAT_EQ(*scale, c.scale);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CoverScaleTest,
    ::testing::Values(CoverCase{"WiderAndTaller", {1200, 1500}, {1000, 1000}, 1.5f},
                      CoverCase{"BothSmallerPictureOnAPhone", {1080, 1920}, {720, 1280}, 1.5f},
                      CoverCase{"SameSize", {1080, 1920}, {1080, 1920}, 1},
                      CoverCase{"OnlyTaller", {1080, 1920}, {1200, 1600}, 1.2f},
                      CoverCase{"OnlyWider", {1080, 1920}, {900, 2400}, 1.2f},
                      CoverCase{"TallerBarelyWider", {1080, 1920}, {1000, 2000}, 1.08f},
                      CoverCase{"FrameSmallerBothWays", {1080, 1920}, {2160, 3840}, 0},
                      CoverCase{"NoPicture", {1080, 1920}, {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, AnAdaptiveBackgroundCoversItsFrameFromItsFirstFrameAndLeavesALargerOneAlone) {
    // Fit carries the component on a node of its own and names the picture through BGRect; Big
    // carries it next to its own image and sets neither path.
    GameObject* root = FromJson(R"({ "name": "Panel", "rect": { "size": [1200, 1500] },
      "children": [
        { "name": "BG", "rect": { "size": [1000, 1000] }, "components": [ { "type": "Image" } ] },
        { "name": "Fit", "components": [ { "type": "AdaptiveBG", "BGParent": "", "BGRect": "BG" } ] },
        { "name": "Big", "rect": { "size": [2000, 2000], "scale": 0.9 }, "components": [ { "type": "Image" }, { "type": "AdaptiveBG" } ] }
      ] })");
    Frames(1);
    // The panel is the frame: 1200 / 1000 = 1.2 by width and 1500 / 1000 = 1.5 by height, so the
    // height decides.
    EXPECT_FLOAT_EQ(root->Find("BG")->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(root->Find("BG")->transform().localScale().z, 1.5f);
    // Its own picture in its parent by default: too big both ways, so its scale stays.
    EXPECT_FLOAT_EQ(root->Find("Big")->transform().localScale().x, 0.9f);
}

// The two ways to attach the shine: A has the component beside its Image, while B has it on a
// parent and names the picture through startImg.
constexpr const char* kShining = R"({ "name": "Shining", "rect": { "size": [600, 600] },
  "children": [
    { "name": "A", "rect": { "size": [200, 100] }, "components": [ { "type": "Image" }, { "type": "ShinyFx" } ] },
    { "name": "B", "rect": { "size": [200, 100] },
      "components": [ { "type": "ShinyFx", "shinyMat": "Corvel/Mats/ShinyFx", "startImg": "B/Picture" } ],
      "children": [ { "name": "Picture", "rect": { "size": [200, 100] }, "components": [ { "type": "Image" } ] } ] }
  ] })";

// The shine's band position on a node's image. The fallback of -99 lies below the resting value of
// -1, so a missing material or value fails both the "at rest" and the "sweeping" checks.
float Position(GameObject* node) {
    const auto& m = node->GetComponent<Image>()->material();
    return m ? m->GetFloat(ShinePass::kPosition, -99) : -99;
}

// One cycle is a pause of 1.5 s at -1 followed by a sweep of 1.5 s, so the sweeps run from 1.5 to
// 3.0 s and again from 4.5 s. The samples fall just before, inside and just after those bounds.
TEST_F(EffectsTest, TheShineWaitsThenSweepsEveryThreeSecondsThroughItsOwnMaterial) {
    GameObject* root = FromJson(kShining);
    GameObject* a = root->Find("A");
    GameObject* b = root->Find("B/Picture");
    Frames(1);
    ASSERT_NE(a->GetComponent<Image>()->material(), nullptr);
    EXPECT_EQ(a->GetComponent<Image>()->material()->shader, ShinePass::kShader);
    // With one material for both pictures, moving or resetting one band would move the other as
    // well; the next test depends on the two being separate.
    EXPECT_NE(a->GetComponent<Image>()->material(), b->GetComponent<Image>()->material());
    EXPECT_EQ(root->Find("B")->GetComponent<ShinyFx>()->material, b->GetComponent<Image>()->material());

    Seconds(1.4f);
    EXPECT_FLOAT_EQ(Position(a), -1);
    Seconds(0.85f);  // 2.25 s: halfway through the first sweep
    EXPECT_GT(Position(a), -1);
    EXPECT_LT(Position(a), 1.3f);
    Seconds(0.8f);   // 3.05 s: the sweep ended and the next one waits from the start
    EXPECT_FLOAT_EQ(Position(a), -1);
    Seconds(1.3f);   // 4.35 s
    EXPECT_FLOAT_EQ(Position(a), -1);
    Seconds(0.5f);   // 4.85 s: the second sweep is on
    EXPECT_GT(Position(a), -1);
    EXPECT_FLOAT_EQ(Position(a), Position(b)) << "both started together";
}

// A is hidden at about 2.0 s, in the middle of its sweep, and shown again 0.2 s later. B is then
// at about 2.2 s, still inside the sweep that ends at 3.0 s, so it shows whether hiding A touched
// it. A has to wait 1.5 s from its showing: at 1.45 s it rests, at 1.65 s it moves.
TEST_F(EffectsTest, HidingAndShowingAPictureRestartsItsSweepWithTheFullPauseAndLeavesTheOtherOne) {
    GameObject* root = FromJson(kShining);
    GameObject* a = root->Find("A");
    GameObject* b = root->Find("B/Picture");
    Frames(1);
    Seconds(2.0f);
    ASSERT_GT(Position(a), -1);
    // Holding the old material keeps it alive, so a fresh one cannot be created at the same
    // address and pass for it.
    const auto before = a->GetComponent<Image>()->material();
    a->SetActive(false);
    EXPECT_FLOAT_EQ(Position(a), -1) << "a hidden picture keeps no band where it stopped";
    Seconds(0.2f);
    a->SetActive(true);
    EXPECT_NE(a->GetComponent<Image>()->material(), before) << "each showing takes a fresh copy";
    EXPECT_FLOAT_EQ(Position(a), -1);
    const float other = Position(b);
    EXPECT_GT(other, -1) << "B's sweep went on";
    Seconds(1.45f);
    EXPECT_FLOAT_EQ(Position(a), -1) << "the restarted sweep must wait its whole 1.5 s";
    Seconds(0.2f);
    EXPECT_GT(Position(a), -1);
}

TEST_F(EffectsTest, ABeamBreathesDownToAThirdAndBackEverySecond) {
    GameObject* root = FromJson(R"({ "name": "Beam", "rect": { "size": [200, 800] },
      "components": [ { "type": "Image", "color": "#FFFFFFC0" }, { "type": "Beam", "img": "" } ] })");
    Image* image = root->GetComponent<Image>();
    // Read before the first frame, because from then on the component changes the alpha. The start
    // comes from the colour's last byte: 0xC0 / 255, about 0.75.
    const float start = image->alpha();
    Frames(1);
    Seconds(0.5f);
    EXPECT_LT(image->alpha(), start);
    EXPECT_GT(image->alpha(), Beam::kAlpha);
    Seconds(0.5f);
    EXPECT_NEAR(image->alpha(), Beam::kAlpha, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(image->alpha(), start, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(image->alpha(), Beam::kAlpha, 0.02f) << "it goes on breathing";
}

// A button under a burst of sparkles whose emitter was made a raycast target.
constexpr const char* kSparkles = R"({ "name": "Over", "rect": { "size": [400, 400] },
  "children": [
    { "name": "Button", "rect": { "size": [300, 300] }, "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Fx", "rect": { "size": [400, 400] },
      "children": [ { "name": "Sparkles", "active": false, "rect": { "size": [400, 400] },
                      "components": [ { "type": "ParticleEmitter", "raycastTarget": true } ] } ] }
  ] })";

TEST_F(EffectsTest, ParticlesMadeInterfaceParticlesNeverTakeATap) {
    // The first round shows that the emitter really blocks the button; without it, the successful
    // tap of the second round would prove nothing about the component.
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "with ChangeAllParticlesToUIParticle" : "without");
        GameObject* root = FromJson(kSparkles);
        // Added on the parent while Sparkles is still inactive, so the change has to reach
        // emitters below it that are switched on only later.
        if (changed) root->Find("Fx")->AddComponent<ChangeAllParticlesToUIParticle>();
        root->Find("Fx/Sparkles")->SetActive(true);
        int clicks = 0;
        root->Find("Button")->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
        Frames(1);
        std::string error;
        // A finger cannot reach a button under a raycast target: the driver refuses the tap.
        EXPECT_EQ(driver->Tap(root->Path() + "/Button", error), changed) << error;
        if (!changed) {
            EXPECT_NE(error.find("covered by"), std::string::npos) << error;
        }
        EXPECT_EQ(clicks, changed ? 1 : 0);
        EXPECT_EQ(root->Find("Fx/Sparkles")->GetComponent<ParticleEmitter>()->raycastTarget(), !changed);
        // Both rounds create a node called Over in the same place and tap it by path, so the first
        // tree must be gone before the second is built.
        GameObject::Destroy(root);
        Frames(1);
    }
}

TEST_F(EffectsTest, AnOutlineGivesItsGraphicTheOutlineMaterialOnceAndDrawsNothingWhenDisabled) {
    GameObject* root = FromJson(R"({ "name": "Title", "rect": { "size": [400, 100] },
      "components": [ { "type": "Text", "text": "Title" }, { "type": "OutlineEx", "OutlineColor": "#B8336AFF", "OutlineWidth": 4 } ] })");
    Text* text = root->GetComponent<Text>();
    ASSERT_NE(text->material(), nullptr);
    // Kept as a plain pointer while the text owns the material. The later reads go through it, so
    // they pass only if OutlineEx writes into this same material instead of putting a new one in
    // its place.
    const Material* given = text->material().get();
    EXPECT_EQ(given->shader, Graphic::kOutlineShader);
    EXPECT_FLOAT_EQ(given->GetFloat(Graphic::kOutlineWidth), 4);
    EXPECT_EQ(given->GetColor(Graphic::kOutlineColor), (Color{0xB8 / 255.0f, 0x33 / 255.0f, 0x6A / 255.0f, 1}));

    auto* outline = root->GetComponent<OutlineEx>();
    outline->SetOutline(Color::White(), 6);
    EXPECT_FLOAT_EQ(given->GetFloat(Graphic::kOutlineWidth), 6);
    // Disabling leaves the material on the text and sets its width to 0. Enabling brings back 6,
    // the width last given to SetOutline, not the 4 from the JSON.
    outline->setEnabled(false);
    EXPECT_FLOAT_EQ(given->GetFloat(Graphic::kOutlineWidth), 0);
    outline->setEnabled(true);
    EXPECT_FLOAT_EQ(given->GetFloat(Graphic::kOutlineWidth), 6);

    // A second outline on a graphic that already has the outline material keeps it.
    GameObject* other = FromJson(R"({ "name": "Label", "components": [ { "type": "Text", "text": "x" } ] })");
    auto shared = std::make_shared<Material>();
    shared->shader = Graphic::kOutlineShader;
    // The material is set before the component is added, since OutlineEx decides on being added
    // whether to keep or replace it; no frame runs before the check.
    other->GetComponent<Text>()->setMaterial(shared);
    other->AddComponent<OutlineEx>();
    EXPECT_EQ(other->GetComponent<Text>()->material(), shared);
    // … and one that had another look is given the outline one.
    GameObject* grey = FromJson(R"({ "name": "Grey", "components": [ { "type": "Image" } ] })");
    auto greyLook = std::make_shared<Material>();
    greyLook->shader = Graphic::kGreyShader;
    grey->GetComponent<Image>()->setMaterial(greyLook);
    grey->AddComponent<OutlineEx>();
    EXPECT_EQ(grey->GetComponent<Image>()->material()->shader, Graphic::kOutlineShader);
}

}  // namespace
}  // namespace mirel
