#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

#include <cstring>
#include <functional>

namespace mirel {
namespace {

using testing::UITest;

// A panel with a group, two pictures and a third one in a box.
constexpr const char* kPanel = R"({
  "name": "Panel", "rect": { "size": [600, 600] }, "components": [ { "type": "CanvasGroup" } ],
  "children": [
    { "name": "P0", "rect": { "size": [100, 80], "pos": [-200, 100] }, "components": [ { "type": "Image" } ] },
    { "name": "P1", "rect": { "size": [60, 60], "pos": [0, -100] }, "components": [ { "type": "Image", "color": "#FF8040FF" } ] },
    { "name": "Box", "rect": { "size": [200, 200], "pos": [150, 150] },
      "children": [ { "name": "P2", "rect": { "anchor": "stretch", "offsetMin": [10, 20], "offsetMax": [-30, -40] },
                      "components": [ { "type": "Image" } ] } ] }
  ] })";

// What the panel must draw, worked out from the nodes themselves: each shown picture's world
// corners flipped to output pixels, in its colour faded by the panel's group.
void ExpectDrawn(GameObject* panel, const DrawList& list) {
    const float h = static_cast<float>(UISystem::Get().screenHeight());
    const float alpha = panel->GetComponent<CanvasGroup>()->alpha();
    std::vector<Image*> shown;
    for (Image* image : panel->GetComponentsInChildren<Image>())
        if (image->enabled() && alpha > 0) shown.push_back(image);
    ASSERT_EQ(list.quadCount(), shown.size());
    const auto v = list.vertices();
    for (size_t q = 0; q < shown.size(); ++q) {
        SCOPED_TRACE(shown[q]->gameObject()->name());
        Vector3 corners[4];
        shown[q]->transform()->GetWorldCorners(corners);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[q * 4 + i].x, corners[i].x, 0.01f);
            EXPECT_NEAR(v[q * 4 + i].y, h - corners[i].y, 0.01f);
        }
        Color c = shown[q]->color();
        c.a *= alpha;
        uint32_t rgba = DrawList::PackColor(c), drawn;
        std::memcpy(&drawn, &v[q * 4].r, 4);
        EXPECT_EQ(drawn, rgba);
    }
}

// The draw walk keeps a flat copy of the tree and each node's place between frames; whatever
// changes after a frame must show in the next one.
TEST_F(UITest, TheDrawListFollowsEveryChangeSinceTheLastFrame) {
    struct Change {
        const char* name;
        std::function<void(GameObject*)> apply;
    };
    auto image = [](GameObject* panel, const char* path) { return panel->Find(path)->GetComponent<Image>(); };
    const Change changes[] = {
        {"a picture moved", [](GameObject* p) { p->Find("P0")->transform().setAnchoredPosition({-250, 40}); }},
        {"its box turned and scaled",
         [](GameObject* p) {
             p->Find("Box")->transform().setLocalRotationZ(30);
             p->Find("Box")->transform().setLocalScale({1.5f, 0.5f, 1});
         }},
        {"the panel resized under a stretched picture", [](GameObject* p) { p->Find("Box")->transform().setSizeDelta({300, 120}); }},
        {"a picture hidden", [](GameObject* p) { p->Find("P1")->SetActive(false); }},
        {"a picture shown again", [](GameObject* p) { p->Find("P1")->SetActive(true); }},
        {"an image disabled", [&](GameObject* p) { image(p, "Box/P2")->setEnabled(false); }},
        {"a colour changed", [&](GameObject* p) { image(p, "P0")->setColor({0.2f, 0.4f, 0.6f, 0.5f}); }},
        {"a picture added",
         [](GameObject* p) {
             GameObject* n = GameObject::Create("P3", p->Find("Box"));
             n->transform().setSizeDelta({20, 20});
             n->AddComponent<Image>();
         }},
        {"an image destroyed", [&](GameObject* p) { GameObject::Destroy(image(p, "P1")); }},
        {"pictures reordered", [](GameObject* p) { p->Find("P0")->SetAsLastSibling(); }},
        {"the screen resized", [](GameObject*) { UISystem::Get().SetScreenSize(720, 1280); }},
    };
    GameObject* panel = FromJson(kPanel);
    DrawList list;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        driver->Frames(1);
        UISystem::Get().BuildDrawList(list);
        UISystem::Get().BuildDrawList(list);
        c.apply(panel);
        driver->Frames(1);
        UISystem::Get().BuildDrawList(list);
        ExpectDrawn(panel, list);
    }
    UISystem::Get().SetScreenSize(1080, 1920);
}

// A faded-out subtree is skipped; what moved meanwhile must be in its new place when it shows.
TEST_F(UITest, ASubtreeMovedWhileFadedOutShowsWhereItIsNow) {
    GameObject* panel = FromJson(kPanel);
    auto* group = panel->GetComponent<CanvasGroup>();
    DrawList list;
    driver->Frames(1);
    UISystem::Get().BuildDrawList(list);
    group->setAlpha(0);
    UISystem::Get().BuildDrawList(list);
    EXPECT_EQ(list.quadCount(), 0u);
    panel->Find("Box")->transform().setAnchoredPosition({-100, -200});
    UISystem::Get().BuildDrawList(list);
    group->setAlpha(0.5f);
    UISystem::Get().BuildDrawList(list);
    ExpectDrawn(panel, list);
}

}  // namespace
}  // namespace mirel
