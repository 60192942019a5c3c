#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

#include <algorithm>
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

// Each command hands the driver only its own vertices: its indices count from its first vertex
// and reach no vertex of another command, whatever mix of quads and free geometry made it.
TEST(DrawListCommands, EachCommandIndexesOnlyItsOwnVertices) {
    auto a = Texture::Create(PixelBuffer::Filled(2, 2, 0xFFFFFFFFu), "a");
    auto b = Texture::Create(PixelBuffer::Filled(2, 2, 0xFFFFFFFFu), "b");
    const ClipRect all;
    const Vertex fan[3] = {{0, 0, 1, 2, 3, 4, 0, 0}, {5, 0, 1, 2, 3, 4, 1, 0}, {0, 5, 1, 2, 3, 4, 0, 1}};
    const uint32_t fanIdx[3] = {0, 1, 2};
    DrawList list;
    for (int frame = 0; frame < 2; ++frame) {  // the second frame reuses the first one's storage
        list.Clear();
        float x = 0;
        auto quad = [&](Texture* t) {
            const Vector2 c[4] = {{x, 10}, {x, 0}, {x + 10, 0}, {x + 10, 10}};
            list.AddQuad(t, c, 0, 0, 1, 1, {1, 1, 1, 1}, all);
            x += 20;
        };
        quad(a.get());
        quad(a.get());
        list.AddTriangles(b.get(), fan, 3, fanIdx, 3, all);
        quad(b.get());
        quad(nullptr);
        quad(a.get());
        const auto& cmds = list.commands();
        ASSERT_EQ(cmds.size(), 4u);
        const uint32_t expectVerts[4] = {8, 7, 4, 4};
        uint32_t nextVertex = 0;
        for (size_t c = 0; c < cmds.size(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(cmds[c].firstVertex, nextVertex);
            EXPECT_EQ(cmds[c].vertexCount, expectVerts[c]);
            nextVertex += cmds[c].vertexCount;
            for (uint32_t i = 0; i < cmds[c].indexCount; ++i)
                EXPECT_LT(list.indices()[cmds[c].firstIndex + i], cmds[c].vertexCount);
        }
        EXPECT_EQ(nextVertex, list.vertices().size());
        // The fan's last corner, found through its command's own numbering.
        const DrawCommand& second = cmds[1];
        const Vertex& corner = list.vertices()[second.firstVertex + list.indices()[second.firstIndex + 2]];
        EXPECT_EQ(corner.y, 5.0f);
        // The last quad of the second command starts right after the fan.
        EXPECT_EQ(list.indices()[second.firstIndex + 3], 3u);
    }
}

// A piece wholly outside its clip (as the driver applies it: widened to whole pixels) is left
// out, and the pieces around it still batch together; one reaching into the clip stays.
TEST(DrawListCommands, PiecesWhollyOutsideTheirClipAreLeftOut) {
    auto a = Texture::Create(PixelBuffer::Filled(2, 2, 0xFFFFFFFFu), "a");
    const ClipRect clip{100.4f, 100.4f, 200.6f, 200.6f};
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        bool kept;
    } cases[] = {
        {"inside", 120, 120, 140, 140, true},
        {"left of it", 10, 120, 90, 140, false},
        {"ending on its widened left edge", 60, 120, 100, 140, false},
        {"reaching past its left edge by a fraction", 60, 120, 100.2f, 140, true},
        {"below it", 120, 201, 140, 260, false},
        {"above it", 120, 0, 140, 100, false},
        {"right of it", 201, 120, 260, 140, false},
        {"covering it", 0, 0, 400, 400, true},
    };
    const Vertex tri[3] = {{0, 0, 255, 255, 255, 255, 0, 0}, {50, 0, 255, 255, 255, 255, 1, 0}, {0, 50, 255, 255, 255, 255, 0, 1}};
    const uint32_t triIdx[3] = {0, 1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        const Vector2 q[4] = {{c.x0, c.y1}, {c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}};
        list.AddQuad(a.get(), q, 0, 0, 1, 1, {1, 1, 1, 1}, clip);
        list.AddRect(a.get(), Matrix2D{}, {c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0}, 0, 0, 1, 1, 0xFFFFFFFFu, clip);
        EXPECT_EQ(list.quadCount(), c.kept ? 2u : 0u);
    }
    DrawList list;
    const Vector2 inside[4] = {{120, 140}, {120, 120}, {140, 120}, {140, 140}};
    list.AddQuad(a.get(), inside, 0, 0, 1, 1, {1, 1, 1, 1}, clip);
    list.AddTriangles(nullptr, tri, 3, triIdx, 3, clip);  // wholly outside: no command of its own
    list.AddQuad(a.get(), inside, 0, 0, 1, 1, {1, 1, 1, 1}, clip);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].vertexCount, 8u);
}

// A picture stored cropped draws only its stored part, where that part sat in the whole picture;
// sliced, the same.
TEST_F(UITest, ACroppedPictureDrawsItsPartWhereItSat) {
    auto texture = Texture::Create(PixelBuffer::Filled(4, 4, 0xFFFFFFFFu), "part");
    texture->SetPlacement(8, 6, 2, 1);
    GameObject* node = FromJson(R"({ "name": "P", "rect": { "size": [160, 120], "pos": [0, 0] },
                                     "components": [ { "type": "Image" } ] })");
    auto* image = node->GetComponent<Image>();
    image->setSprite(Sprite::FromTexture(texture));
    driver->Frames(1);
    DrawList list;
    UISystem::Get().BuildDrawList(list);
    ASSERT_EQ(list.quadCount(), 1u);
    Vector3 whole[4];
    node->transform().GetWorldCorners(whole);  // bottom-left first, y up
    const float h = static_cast<float>(UISystem::Get().screenHeight());
    // 20 canvas units a picture pixel: 2 pixels in from the left, 1 clear row up from the bottom.
    EXPECT_NEAR(list.vertices()[0].x, whole[0].x + 40, 0.01f);
    EXPECT_NEAR(list.vertices()[0].y, h - (whole[0].y + 20), 0.01f);
    EXPECT_NEAR(list.vertices()[2].x, whole[0].x + 120, 0.01f);
    EXPECT_NEAR(list.vertices()[2].y, h - (whole[0].y + 100), 0.01f);
    EXPECT_EQ(list.vertices()[0].u, 0.0f);
    EXPECT_EQ(list.vertices()[2].u, 1.0f);

    // Sliced (the whole picture's borders, here none): the same part, and no texture coordinate
    // outside the texture, which the driver would refuse with the whole batch.
    const std::vector<Vertex> simple(list.vertices().begin(), list.vertices().end());
    image->setType(Image::Type::Sliced);
    UISystem::Get().BuildDrawList(list);
    ASSERT_EQ(list.quadCount(), 1u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(list.vertices()[i].x, simple[i].x, 0.01f);
        EXPECT_NEAR(list.vertices()[i].y, simple[i].y, 0.01f);
        EXPECT_NEAR(list.vertices()[i].u, simple[i].u, 1e-5f);
        EXPECT_NEAR(list.vertices()[i].v, simple[i].v, 1e-5f);
    }
}

// A cropped sliced picture whose borders meet (a bar as tall as its two end borders) stretches
// the line between them over its middle: the bar has no gap, however tall it is drawn.
TEST_F(UITest, ACroppedSlicedPictureWithMeetingBordersLeavesNoGapInItsMiddle) {
    auto texture = Texture::Create(PixelBuffer::Filled(38, 6, 0xFFFFFFFFu), "bar");
    texture->SetPlacement(40, 8, 1, 1);  // a clear pixel all round was cropped away
    GameObject* node = FromJson(R"({ "name": "Bar", "rect": { "size": [400, 70] },
                                     "components": [ { "type": "Image", "imageType": "Sliced" } ] })");
    auto* image = node->GetComponent<Image>();
    auto sprite = Sprite::FromTexture(texture);
    for (float& b : sprite->border) b = 4;
    image->setSprite(sprite);
    driver->Frames(1);
    DrawList list;
    UISystem::Get().BuildDrawList(list);
    std::vector<std::pair<float, float>> rows;  // each quad's span down the screen
    for (size_t q = 0; q < list.quadCount(); ++q) {
        float lo = 1e9f, hi = -1e9f;
        for (size_t k = 0; k < 4; ++k) {
            lo = std::min(lo, list.vertices()[q * 4 + k].y);
            hi = std::max(hi, list.vertices()[q * 4 + k].y);
        }
        rows.emplace_back(lo, hi);
    }
    std::sort(rows.begin(), rows.end());
    ASSERT_FALSE(rows.empty());
    float reached = rows.front().second;
    for (const auto& [lo, hi] : rows) {
        EXPECT_LE(lo, reached + 0.01f) << "a gap from " << reached << " to " << lo;
        reached = std::max(reached, hi);
    }
}

}  // namespace
}  // namespace mirel

namespace mirel {
namespace {

// Batching: commands of one texture come together past pictures they do not overlap, never past
// one they do, and the frame looks the same as drawn in the order it was built.
TEST(DrawListBatch, LabelsJoinPastPicturesTheyDoNotTouchAndStayBehindOnesTheyDo) {
    auto atlas = Texture::Create(PixelBuffer::Filled(2, 2, 0xFFFFFFFFu), "atlas");
    auto picture = Texture::Create(PixelBuffer::Filled(2, 2, 0xFFFFFFFFu), "picture");
    struct Case {
        const char* name;
        float pictureX;  // the picture between two labels at x 0..50 and 100..150
        size_t commands;
    } cases[] = {
        {"the picture apart from both", 300, 2},
        {"the picture under the second label", 120, 3},
        {"the picture touching the second label's edge", 150.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.AddRect(atlas.get(), Matrix2D{}, {0, 0, 50, 20}, 0, 0, 1, 1, 0xFFFFFFFFu, {});
        list.AddRect(picture.get(), Matrix2D{}, {c.pictureX, 0, 40, 20}, 0, 0, 1, 1, 0xFFFFFFFFu, {});
        list.AddRect(atlas.get(), Matrix2D{}, {100, 0, 50, 20}, 0, 0, 1, 1, 0xFFFFFFFFu, {});
        list.Batch();
        ASSERT_EQ(list.commands().size(), c.commands);
        EXPECT_EQ(list.commands()[0].texture, atlas.get());
        if (c.commands == 2) {
            EXPECT_EQ(list.commands()[0].vertexCount, 8u);
        } else {
            EXPECT_EQ(list.commands()[2].texture, atlas.get());
        }
    }
}

// Hundreds of overlapping, clipped, half-transparent pieces of a few textures, some additive,
// drawn by the real renderer as built and batched: the same pixels, in fewer calls.
TEST_F(UITest, ABatchedFrameLooksTheSameAsTheFrameAsBuilt) {
    std::string error;
    driver.reset();
    loop.reset();
    loop = testing::HeadlessBoot::Open(error, 400, 300);
    ASSERT_TRUE(loop) << error;
    RenderBackend& backend = *loop->backend();
    std::vector<std::shared_ptr<Texture>> textures;
    for (uint32_t colour : {0xFF2040C0u, 0x20FF40FFu, 0x4020FF80u, 0xFFFFFF40u}) {
        PixelBuffer p = PixelBuffer::Filled(8, 8, colour);
        p.at(3, 3)[3] = 0;  // a hole, so sampling positions matter
        textures.push_back(Texture::Create(std::move(p), "t"));
    }
    uint32_t seed = 12345;
    const auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    DrawList list;
    const ClipRect clips[] = {{}, {50.5f, 40.2f, 250.7f, 200.4f}};
    for (int i = 0; i < 300; ++i) {
        Texture* t = next(5) == 4 ? nullptr : textures[next(4)].get();
        const Rect r{static_cast<float>(next(380)) - 10, static_cast<float>(next(280)) - 10, 4.0f + static_cast<float>(next(60)),
                     4.0f + static_cast<float>(next(40))};
        const uint32_t colour = 0x80FFFFFFu | (next(255) << 24) >> 1;
        list.AddRect(t, Matrix2D{}, r, 0, 0, 1, 1, colour, clips[next(2)], next(6) == 0 ? BlendMode::Additive : BlendMode::Alpha);
    }
    DrawList batched = list;
    batched.Batch();
    EXPECT_LT(batched.commands().size(), list.commands().size());
    const auto draw = [&](DrawList& l) {
        backend.Clear({0.1f, 0.2f, 0.3f, 1});
        backend.Draw(l);
        PixelBuffer p;
        EXPECT_TRUE(backend.ReadPixels(p));
        return p;
    };
    const PixelBuffer asBuilt = draw(list), joined = draw(batched);
    ASSERT_EQ(asBuilt.rgba.size(), joined.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < asBuilt.rgba.size(); i += 4) differing += std::memcmp(&asBuilt.rgba[i], &joined.rgba[i], 4) != 0;
    EXPECT_EQ(differing, 0u) << "of " << asBuilt.rgba.size() / 4 << " pixels";
}

}  // namespace
}  // namespace mirel
