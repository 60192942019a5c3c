#include "game/widgets/KeepOnScreen.h"

#include "engine/assets/Template.h"
#include "tests/game/GameFixture.h"

namespace mirel {
namespace {

// A model's size with a name badge beside its head: the avatar on the badge's left reaches past
// the badge's own rectangle.
constexpr const char* kModel = R"({
  "name": "Model", "rect": { "size": [800, 1500] },
  "children": [
    { "name": "Badge", "rect": { "pos": [-338, 372], "size": [290, 78] },
      "components": [ { "type": "KeepOnScreen", "margin": 12 } ],
      "children": [ { "name": "Avatar", "rect": { "pos": [-108, 0], "size": [108, 108] } } ] }
  ] })";

class KeepOnScreenTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UISystem::Get().CreateCanvasRoot(0);
        model = Template::Parse(kModel, "model.json")->Instantiate(Scene::Active().Find("CanvasRoot/Canvas"));
    }
    GameObject* model = nullptr;
};

// The badge stays on screen wherever the model stands and however far it shrinks, and is at its
// authored place whenever that fits; a model off the screen takes its badge along.
TEST_F(KeepOnScreenTest, TheBadgeStaysOnScreenBesideItsModel) {
    struct Case {
        const char* name;
        float x, scale;
        bool moved;
    };
    const Case cases[] = {
        {"in the middle: its own place fits", 0, 1, false},
        {"the loser's place: aside and shrunk", -400, 0.7f, true},
        {"the contest's left half", -270, 1, true},
        {"far right, past the edge", 480, 1, false},
        {"off the screen, sliding in", -1800, 1, false},
        {"back in the middle", 0, 1, false},
    };
    RectTransform& rt = model->transform();
    RectTransform& badge = model->Find("Badge")->transform();
    const Vector2 authored = badge.anchoredPosition();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.setAnchoredPosition({c.x, 0});
        rt.setLocalScale({c.scale, c.scale, 1});
        Frames(1);
        EXPECT_EQ(badge.anchoredPosition() != authored, c.moved);
        std::string error;
        if (std::abs(c.x) < 1000) {
            EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Model(Clone)/Badge/Avatar", error)) << error;
            EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Model(Clone)/Badge", error)) << error;
        }
    }
}

}  // namespace
}  // namespace mirel
