// Makeup painting: one stamp into a paint layer, hard and with the soft rim of powders, against a
// loop that reads the source and writes the same disc's pixels; and one frame of a fast stroke (a 80-pixel tip move: 12 stamps on each of 3 layers of a
// category, then the uploads through the headless renderer), with the bytes it uploads beside
// the bytes of the dirty rectangles and of the whole textures.
#include "bench/BenchRatio.h"
#include "bench/HeadlessLoop.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/dressup/MakeUpMask.h"
#include "game/dressup/Role.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace mirel {
namespace {

// A face-canvas piece drawn over its whole canvas, so the kept texture is the full 1024 x 1024
// and the dirty rectangles can be told from it.
constexpr int kCanvas = 1024;
constexpr int kLayers = 3;
constexpr float kStrokeMove = 80;  // screen pixels per frame: n = 10, the most a step lays
const Vector2 kCentre{540, 960};

std::vector<MakeUpMask*>& Layers() {
    static std::vector<MakeUpMask*> layers = [] {
        bench::HeadlessLoop();
        Resources::SetRoot(MIREL_ASSET_DIR);
        Time::Reset();
        UISystem::Get().CreateCanvasRoot(0);
        Scene::Active().Step(FrameLoop::kFixedDt);
        GameObject* canvas = Scene::Active().Find("CanvasRoot/Canvas");
        std::vector<MakeUpMask*> made;
        for (int i = 0; i < kLayers; ++i) {
            GameObject* node = GameObject::Create("Paint", canvas);
            auto* image = node->AddComponent<Image>();
            image->setRaycastTarget(false);
            image->setSprite(Sprite::FromTexture(Texture::Create(PixelBuffer::Filled(kCanvas, kCanvas, 0xE0607AFFu), "face")));
            image->SetNativeSize();
            auto* mask = node->AddComponent<MakeUpMask>();
            mask->IsStart = false;  // the bench drives the steps itself
            mask->OnStart(i == kLayers - 1);
            // As a tool drag sets them: the older layers wipe, the newest paints.
            mask->Set0To1(i == kLayers - 1, nullptr, {});
            made.push_back(mask);
        }
        return made;
    }();
    return layers;
}

void BM_MakeupStamp(benchmark::State& state) {
    MakeUpMask* mask = Layers().back();
    bool on = true;
    for (auto _ : state) {
        // Every stamp changes its whole disc: painting and wiping take turns.
        mask->Set0To1(on, nullptr, {});
        mask->Stamp(kCentre + Vector2{10.3f, -20.7f});
        on = !on;
        benchmark::DoNotOptimize(mask->maskTexture->pixels().rgba.data());
        benchmark::ClobberMemory();
    }
    state.counters["disc_px"] = 4.0 * mask->brushRadius * mask->brushRadius;
}

// The same with the soft rim of a blush or eye shadow layer: its rim's pixels are blended.
void BM_MakeupStampSoft(benchmark::State& state) {
    MakeUpMask* mask = Layers().back();
    mask->feather = Role::kPowderFeather;
    bool on = true;
    for (auto _ : state) {
        mask->Set0To1(on, nullptr, {});
        mask->Stamp(kCentre + Vector2{10.3f, -20.7f});
        on = !on;
        benchmark::DoNotOptimize(mask->maskTexture->pixels().rgba.data());
        benchmark::ClobberMemory();
    }
    mask->feather = 0;
}

// The same disc's pixels, row by row: painting reads each pixel's source alpha and writes it
// into the pixel, wiping writes it clear, in turns as the stamps do. No circle, no bounds.
void BM_MakeupStampFloor(benchmark::State& state) {
    std::vector<uint8_t> texture(static_cast<size_t>(kCanvas) * kCanvas * 4);
    std::vector<uint8_t> source(static_cast<size_t>(kCanvas) * kCanvas, 0xFF);
    const int r = Layers().back()->brushRadius;
    const int cx = kCanvas / 2 + 10, cy = kCanvas / 2 - 21;
    std::vector<std::pair<int, int>> runs;  // per row of the disc: first column and count
    for (int j = -r; j < r; ++j) {
        const int half = static_cast<int>(std::sqrt(static_cast<float>(r * r - j * j)));
        runs.emplace_back(cx - half, 2 * half + 1);
    }
    bool on = true;
    for (auto _ : state) {
        for (size_t k = 0; k < runs.size(); ++k) {
            const size_t at = static_cast<size_t>(cy - r + static_cast<int>(k)) * kCanvas + static_cast<size_t>(runs[k].first);
            uint8_t* px = texture.data() + at * 4;
            const uint8_t* src = source.data() + at;
            const int n = runs[k].second;
            if (on)
                for (int i = 0; i < n; ++i) px[i * 4 + 3] = src[i];
            else
                for (int i = 0; i < n; ++i) px[i * 4 + 3] = 0;
        }
        on = !on;
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
}

// The tip's way over the canvas, row by row and back, one point a frame: every step lays its
// stamps on fresh ground, as a stroke does, so every layer changes in every frame.
std::vector<Vector2> StrokePath() {
    std::vector<Vector2> path;
    bool forward = true;
    for (float y = -480; y <= 480; y += 60, forward = !forward)
        for (float k = 0; k <= 12; ++k) path.push_back(kCentre + Vector2{forward ? -480 + k * kStrokeMove : 480 - k * kStrokeMove, y});
    return path;
}

void BM_MakeupFastStrokeFrame(benchmark::State& state) {
    auto& layers = Layers();
    RenderBackend& backend = *bench::HeadlessLoop().backend();
    const std::vector<Vector2> path = StrokePath();
    for (int i = 0; i < kLayers; ++i) {
        layers[static_cast<size_t>(i)]->OnStart(i == kLayers - 1);
        layers[static_cast<size_t>(i)]->Set0To1(i == kLayers - 1, nullptr, {});
        layers[static_cast<size_t>(i)]->OnDrag(Vector3(path[0]));
        layers[static_cast<size_t>(i)]->maskTexture->Prepare(backend);  // a new layer's first upload is whole
    }
    size_t next = 1, uploaded = 0, dirty = 0, frames = 0;
    int uploads = 0, step = 1;
    for (auto _ : state) {
        const Vector2 tip = path[next];
        for (MakeUpMask* m : layers) m->OnDrag(Vector3(tip));
        if (next == 0 || next + 1 == path.size()) {
            // The canvas is covered: the layers swap what they do and the tip goes back.
            step = -step;
            for (MakeUpMask* m : layers) m->Set0To1(!m->Is0To1, nullptr, {});
        }
        next = static_cast<size_t>(static_cast<long>(next) + step);
        for (MakeUpMask* m : layers) {
            Texture& t = *m->maskTexture;
            dirty += static_cast<size_t>(t.dirty().w) * t.dirty().h;
            const size_t before = t.uploadedPixels();
            const int count = t.uploadCount();
            t.Prepare(backend);
            uploaded += t.uploadedPixels() - before;
            uploads += t.uploadCount() - count;
        }
        ++frames;
    }
    // Edits far apart within a frame upload as separate rectangles: never more than they span.
    if (uploaded > dirty) state.SkipWithError("a frame uploaded more than its dirty rectangles");
    if (uploads < static_cast<int>(frames) * kLayers) state.SkipWithError("a layer's frame of painting was not uploaded");
    const auto perFrame = [frames](size_t pixels) { return frames ? static_cast<double>(pixels) * 4 / static_cast<double>(frames) : 0.0; };
    state.counters["uploaded_bytes_per_frame"] = perFrame(uploaded);
    state.counters["dirty_bytes_per_frame"] = perFrame(dirty);
    state.counters["texture_bytes"] = static_cast<double>(kLayers) * kCanvas * kCanvas * 4;
    state.counters["uploads_per_frame"] = frames ? static_cast<double>(uploads) / static_cast<double>(frames) : 0;
}

BENCHMARK(BM_MakeupStamp);
BENCHMARK(BM_MakeupStampSoft);
BENCHMARK(BM_MakeupStampFloor);
BENCHMARK(BM_MakeupFastStrokeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("makeup_stamp", "BM_MakeupStamp", "BM_MakeupStampFloor");
    mirel::bench::RegisterRatio("makeup_stamp_soft", "BM_MakeupStampSoft", "BM_MakeupStampFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
