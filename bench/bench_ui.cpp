// A UI frame of a screen with 200 visible pictures (scene update, layout and draw-list build)
// against walking the same nodes and composing their transforms; and the time of the whole
// headless frame at 1080×1920 with drawing and read-back (a figure: the software rasterizer has
// no floor of the same work here).
// Then the trophy road: building its panel against copying its templates with nothing bound, and
// a frame of the road list and of the avatar grid while they scroll against a walk over the same nodes.
// Last, a screen of 20 shining pictures and 20 outlined labels against the same screen plain.
#include "bench/BenchRatio.h"
#include "bench/HeadlessLoop.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/ShinePass.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextRasterizer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/CommonData.h"
#include "game/data/LanguageManager.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/PanelController.h"
#include "game/home/HeadSelectPanel.h"
#include "game/home/RewardRoadPanel.h"
#include "game/home/RewardRoadPanelComponent.h"
#include "game/home/RoadDot.h"
#include "game/presentation/OutlineEx.h"
#include "game/presentation/ShinyFx.h"
#include "game/widgets/BaseGridView.h"
#include "tests/support/HeadlessBoot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace mirel {
namespace {

constexpr int kPictures = 200;
constexpr int kColumns = 10;

// A wardrobe-like page: a full-screen background, a grid of 199 item pictures laid out by a
// grid group every frame, all on screen at the reference size.
bool screenBuilt = false;

void BuildScreen() {
    if (screenBuilt) return;
    screenBuilt = true;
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

// ---- the trophy road and the avatar grid

constexpr float kDt = FrameLoop::kFixedDt;

// The game as the home screen's panels need it: tables, texts, pictures, a preference store with
// 200 trophies (half the road reached), the canvas.
bool SetUpGame() {
    static bool ready = [] {
        Scene::Active().Clear();
        screenBuilt = false;
        Time::Reset();
        Resources::SetRoot(MIREL_ASSET_DIR);
        TextRasterizer::SetFontFile(std::string(MIREL_ASSET_DIR) + "/Fonts/default.ttc");
        const auto dir = std::filesystem::temp_directory_path() / ("mirel-bench-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Application::SetDataPath(dir);
        if (!PlayerPrefs::Open(dir)) return false;
        UISystem::Get().SetScreenSize(1080, 1920);
        UISystem::Get().CreateCanvasRoot(0);
        if (!CommonData::Instance()->LoadTables()) return false;
        LanguageManager::Instance()->Init();
        LoaderManager::Instance()->loader = std::make_unique<AssetBundleLoader>();
        PanelController::Instance()->Init();
        PlayerPrefsData::SetTrophyCount(200);
        Scene::Active().Step(kDt);
        return true;
    }();
    return ready;
}

template <typename Panel>
Panel* Open() {
    PanelController::Instance()->Open(Panel::kPanelName);
    return dynamic_cast<Panel*>(PanelController::Instance()->Get(Panel::kPanelName));
}

template <typename Panel>
void Close() {
    PanelController::Instance()->Close(Panel::kPanelName);
    Tweens::KillAll();
    Scene::Active().Step(kDt);
}

// The same template without the road's own components, so a copy binds nothing.
std::shared_ptr<Template> Unbound(const std::string& path) {
    return bench::WithoutComponents(*Resources::LoadTemplate(path), {"RewardRoadPanelComponent", "RoadDot", "HomeRoadPoint"});
}

void BM_RoadBuild(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    size_t stops = 0;
    for (auto _ : state) {
        RewardRoadPanel* panel = Open<RewardRoadPanel>();
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        if (!panel) state.SkipWithError("the trophy road did not open");
        else stops = panel->list_RoadDot.size();
        Close<RewardRoadPanel>();
        state.ResumeTiming();
    }
    state.counters["stops"] = static_cast<double>(stops);
}

// The copies one build makes: the panel, a stop per reward row, an icon per rewarded dress item.
void BM_RoadBuildFloor(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    int stops = 0, icons = 0;
    for (const auto& [id, row] : CommonData::Instance()->dic_TrophyRoad) {
        if (row->unlockPartType == ThroyRewardType::None) continue;
        ++stops;
        if (row->unlockPartType == ThroyRewardType::dressitem) icons += static_cast<int>(row->unlockPartSpecific.size());
    }
    const std::vector<std::pair<std::shared_ptr<Template>, int>> copies = {
        {Unbound(RewardRoadPanel::kResourcePath), 1},
        {Unbound("Corvel/Prefabs/RewardRoadPanel/RoadDot"), stops},
        {Unbound("Corvel/Prefabs/RewardRoadPanel/DressRewardItem"), icons}};
    GameObject* layer = Scene::Active().Find("CanvasRoot/Canvas");
    std::vector<GameObject*> made;
    for (auto _ : state) {
        for (const auto& [prefab, count] : copies)
            for (int i = 0; i < count; ++i) made.push_back(prefab->Instantiate(layer));
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        for (GameObject* copy : made) GameObject::Destroy(copy);
        made.clear();
        Scene::Active().Step(kDt);
        state.ResumeTiming();
    }
}

// The content moves 30 units a frame, back and forth over its whole reach, as a long fling would.
struct Scroll {
    RectTransform* content = nullptr;
    float reach = 0, step = 30;
    void Frame() {
        Vector2 p = content->anchoredPosition();
        if (p.y + step > reach || p.y + step < 0) step = -step;
        content->setAnchoredPosition({p.x, p.y + step});
    }
};

void ScrollFrames(benchmark::State& state, Scroll scroll) {
    DrawList list;
    for (int i = 0; i < 60; ++i) Scene::Active().Step(kDt);  // past the pop-in
    for (auto _ : state) {
        scroll.Frame();
        Scene::Active().Step(kDt);
        UISystem::Get().BuildDrawList(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    state.counters["quads"] = static_cast<double>(list.quadCount());
}

void WalkFrames(benchmark::State& state) {
    for (int i = 0; i < 60; ++i) Scene::Active().Step(kDt);
    float sink = 0;
    for (auto _ : state)
        for (auto& root : Scene::Active().roots()) sink += Walk(*root, Matrix2D{}, Rect{});
    benchmark::DoNotOptimize(sink);
}

Scroll RoadScroll(RewardRoadPanel* panel) {
    RectTransform* content = panel->_component->content;
    const float view = panel->panelTransform->transform().rect().height;
    return {content, content->rect().height - view, 30};
}

void BM_RoadScrollFrame(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    RewardRoadPanel* panel = Open<RewardRoadPanel>();
    if (!panel) return state.SkipWithError("the trophy road did not open");
    ScrollFrames(state, RoadScroll(panel));
    Close<RewardRoadPanel>();
}

void BM_RoadScrollFrameFloor(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    if (!Open<RewardRoadPanel>()) return state.SkipWithError("the trophy road did not open");
    WalkFrames(state);
    Close<RewardRoadPanel>();
}

Scroll GridScroll(HeadSelectPanel* panel) {
    RectTransform& content = panel->gridView->gameObject()->GetComponent<ScrollRect>()->content()->transform();
    const float view = panel->gridView->gameObject()->transform().rect().height;
    return {&content, std::max(0.0f, content.rect().height - view), 12};
}

void BM_AvatarScrollFrame(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    HeadSelectPanel* panel = Open<HeadSelectPanel>();
    if (!panel) return state.SkipWithError("the avatar panel did not open");
    ScrollFrames(state, GridScroll(panel));
    state.counters["cells"] = static_cast<double>(panel->gridView->cells().size());
    Close<HeadSelectPanel>();
}

void BM_AvatarScrollFrameFloor(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    if (!Open<HeadSelectPanel>()) return state.SkipWithError("the avatar panel did not open");
    WalkFrames(state);
    Close<HeadSelectPanel>();
}

BENCHMARK(BM_RoadBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadBuildFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadScrollFrameFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarScrollFrameFloor)->Unit(benchmark::kMicrosecond);

// A reward screen's worth of effects: 20 button pictures in two columns, each with a label.
// With effects every picture shines and every label is outlined; the band is held in the middle
// of each picture (the costliest moment of a sweep) rather than left to its tween. It clears the
// scene, so it runs after the game's screens above.
enum class EffectsScreen { None, Plain, Effects };
EffectsScreen effectsBuilt = EffectsScreen::None;

void BuildEffectsScreen(bool effects) {
    const EffectsScreen wanted = effects ? EffectsScreen::Effects : EffectsScreen::Plain;
    if (effectsBuilt == wanted) return;
    effectsBuilt = wanted;
    Tweens::KillAll();
    Scene::Active().Clear();
    screenBuilt = false;
    Time::Reset();
    testing::HeadlessBoot::UseShippedContent();
    bench::HeadlessLoop();
    UISystem::Get().SetScreenSize(1080, 1920);
    UISystem::Get().CreateCanvasRoot(0.5f);
    PixelBuffer pixels = PixelBuffer::Filled(160, 64, 0x9C7BFFFFu);
    for (int y = 0; y < 64; ++y)  // a rounded, partly clear button, so the shine has edges to keep to
        for (int x = 0; x < 160; ++x)
            if ((x < 12 || x >= 148) && (y < 12 || y >= 52)) pixels.at(x, y)[3] = 0;
    auto sprite = Sprite::FromTexture(Texture::Create(std::move(pixels), "button"));
    GameObject* canvas = Scene::Active().Find("CanvasRoot/Canvas");
    for (int i = 0; i < 20; ++i) {
        GameObject* button = GameObject::Create("Button", canvas);
        button->transform().setSizeDelta({480, 150});
        button->transform().setAnchoredPosition({i % 2 ? 260.0f : -260.0f, 800.0f - 170.0f * static_cast<float>(i / 2)});
        button->AddComponent<Image>()->setSprite(sprite);
        GameObject* label = GameObject::Create("Label", button);
        label->transform().setAnchors({0, 0}, {1, 1});
        label->transform().setSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->setText("Reward " + std::to_string(i + 1));
        text->setFontSize(56);
        text->setAlignment(TextAnchor::MiddleCenter);
        if (!effects) continue;
        auto* shine = button->AddComponent<ShinyFx>();
        shine->shinyMat = Resources::LoadMaterial(ShinyFx::kDefaultMaterial);
        shine->setEnabled(false);
        shine->setEnabled(true);
        shine->sweep.Kill();
        shine->material->SetFloat(ShinePass::kPosition, 0);
        label->AddComponent<OutlineEx>()->SetOutline({0.42f, 0.25f, 0.72f, 1}, 5);
    }
    Scene::Active().Step(FrameLoop::kFixedDt);
}

void EffectsFrame(benchmark::State& state, bool effects) {
    BuildEffectsScreen(effects);
    FrameLoop& loop = bench::HeadlessLoop();
    PixelBuffer pixels;
    loop.Frame();  // the first frame renders the texts and makes the outline copies
    for (auto _ : state) {
        loop.Frame();
        if (!loop.Capture(pixels)) state.SkipWithError("no read-back");
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
    state.counters["commands"] = static_cast<double>(loop.drawList().commands().size());
}

void BM_EffectsFrame(benchmark::State& state) { EffectsFrame(state, true); }
void BM_EffectsFrameFloor(benchmark::State& state) { EffectsFrame(state, false); }

// The same two screens without drawing: what the effects add to building the frame.
void EffectsDrawList(benchmark::State& state, bool effects) {
    BuildEffectsScreen(effects);
    DrawList list;
    Scene& scene = Scene::Active();
    for (auto _ : state) {
        scene.Update(FrameLoop::kFixedDt);
        UISystem::Get().BuildDrawList(list);
        scene.EndFrame();
        benchmark::DoNotOptimize(list.vertices().data());
    }
}

void BM_EffectsDrawList(benchmark::State& state) { EffectsDrawList(state, true); }
void BM_EffectsDrawListFloor(benchmark::State& state) { EffectsDrawList(state, false); }

BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsFrameFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsDrawList);
BENCHMARK(BM_EffectsDrawListFloor);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("ui_frame", "BM_UIFrame", "BM_UIFrameFloor");
    mirel::bench::RegisterRatio("road_build", "BM_RoadBuild", "BM_RoadBuildFloor");
    mirel::bench::RegisterRatio("road_scroll_frame", "BM_RoadScrollFrame", "BM_RoadScrollFrameFloor");
    mirel::bench::RegisterRatio("avatar_scroll_frame", "BM_AvatarScrollFrame", "BM_AvatarScrollFrameFloor");
    mirel::bench::RegisterRatio("ui_effects", "BM_EffectsFrame", "BM_EffectsFrameFloor");
    mirel::bench::RegisterRatio("ui_effects_drawlist", "BM_EffectsDrawList", "BM_EffectsDrawListFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
