// A UI frame of a screen with 200 visible pictures (scene update, layout and draw-list build)
// against walking the same nodes and composing their transforms; and the time of the whole
// headless frame at 1080×1920 with drawing and read-back (a figure: the software rasterizer has
// no floor of the same work here).
#include "bench/BenchRatio.h"
#include "bench/HeadlessLoop.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace mirel {
namespace {

constexpr int kPictures = 200;
constexpr int kColumns = 10;

// A wardrobe-like page: a full-screen background, a grid of 199 item pictures laid out by a
// grid group every frame, all on screen at the reference size.
void BuildScreen() {
    static bool built = false;
    if (built) return;
    built = true;
    Scene::Active().Clear();
    Time::Reset();
    UISystem::Get().SetScreenSize(1080, 1920);
    UISystem::Get().CreateCanvasRoot(0.5f);
    auto sprite = Sprite::FromTexture(Texture::Create(PixelBuffer::Filled(64, 64, 0xE0A0C0FFu), "item"));

    GameObject* screen = GameObject::Create("Screen", Scene::Active().Find("CanvasRoot/Canvas"));
    screen->transform().setAnchors({0, 0}, {1, 1});
    screen->transform().setSizeDelta({0, 0});
    screen->AddComponent<Image>()->setSprite(sprite);

    GameObject* grid = GameObject::Create("Grid", screen);
    grid->transform().setAnchors({0, 0}, {1, 1});
    grid->transform().setSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 88};
    layout->spacing = {6, 6};
    layout->padding = {10, 10, 10, 10};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    for (int i = 1; i < kPictures; ++i) {
        GameObject* cell = GameObject::Create("Cell", grid);
        auto* image = cell->AddComponent<Image>();
        image->setSprite(sprite);
        image->setColor({1, 1, 1, 0.9f});
    }
    Scene::Active().Step(FrameLoop::kFixedDt);
}

void BM_UIFrame(benchmark::State& state) {
    BuildScreen();
    DrawList list;
    Scene& scene = Scene::Active();
    for (auto _ : state) {
        scene.Update(FrameLoop::kFixedDt);
        UISystem::Get().BuildDrawList(list);
        scene.EndFrame();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    if (list.quadCount() != kPictures) state.SkipWithError("not every picture was drawn");
    state.counters["quads"] = static_cast<double>(list.quadCount());
}

float Walk(const GameObject& n, const Matrix2D& parentWorld, const Rect& parentRect) {
    const RectTransform& rt = n.transform();
    Rect rect = rt.RectIn(parentRect);
    Matrix2D world = parentWorld * rt.LocalMatrixIn(parentRect);
    float sum = world.tx + world.ty;
    for (int i = 0; i < n.childCount(); ++i) sum += Walk(*n.GetChild(i), world, rect);
    return sum;
}

void BM_UIFrameFloor(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state)
        for (auto& root : Scene::Active().roots()) benchmark::DoNotOptimize(Walk(*root, Matrix2D{}, Rect{}));
}

void BM_HeadlessFrame(benchmark::State& state) {
    BuildScreen();
    FrameLoop& loop = bench::HeadlessLoop();
    PixelBuffer pixels;
    for (auto _ : state) {
        loop.Frame();
        if (!loop.Capture(pixels)) state.SkipWithError("no read-back");
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
}

BENCHMARK(BM_UIFrame);
BENCHMARK(BM_UIFrameFloor);
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("ui_frame", "BM_UIFrame", "BM_UIFrameFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
