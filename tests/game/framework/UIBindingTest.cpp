/*
 * Checks how UI controls pass input on: the press animation and click sound of ButtonBase, the
 * callbacks of UIEventListener, and the member and lookup code that UIComponentBase writes for a
 * hierarchy. Controls are built from inline JSON under the canvas, and the test driver then
 * presses, taps or drags them by their path. Sounds and callbacks are collected in one list per
 * test, so the order of events is checked along with their presence.
 */
#include "engine/core/FindComponent.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ButtonBase.h"
#include "game/framework/UIComponentBase.h"
#include "game/framework/UIEventListener.h"
#include "tests/game/GameFixture.h"

#include <string>
#include <vector>

namespace mirel {
namespace {

class UIBindingTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UISystem::Get().CreateCanvasRoot(0);
    }
    void TearDown() override {
        // The effect player is static, and one test gives it a lambda that refers to that test's
        // locals, so it is dropped before anything else is torn down.
        ButtonBase::SetEffectPlayer(nullptr);
        GameTest::TearDown();
    }
    // The instance is named after the template with "(Clone)" added, which is why the driver paths
    // below end that way.
    static GameObject* Build(const char* json) {
        return Template::Parse(json, "binding-test.json")->Instantiate(TestDriver::Resolve("CanvasRoot/Canvas"));
    }
};

constexpr const char* kButton = R"({ "name": "Play", "rect": { "size": [300, 120] },
    "components": [ { "type": "Image" }, { "type": "ButtonBase" } ] })";

TEST_F(UIBindingTest, AButtonPressedWhileTheGameIsPausedStillShrinksAndSpringsBack) {
    GameObject* button = Build(kButton);
    // A scale of zero stops game time, while Seconds goes on running real frames; an animation
    // tied to game time would never leave its start.
    Time::setTimeScale(0);
    std::string error;
    ASSERT_TRUE(driver->Press("CanvasRoot/Canvas/Play(Clone)", error)) << error;
    Seconds(0.2f);
    EXPECT_NEAR(button->transform().localScale().x, 0.95f, 1e-4f);
    driver->Release();
    Seconds(0.1f);
    // A tenth of a second after the release the button is on its way back, so only the departure
    // from 0.95 is checked; the end value is checked 0.4 s later.
    EXPECT_NE(button->transform().localScale().x, 0.95f);
    Seconds(0.4f);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Time::time(), 0) << "the game's clock stood still throughout";
}

TEST_F(UIBindingTest, AClickRunsTheButtonsHandlersThenSoundsClicked) {
    GameObject* button = Build(kButton);
    std::vector<std::string> heard;
    // Handler and sound write to the same list, so the comparison fails if the sound comes first.
    button->GetComponent<ButtonBase>()->onClick().AddListener([&] { heard.push_back("handler"); });
    ButtonBase::SetEffectPlayer([&](std::string_view name) { heard.emplace_back(name); });
    std::string error;
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Play(Clone)", error)) << error;
    EXPECT_EQ(heard, (std::vector<std::string>{"handler", "Clicked"}));
}

TEST_F(UIBindingTest, AListenerForwardsEachPointerEventToItsCallbacksInOrder) {
    // The card has an Image but no button, so the events recorded below reach the test through the
    // listener alone.
    GameObject* control = Build(R"({ "name": "Card", "rect": { "size": [300, 300] }, "components": [ { "type": "Image" } ] })");
    UIEventListener* listener = UIEventListener::Get(control);
    EXPECT_EQ(UIEventListener::Get(control), listener) << "one listener per control";
    std::vector<std::string> calls;
    // Each pointer event has two callbacks, one given the object and one given the event data; the
    // one with the object runs first.
    listener->onDown = [&](GameObject* g) { calls.push_back("down " + g->name()); };
    listener->onPointerDown = [&](PointerEventData&) { calls.push_back("pointerDown"); };
    listener->onUp = [&](GameObject*) { calls.push_back("up"); };
    listener->onPointerUp = [&](PointerEventData&) { calls.push_back("pointerUp"); };
    listener->onClick = [&](GameObject*) { calls.push_back("click"); };
    std::string error;
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/Card(Clone)", error)) << error;
    EXPECT_EQ(calls, (std::vector<std::string>{"down Card(Clone)", "pointerDown", "up", "pointerUp", "click"}));

    // Callbacks left unset are skipped.
    calls.clear();
    // The onClick callback is still set, so its absence from the list shows that a press which
    // moves 100 units before the release does not count as a click.
    ASSERT_TRUE(driver->Drag("CanvasRoot/Canvas/Card(Clone)", {0, 0}, {0, 100}, 0.2f, error)) << error;
    EXPECT_EQ(calls, (std::vector<std::string>{"down Card(Clone)", "pointerDown", "up", "pointerUp"}));
}

TEST_F(UIBindingTest, TheComponentListingNamesButtonsAndTextsByTheirPlace) {
    // Top carries no component and so gets no member of its own, but it still appears in the paths
    // of what lies under it.
    GameObject* root = Build(R"({ "name": "Shop", "rect": { "anchor": "stretch" }, "children": [
        { "name": "Title", "components": [ { "type": "Text", "text": "Shop" } ] },
        { "name": "Top", "children": [
            { "name": "Close", "components": [ { "type": "Image" }, { "type": "ButtonBase" } ],
              "children": [ { "name": "Label", "components": [ { "type": "Text" } ] } ] } ] } ] })");
    auto* lister = root->AddComponent<UIComponentBase>();
    lister->Editor_InitComponent();
    // A button's member is named after its object, and a text inside a button also takes the
    // button's name: Label under Close becomes Txt_Close_Label. The Image on Close is not listed.
    EXPECT_EQ(lister->scriptContent,
              "    Text* Txt_Title = nullptr;\n"
              "    Button* Btn_Close = nullptr;\n"
              "    Text* Txt_Close_Label = nullptr;\n");
    // Paths start below the object that carries the lister, so "Shop" itself is not part of them.
    EXPECT_EQ(lister->loadScriptContent,
              "    Txt_Title = FindComponent<Text>(gameObject(), \"Title\");\n"
              "    Btn_Close = FindComponent<Button>(gameObject(), \"Top/Close\");\n"
              "    Txt_Close_Label = FindComponent<Text>(gameObject(), \"Top/Close/Label\");\n");

    LogCapture log;
    // Title has a Text but no Image, so the checked lookup returns null and logs an error that
    // begins with the object's name.
    EXPECT_EQ(UIComponentBase::GetComponentChecked<Image>(root->Find("Title")), nullptr);
    EXPECT_TRUE(log.Contains("Title   获取组件错误!", LogLevel::Error));
}

}  // namespace
}  // namespace mirel
