/*
 * Checks where layout groups and content size fitters put their children and how large the groups
 * become. The table test builds a group from JSON, lets a setup attach layout elements, rebuilds
 * once and compares hand-worked rectangles read through PlacementOf. The settling test has no such
 * numbers: it holds a group changed after a few frames against a fresh one given the same change
 * before its first frame. The remaining tests measure between passes and fit wrapped text, whose
 * height depends on a width that must be settled first. RebuildLayouts lays out on the spot, while
 * driver->Frames goes through the frame loop.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

#include <cmath>
#include <functional>
#include <string>

namespace mirel {
namespace {

using testing::UITest;

// Where a child sits in its parent: from the parent's top-left corner, y down, as layouts think.
struct Placed {
    // Kept as a bare pointer, so the string it came from must outlive this value.
    const char* path;
    float left, top, width, height;
};

// Turns y-up rects, which are relative to each node's own pivot, into distances from the parent's
// top-left corner. With centre pivots in a 400×300 parent, a 50×40 child at local (−165, 125) has
// left −165 − 25 + 200 = 10 and top 150 − (125 − 20 + 40) = 5. The child must exist, as the result
// of Find is used unchecked.
Placed PlacementOf(GameObject* parent, const char* path) {
    GameObject* n = parent->Find(path);
    Rect pr = parent->transform().rect();
    Rect r = n->transform().rect();
    Vector3 p = n->transform().localPosition();
    return {path, p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height), r.width, r.height};
}

struct LayoutCase {
    // Pasted as it stands into a JSON array, so it may hold several objects separated by commas,
    // such as a group and its fitter.
    std::string components;  // of the 400×300 group
    const char* name;
    std::vector<Placed> expect;
    Vector2 groupSize{400, 300};  // after fitting
    int children = 2;
    // Runs after the group is built and before the layout, so what it attaches counts in the first
    // pass.
    std::function<void(GameObject*)> setup = nullptr;
};

// Children A 50×40, B 60×30, C 70×20, then 10×10 ones (N3, N4, …).
GameObject* Build(UITest&, const LayoutCase& c, const std::function<GameObject*(const char*)>& fromJson) {
    // The fourth entry serves every index from 3 on, through the min below; the grid cases build
    // seven children and override these sizes with their cells.
    const char* sizes[] = {"[50, 40]", "[60, 30]", "[70, 20]", "[10, 10]"};
    std::string kids;
    for (int i = 0; i < c.children; ++i) {
        std::string name = i < 3 ? std::string(1, static_cast<char>('A' + i)) : "N" + std::to_string(i);
        kids += std::string(i ? ", " : "") + R"({ "name": ")" + name + R"(", "rect": { "size": )" +
                sizes[std::min(i, 3)] + " } }";
    }
    std::string json = R"({ "name": "Group", "rect": { "size": [400, 300] }, "components": [ )" + c.components +
                       R"( ], "children": [ )" + kids + " ] }";
    return fromJson(json.c_str());
}

void Element(GameObject* g, const char* child, float minW, float minH, float prefW, float prefH, float flexW = -1,
             float flexH = -1) {
    // Adds a new component on every call, so call it once per child. The cases pass −1 for a value
    // the element should have no say in; the flexible sizes default to that.
    auto* le = g->Find(child)->AddComponent<LayoutElement>();
    le->minWidth = minW;
    le->minHeight = minH;
    le->preferredWidth = prefW;
    le->preferredHeight = prefH;
    le->flexibleWidth = flexW;
    le->flexibleHeight = flexH;
}

TEST_F(UITest, LayoutGroupsAndFittersPlaceTheirChildren) {
    // Padding reads left, right, top, bottom: 400 − 10 − 20 = 370 wide and 300 − 5 − 15 = 280
    // high. The strings built from it leave their JSON object open, so a case can append its own
    // fields and must close the brace itself.
    const std::string pad = R"("padding": [10, 20, 5, 15], "spacing": 5)";
    const std::string h = R"({ "type": "HorizontalLayoutGroup", )" + pad;
    const std::string v = R"({ "type": "VerticalLayoutGroup", )" + pad;
    // Cells repeat every 110 across and 55 down. N4, the fifth child, is in column 1 of row 1: 10
    // + 110 = 120 and 5 + 55 = 60. Centred, the 320 wide block leaves 50 of the 370, so it starts
    // at 10 + 25 = 35. Fitted, three rows take 3 × 50 + 2 × 5 + 20 = 180.
    const std::string grid = R"({ "type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 5],
        "padding": [10, 20, 5, 15], "constraint": "FixedColumnCount", "constraintCount": 3)";
    // With these preferred widths the row needs 80 + 5 + 40 = 125 of 370. Expansion splits the
    // other 245 evenly, 122.5 apiece, which makes A 202.5 and B 162.5 wide; without it both keep
    // their preferred size.
    auto sizes80x50and40x20 = [](GameObject* g) {
        Element(g, "A", -1, -1, 80, 50);
        Element(g, "B", -1, -1, 40, 20);
    };
    // The inner area of the 400×300 group is 370×280 from (10, 5).
    const LayoutCase cases[] = {
        {h + " }", "horizontal, upper left", {{"A", 10, 5, 50, 40}, {"B", 65, 5, 60, 30}}},
        {h + R"(, "childAlignment": "MiddleCenter" })", "horizontal, middle centre",
         {{"A", 137.5f, 125, 50, 40}, {"B", 192.5f, 130, 60, 30}}},
        {h + R"(, "childAlignment": "LowerRight" })", "horizontal, lower right",
         {{"A", 265, 245, 50, 40}, {"B", 320, 255, 60, 30}}},
        {h + R"(, "childControlWidth": true, "childControlHeight": true })", "horizontal, sizes from layout elements",
         {{"A", 10, 5, 80, 50}, {"B", 95, 5, 40, 20}}, {400, 300}, 2, sizes80x50and40x20},
        {h + R"(, "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true,
                 "childForceExpandHeight": true })",
         "horizontal, controlled and expanded", {{"A", 10, 5, 202.5f, 280}, {"B", 217.5f, 5, 162.5f, 280}}, {400, 300}, 2,
         sizes80x50and40x20},
        {h + R"(, "childForceExpandWidth": true, "childAlignment": "UpperCenter" })",
         "horizontal, expanded cells around children of their own size",
         {{"A", 73.75f, 5, 50, 40}, {"B", 256.25f, 5, 60, 30}}},
        {h + R"(, "childControlWidth": true })", "horizontal, a flexible child takes the rest",
         {{"A", 10, 5, 80, 40}, {"B", 95, 5, 285, 30}}, {400, 300}, 2,
         [](GameObject* g) {
             // A has no flexible width and stays at 80. B has weight 1 and takes all the spare
             // room: 40 + (370 − 125) = 285.
             Element(g, "A", -1, -1, 80, -1);
             Element(g, "B", -1, -1, 40, -1, 1);
         }},
        {h + R"(, "childControlWidth": true })", "horizontal, too little room shrinks children towards their minimum",
         {{"A", 10, 5, 182.5f, 40}, {"B", 197.5f, 5, 182.5f, 30}}, {400, 300}, 2,
         [](GameObject* g) {
             // Preferred widths need 405 with the spacing, minimum widths 45, and 370 is there.
             // Both children therefore go (370 − 45) / (405 − 45) = 325/360 of the way from 20 to
             // 200, which is 182.5.
             Element(g, "A", 20, -1, 200, -1);
             Element(g, "B", 20, -1, 200, -1);
         }},
        {v + " }", "vertical, upper left", {{"A", 10, 5, 50, 40}, {"B", 10, 50, 60, 30}}},
        {v + R"(, "childAlignment": "LowerRight" })", "vertical, lower right",
         {{"A", 330, 210, 50, 40}, {"B", 320, 255, 60, 30}}},
        {v + R"(, "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true })",
         "vertical, flexible heights share the rest by weight",
         {{"A", 10, 5, 370, 50}, {"B", 10, 60, 370, 130}, {"C", 10, 195, 370, 90}}, {400, 300}, 3,
         [](GameObject* g) {
             // Three preferred heights and two gaps use 160 of 280. The 120 left are split 2 to 1
             // between B and C: 50 + 80 = 130 and 50 + 40 = 90. A has no weight and stays at 50.
             Element(g, "A", -1, -1, -1, 50);
             Element(g, "B", -1, -1, -1, 50, -1, 2);
             Element(g, "C", -1, -1, -1, 50, -1, 1);
         }},
        {v + R"(, "childControlHeight": true })", "vertical, a disabled layout element is not asked",
         {{"A", 10, 5, 50, 50}, {"B", 10, 60, 60, 30}}, {400, 300}, 2,
         [](GameObject* g) {
             // B asks for 200 but its element is switched off, so it keeps the height of 30 it was
             // built with.
             Element(g, "A", -1, -1, -1, 50);
             Element(g, "B", -1, -1, -1, 200);
             g->Find("B")->GetComponent<LayoutElement>()->setEnabled(false);
         }},
        {R"({ "type": "VerticalLayoutGroup", "spacing": 10, "padding": [5, 5, 20, 30] },
            { "type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize" })",
         "vertical group sized by its fitter", {{"A", 5, 20, 50, 40}, {"B", 5, 70, 60, 30}, {"C", 5, 110, 70, 20}},
         {80, 160}, 3},
        {grid + " }", "grid, three fixed columns",
         {{"A", 10, 5, 100, 50}, {"N4", 120, 60, 100, 50}, {"N6", 10, 115, 100, 50}}, {400, 300}, 7},
        {grid + R"(, "childAlignment": "UpperCenter" })", "grid, centred block",
         {{"A", 35, 5, 100, 50}, {"N5", 255, 60, 100, 50}}, {400, 300}, 7},
        {grid + R"( }, { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" })", "grid fitted to its rows",
         {{"N6", 10, 115, 100, 50}}, {400, 180}, 7},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Build(*this, c, [this](const char* json) { return FromJson(json); });
        // Has to come before the rebuild: the expected numbers already include the layout elements
        // added here.
        if (c.setup) c.setup(g);
        RebuildLayouts();
        EXPECT_NEAR(g->transform().rect().width, c.groupSize.x, 0.01f);
        EXPECT_NEAR(g->transform().rect().height, c.groupSize.y, 0.01f);
        for (const Placed& want : c.expect) {
            Placed got = PlacementOf(g, want.path);
            EXPECT_NEAR(got.left, want.left, 0.01f) << want.path;
            EXPECT_NEAR(got.top, want.top, 0.01f) << want.path;
            EXPECT_NEAR(got.width, want.width, 0.01f) << want.path;
            EXPECT_NEAR(got.height, want.height, 0.01f) << want.path;
        }
        GameObject::Destroy(g);
    }
}

// The layout is not redone while nothing changes, so every change that reaches it must still
// count: a group laid out, left alone for a few frames and then changed must end where a group
// built that way from the start ends.
struct LaterChange {
    const char* name;
    std::string components;  // of the 400×300 group
    std::function<void(GameObject*)> change;
    std::function<void(GameObject*)> setup = nullptr;
    // Both the settled and the fresh group run this many frames; only the destroyed child asks for
    // two.
    int frames = 1;  // after the change
};

TEST_F(UITest, AChangeAfterTheLayoutSettledReachesItInTheNextFrame) {
    const std::string grid = R"({ "type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 5],
        "padding": [10, 20, 5, 15], "constraint": "FixedColumnCount", "constraintCount": 3 })";
    // With no constraint the columns follow the width. Three cells with their gaps take 320 and
    // fit into 400; at 250 two cells, 210 wide, are all that fit, so C moves to a second row.
    const std::string flexibleGrid = R"({ "type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 5] })";
    const std::string row = R"({ "type": "HorizontalLayoutGroup", "spacing": 5, "childControlWidth": true })";
    const std::string fitted = R"({ "type": "VerticalLayoutGroup", "spacing": 10 },
        { "type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize" })";
    auto elements = [](GameObject* g) {
        Element(g, "A", -1, -1, 80, -1);
        Element(g, "B", -1, -1, 40, -1);
    };
    // Returns an element that must already be there, so cases using it need a setup that adds one.
    auto le = [](GameObject* g, const char* child) { return g->Find(child)->GetComponent<LayoutElement>(); };
    const LaterChange cases[] = {
        {"a child added", grid, [](GameObject* g) { GameObject::Create("Late", g); }},
        {"a child deactivated", grid, [](GameObject* g) { g->Find("B")->SetActive(false); }},
        {"a child moved to the front", grid, [](GameObject* g) { g->Find("C")->SetAsFirstSibling(); }},
        {"a child destroyed", grid, [](GameObject* g) { GameObject::Destroy(g->Find("A")); }, nullptr, 2},
        {"the cell size changed", grid, [](GameObject* g) { g->GetComponent<GridLayoutGroup>()->cellSize = {80, 40}; }},
        {"the alignment changed", grid,
         [](GameObject* g) { g->GetComponent<GridLayoutGroup>()->childAlignment = TextAnchor::LowerRight; }},
        {"the group narrowed to fewer columns", flexibleGrid,
         [](GameObject* g) { g->transform().setSizeDelta({250, 300}); }},
        {"a driven child moved by hand", grid,
         [](GameObject* g) { g->Find("B")->transform().setAnchoredPosition({999, 999}); }},
        {"a preferred width changed", row, [&](GameObject* g) { le(g, "A")->preferredWidth = 150; }, elements},
        {"a child set to ignore layout", row, [&](GameObject* g) { le(g, "A")->ignoreLayout = true; }, elements},
        {"a layout element enabled", row, [&](GameObject* g) { le(g, "A")->setEnabled(true); },
         [&](GameObject* g) {
             // A settles with its element off, so its preferred 80 plays no part until the change
             // switches the element on.
             elements(g);
             le(g, "A")->setEnabled(false);
         }},
        {"a text grew", row, [](GameObject* g) { g->Find("A")->GetComponent<Text>()->setText("A longer label"); },
         [](GameObject* g) { g->Find("A")->AddComponent<Text>()->setText("Hi"); }},
        {"a child of a fitted group resized", fitted,
         [](GameObject* g) { g->Find("B")->transform().setSizeDelta({200, 90}); }},
    };
    // The children the group places; one that ignores layout keeps wherever it was.
    auto placements = [](GameObject* g) {
        std::vector<Placed> out;
        for (int i = 0; i < g->childCount(); ++i) {
            GameObject* c = g->GetChild(i);
            auto* element = c->GetComponent<LayoutElement>();
            // A child ignoring layout keeps its last place, which differs between a group that was
            // laid out before and one that was not, so comparing it would prove nothing. A
            // disabled element cannot exempt its child.
            if (c->activeSelf() && !(element && element->enabled() && element->ignoreLayout))
                out.push_back(PlacementOf(g, c->name().c_str()));
        }
        Rect r = g->transform().rect();
        // The group's own size goes in last, so a fitter that fails to resize the group is noticed
        // too.
        out.push_back({"(group)", 0, 0, r.width, r.height});
        return out;
    };
    auto same = [](const std::vector<Placed>& a, const std::vector<Placed>& b) {
        // Comes first: lists of different length differ already, and the loop indexes both by the
        // length of a.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::string(a[i].path) != b[i].path || std::fabs(a[i].left - b[i].left) > 0.01f ||
                std::fabs(a[i].top - b[i].top) > 0.01f || std::fabs(a[i].width - b[i].width) > 0.01f ||
                std::fabs(a[i].height - b[i].height) > 0.01f)
                return false;
        return true;
    };
    for (const LaterChange& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase shape{c.components, c.name, {}, {400, 300}, 3};
        auto fromJson = [this](const char* json) { return FromJson(json); };

        GameObject* settled = Build(*this, shape, fromJson);
        if (c.setup) c.setup(settled);
        // Lets the layout come to rest, so that the change below meets a group with nothing left
        // to do.
        driver->Frames(3);
        const std::vector<Placed> before = placements(settled);
        c.change(settled);
        // Taken before any frame runs, so it shows the bare effect of the change. The child moved
        // by hand needs this: the layout puts it back, its expected end equals its start, and only
        // this snapshot shows that anything was disturbed.
        const std::vector<Placed> changed = placements(settled);
        driver->Frames(c.frames);
        const std::vector<Placed> after = placements(settled);

        GameObject* fresh = Build(*this, shape, fromJson);
        if (c.setup) c.setup(fresh);
        // Applied before the first frame, so this group has no earlier layout to leave traces in
        // the expected result.
        c.change(fresh);
        driver->Frames(c.frames);
        const std::vector<Placed> expected = placements(fresh);

        // Guards the table itself: a case fails if its change alters neither the final layout nor
        // the moment right after it, since such a case would pass with a layout that ignores
        // changes.
        EXPECT_FALSE(same(before, expected) && same(before, changed)) << "the change moves something";
        ASSERT_EQ(after.size(), expected.size());
        for (size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(expected[i].path);
            EXPECT_STREQ(after[i].path, expected[i].path);
            EXPECT_NEAR(after[i].left, expected[i].left, 0.01f);
            EXPECT_NEAR(after[i].top, expected[i].top, 0.01f);
            EXPECT_NEAR(after[i].width, expected[i].width, 0.01f);
            EXPECT_NEAR(after[i].height, expected[i].height, 0.01f);
        }
        GameObject::Destroy(settled);
        GameObject::Destroy(fresh);
        driver->Frames(1);
    }
}

// Between layout passes a screen may add children and measure again at once (a feed that
// sizes each bubble as it adds it): the second question must see the new children.
TEST_F(UITest, AGroupMeasuredBetweenPassesCountsChildrenAddedSince) {
    GameObject* g = FromJson(R"({ "name": "Grid", "rect": { "size": [400, 300] }, "components": [
        { "type": "GridLayoutGroup", "cellSize": [100, 50], "constraint": "FixedColumnCount", "constraintCount": 2 } ] })");
    GameObject::Create("A", g);
    RebuildLayouts();
    EXPECT_FLOAT_EQ(LayoutPreferredSize(g).y, 50);
    // No rebuild follows on purpose; one here would hide a child count kept from the last pass.
    // One cell gave one row of 50, three cells give two rows and 100.
    GameObject::Create("B", g);
    GameObject::Create("C", g);
    EXPECT_FLOAT_EQ(LayoutPreferredSize(g).y, 100) << "three cells in two columns take two rows";
}

// Must stay long enough for both tests below: over 1000 units on one line at font size 40, and at
// least three lines when wrapped at 300.
constexpr const char* kLong = "A long comment from the audience that has to wrap over several lines of the bubble";

TEST_F(UITest, AFitterSizesAWrappedTextToItsLines) {
    GameObject* n = FromJson(R"({ "name": "Label", "rect": { "size": [300, 10] },
        "components": [ { "type": "Text", "fontSize": 40 }, { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ] })");
    auto* text = n->GetComponent<Text>();
    // A single word gives the height of one line, the unit in which the wrapped text is counted
    // afterwards.
    text->setText("One");
    RebuildLayouts();
    float line = n->transform().rect().height;
    // Shows that the fitter replaced the built height of 10, and keeps the division below
    // meaningful.
    ASSERT_GT(line, 20);

    text->setText(kLong);
    RebuildLayouts();
    EXPECT_FLOAT_EQ(n->transform().rect().width, 300) << "the width is not the fitter's";
    float lines = n->transform().rect().height / line;
    EXPECT_GE(lines, 3.0f);
    EXPECT_NEAR(lines, std::round(lines), 0.15f) << "a whole number of lines";

    // Now the fitter drives both axes. The width has to be applied before the height is measured,
    // or the text would still be measured as wrapped at 300.
    n->GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    RebuildLayouts();
    EXPECT_FLOAT_EQ(n->transform().rect().width, text->preferredWidth());
    EXPECT_GT(n->transform().rect().width, 1000);
    EXPECT_FLOAT_EQ(n->transform().rect().height, line) << "one line when it may be as wide as it likes";
}

// A comment bubble: the body hugs its text, which wraps once its layout element fixes a width.
TEST_F(UITest, ABubbleHugsItsTextOrWrapsItAtTheGivenWidthInOnePass) {
    // Padding adds 20 + 20 across and 10 + 10 down, so a 500 wide label makes a 540 wide bubble.
    GameObject* bubble = FromJson(R"({ "name": "Bubble", "rect": { "anchor": "topLeft", "pivot": [0, 1] },
        "components": [ { "type": "Image" },
                        { "type": "HorizontalLayoutGroup", "padding": [20, 20, 10, 10], "childControlWidth": true, "childControlHeight": true },
                        { "type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize" } ],
        "children": [ { "name": "Text", "components": [ { "type": "Text", "fontSize": 40 }, { "type": "LayoutElement", "preferredWidth": 500 } ] } ] })");
    GameObject* label = bubble->Find("Text");
    auto* text = label->GetComponent<Text>();
    text->setText(kLong);
    RebuildLayouts();
    EXPECT_FLOAT_EQ(label->transform().rect().width, 500);
    EXPECT_FLOAT_EQ(bubble->transform().rect().width, 540);
    // Read after the rebuild, when the label is already 500 wide. A height measured at the label's
    // earlier width would not match it, and a single rebuild must get both right.
    float wrapped = text->preferredHeight();
    EXPECT_FLOAT_EQ(label->transform().rect().height, wrapped) << "measured at the width just given";
    EXPECT_FLOAT_EQ(bubble->transform().rect().height, wrapped + 20);

    text->setText("Nice!");
    // Without the fixed 500 the text's own preferred width decides, and the bubble shrinks around
    // it.
    label->GetComponent<LayoutElement>()->setEnabled(false);
    RebuildLayouts();
    EXPECT_FLOAT_EQ(label->transform().rect().width, text->preferredWidth());
    EXPECT_FLOAT_EQ(bubble->transform().rect().width, text->preferredWidth() + 40);
    // One line is less than half of a text wrapped over more than two, so a height left over from
    // the long comment fails here.
    EXPECT_LT(bubble->transform().rect().height, wrapped / 2 + 20);
    EXPECT_FLOAT_EQ(bubble->transform().rect().height, text->preferredHeight() + 20);
}

}  // namespace
}  // namespace mirel
