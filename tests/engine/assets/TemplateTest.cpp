/*
 * Checks that a broken template is refused with a message that leads to the fault, and that a good
 * one yields independent copies. A small component defined here serves both: it counts wake-ups
 * and holds a reference to another node, which shows when Awake runs and which copy a reference
 * lands in.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

#include <string>

namespace mirel {
namespace {

using testing::UITest;

// Shared by all Pointer instances and never reset by the fixture, so a test that reads it must
// zero it first.
int awakes = 0;

// Counts wake-ups and points at another node of its template.
class Pointer : public Component {
public:
    GameObject* target = nullptr;
    // The path starts below the template's root: "Label" is a child of the root, and the root's
    // own name is left out, unlike the node paths in error messages.
    void Load(TemplateReader& r) override { target = r.Node("target"); }

protected:
    void Awake() override { ++awakes; }
};
// Lets the JSON in these tests name the component as "Pointer".
MIREL_COMPONENT(Pointer);

struct BadCase {
    const char* what;
    const char* json;
    const char* mustSay;  // the node path and key the message names
};

class TemplateErrors : public UITest, public ::testing::WithParamInterface<BadCase> {};

// Parse alone must throw, without any Instantiate, so even an unresolved reference is found at
// load. FAIL leaves the test at once if nothing is thrown.
TEST_P(TemplateErrors, NameTheFileTheNodeAndTheKey) {
    const BadCase& c = GetParam();
    try {
        Template::Parse(c.json, "Corvel/Prefabs/Bad.json");
        FAIL() << c.what << ": loaded";
    } catch (const AssetError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Corvel/Prefabs/Bad.json"), std::string::npos) << m;
        EXPECT_NE(m.find(c.mustSay), std::string::npos) << c.what << ": " << m;
    }
}

// Cases are named by index because the descriptions contain spaces, which GoogleTest does not
// allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadCase{"unknown component", R"({"name":"P","children":[{"name":"A","components":[{"type":"Nope"}]}]})",
                "node 'P/A': components: unknown component type 'Nope'"},
        BadCase{"bad property value", R"({"name":"P","children":[{"name":"A","components":[{"type":"Text","fontSize":"big"}]}]})",
                "node 'P/A': Text.fontSize: expected a number"},
        BadCase{"unknown property", R"({"name":"P","components":[{"type":"Image","colour":"#FFFFFF"}]})",
                "node 'P': Image.colour: unknown property"},
        BadCase{"reference that does not resolve",
                R"({"name":"P","children":[{"name":"A","children":[{"name":"B","components":[{"type":"Pointer","target":"A/C"}]}]}]})",
                "node 'P/A/B': Pointer.target: no node 'A/C' in this template"},
        BadCase{"bad rect", R"({"name":"P","children":[{"name":"A","rect":{"size":[1]}}]})", "node 'P/A': rect.size"},
        BadCase{"not JSON", R"({"name":"P",)", "not valid JSON"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(UITest, ACopyIsNamedAfterItsTemplateWakesOnceBuiltAndResolvesReferences) {
    awakes = 0;
    auto t = Template::Parse(R"({"name":"Cell","rect":{"size":[200,80]},
        "components":[{"type":"Image"},{"type":"Button"},{"type":"Pointer","target":"Label"}],
        "children":[{"name":"Label","active":false,"components":[{"type":"Text","text":"hi"}]}]})",
                             "Cell.json");
    EXPECT_EQ(awakes, 0) << "checking the template at load wakes nothing";
    GameObject* copy = t->Instantiate(Canvas());
    EXPECT_EQ(copy->name(), "Cell(Clone)");
    // Exactly one: the copy's Pointer woke, and the parse before it added nothing.
    EXPECT_EQ(awakes, 1);
    // The reference resolves although Label is inactive.
    EXPECT_EQ(copy->GetComponent<Pointer>()->target, copy->Find("Label"));
    EXPECT_FALSE(copy->Find("Label")->activeSelf());
    EXPECT_EQ(copy->transform().sizeDelta(), (Vector2{200, 80}));
    // The first copy is still alive here, so a reference shared between copies would show up as
    // the same Label.
    GameObject* second = t->Instantiate(Canvas());
    EXPECT_NE(second->GetComponent<Pointer>()->target, copy->Find("Label")) << "each copy points into itself";
}

}  // namespace
}  // namespace mirel
