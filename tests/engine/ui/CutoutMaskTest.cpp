#include "engine/ui/CutoutMask.h"

#include "engine/core/GameObject.h"
#include "tests/engine/ui/UIFixture.h"

#include <cmath>

namespace mirel {
namespace {

using testing::UITest;

// What a veil drew, read back from its geometry: how many of its triangles cover a point (inside
// the clip) and how strong the veil is there.
struct Coverage {
    int triangles = 0;
    float alpha = 0;
};

Coverage At(const DrawList& list, Vector2 p) {
    Coverage c;
    auto verts = list.vertices();
    auto idx = list.indices();
    const auto& commands = list.commands();
    size_t cmd = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        while (cmd < commands.size() && i >= commands[cmd].firstIndex + commands[cmd].indexCount) ++cmd;
        if (cmd < commands.size() && !commands[cmd].clip.Contains(p.x, p.y)) continue;
        const Vertex &a = verts[idx[i]], &b = verts[idx[i + 1]], &d = verts[idx[i + 2]];
        const float det = (b.y - d.y) * (a.x - d.x) + (d.x - b.x) * (a.y - d.y);
        if (std::fabs(det) < 1e-6f) continue;
        const float l1 = ((b.y - d.y) * (p.x - d.x) + (d.x - b.x) * (p.y - d.y)) / det;
        const float l2 = ((d.y - a.y) * (p.x - d.x) + (a.x - d.x) * (p.y - d.y)) / det;
        const float l3 = 1 - l1 - l2;
        if (l1 < 0 || l2 < 0 || l3 < 0) continue;
        ++c.triangles;
        c.alpha += (l1 * a.a + l2 * b.a + l3 * d.a) / 255.0f;
    }
    return c;
}

class CutoutMaskTest : public UITest {
protected:
    // A 1000 x 1000 veil drawn at the output's origin (y down, as the draw walk hands it over).
    DrawList Draw(CutoutMask& mask) {
        DrawList list;
        UINodeFrame f{Matrix2D{}, Rect{0, 0, 1000, 1000}, 1.0f, ClipRect{}, 1.0f};
        mask.Populate(list, f);
        return list;
    }
    CutoutMask* Mask() {
        auto* mask = GameObject::Create("Veil", Canvas())->AddComponent<CutoutMask>();
        mask->setColor({0, 0, 0, 0.5f});
        mask->feather = 20;
        return mask;
    }
};

// Points on an odd grid, so none lies on a triangle's edge.
template <typename F>
void ForGrid(F&& f) {
    for (float y = 3.7f; y < 1000; y += 23.3f)
        for (float x = 5.1f; x < 1000; x += 21.9f) f(Vector2{x, y});
}

TEST_F(CutoutMaskTest, TheVeilCoversItsRectangleOnceAndLeavesTheHoleClear) {
    struct Case {
        const char* name;
        bool circle;
        Vector2 center;
        float size;  // radius, or half the side of a square
    };
    const Case cases[] = {
        {"circle in the middle", true, {500, 500}, 150},
        {"circle over the corner", true, {40, 960}, 120},
        {"rectangle", false, {620, 300}, 90},
        {"rectangle past the edge", false, {990, 500}, 60},
    };
    for (const Case& k : cases) {
        CutoutMask* mask = Mask();
        if (k.circle) mask->SetCircleHole(k.center, k.size);
        else mask->SetRectHole({k.center.x - k.size, k.center.y - k.size, 2 * k.size, 2 * k.size});
        DrawList list = Draw(*mask);
        int wrong = 0;
        ForGrid([&](Vector2 p) {
            const Vector2 d = p - k.center;
            // The hole's edge and the soft edge beyond it, measured as the shape does.
            const float reach = k.circle ? std::hypot(d.x, d.y) : std::max(std::fabs(d.x), std::fabs(d.y));
            const Coverage c = At(list, p);
            // Within a unit of an edge the curve is drawn as chords: not looked at.
            bool bad = false;
            if (reach < k.size - 1) bad = c.triangles != 0;
            else if (reach > k.size + mask->feather + 1) bad = c.triangles != 1 || std::fabs(c.alpha - 0.5f) > 0.01f;
            else if (reach > k.size + 1 && reach < k.size + mask->feather - 1) bad = c.triangles != 1 || c.alpha > 0.5f;
            if (bad) ADD_FAILURE() << k.name << ": at " << p.x << ", " << p.y << " " << c.triangles << " triangles, alpha " << c.alpha;
            wrong += bad;
        });
        EXPECT_EQ(wrong, 0) << k.name;
        for (const DrawCommand& cmd : list.commands()) EXPECT_EQ(cmd.texture, nullptr) << k.name << ": the veil is plain geometry";
    }
}

TEST_F(CutoutMaskTest, WithoutAHoleTheVeilIsOneRectangle) {
    CutoutMask* mask = Mask();
    mask->SetCircleHole({500, 500}, 100);
    mask->ClearHole();
    DrawList list = Draw(*mask);
    EXPECT_EQ(list.quadCount(), 1u);
    EXPECT_EQ(At(list, {503.3f, 497.1f}).triangles, 1);
}

}  // namespace
}  // namespace mirel
