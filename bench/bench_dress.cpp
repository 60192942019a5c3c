// The dress panel: building it for the theme with the most items against making the same copies
// of its templates with nothing bound, and a steady frame of the built panel against a bare walk
// over its nodes. The opening leaves its large pictures to the frames after it (PictureQueue);
// BM_DressBuildWithPictures shows what they add.
#include "tests/support/AllocationCounter.h"
#include "bench/BenchRatio.h"
#include "bench/HeadlessLoop.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextRasterizer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "game/data/GameConst.h"
#include "game/data/GameManager.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/dressup/BigEquipTypeContent.h"
#include "game/dressup/DressPanel.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/LittleItem.h"
#include "game/dressup/LittleTypeContent.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "game/dressup/MenuBigEquipItem.h"
#include "game/dressup/Role.h"
#include "game/data/LanguageManager.h"
#include "game/framework/PanelController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace mirel {
namespace {

constexpr float kDt = 1 / 60.0f;

// The theme whose wardrobe has the most items: the heaviest build a player meets.
int LargestTheme() {
    CommonData* data = CommonData::Instance();
    int best = 0;
    size_t most = 0;
    for (const auto& [id, theme] : data->dic_ThemeData) {
        size_t count = 0;
        auto offered = [&](const auto& items) {
            for (const auto& [itemId, item] : items) {
                const auto& t = theme->type;
                if (std::find(t.begin(), t.end(), static_cast<int>(item->BigEquipTypeID)) == t.end()) continue;
                const auto& s = item->appearScene;
                if (std::find(s.begin(), s.end(), id) != s.end() || std::find(s.begin(), s.end(), GameConst::ALLID) != s.end())
                    ++count;
            }
        };
        offered(data->dic_DressUpData);
        offered(data->dic_MakeUpData);
        if (count > most) most = count, best = id;
    }
    return best;
}

// The game as the dress panel needs it: tables, texts, pictures, a preference store, the canvas.
bool SetUpGame() {
    static bool ready = [] {
        Resources::SetRoot(MIREL_ASSET_DIR);
        TextRasterizer::SetFontFile(std::string(MIREL_ASSET_DIR) + "/Fonts/default.ttc");
        const auto dir = std::filesystem::temp_directory_path() / ("mirel-bench-dress-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Application::SetDataPath(dir);
        if (!PlayerPrefs::Open(dir)) return false;
        UISystem::Get().CreateCanvasRoot(0);
        if (!CommonData::Instance()->LoadTables()) return false;
        LanguageManager::Instance()->Init();
        LoaderManager::Instance()->loader = std::make_unique<AssetBundleLoader>();
        PanelController::Instance()->Init();
        PlayerPrefsData::SetIsGuide(false);
        GameManager::Instance()->themeID = LargestTheme();
        Scene::Active().Step(kDt);
        return true;
    }();
    return ready;
}

DressPanel* OpenPanel() {
    PanelController::Instance()->Open(DressPanel::kPanelName);
    return dynamic_cast<DressPanel*>(PanelController::Instance()->Get(DressPanel::kPanelName));
}

void ClosePanel() {
    PanelController::Instance()->Close(DressPanel::kPanelName);
    Tweens::KillAll();
    Scene::Active().Step(kDt);
}

// The same template without the model's own components, so a copy binds nothing.
std::shared_ptr<Template> Unbound(const std::shared_ptr<Template>& t) {
    return bench::WithoutComponents(*t, {"Role", "MakeUpMask", "MakeUpToolsContent"});
}

// What one build copies: every template and how many times.
std::vector<std::pair<std::shared_ptr<Template>, int>> CopiesOfABuild() {
    OpenPanel();
    GameManager* gm = GameManager::Instance();
    int pieces = 0;
    for (const auto& [name, layer] : Role::Instance->layers.orderLayer) pieces += layer ? layer->childCount() : 0;
    int paintPieces = 0;
    for (const auto& [category, state] : gm->dic_Tools) paintPieces += static_cast<int>(state ? state->listItem.size() : 0);
    std::vector<std::pair<std::shared_ptr<Template>, int>> copies = {
        {Resources::LoadTemplate(DressPanel::kResourcePath), 1},
        {Resources::LoadTemplate(Role::kTemplate), 1},
        {Resources::LoadTemplate(BigEquipTypeContent::kTemplate), 2},
        {Resources::LoadTemplate(MenuBigEquipItem::kTemplate), static_cast<int>(gm->dic_MenuBigEquipItem.size())},
        {Resources::LoadTemplate(LittleTypeContent::kTemplate), static_cast<int>(gm->dic_LittleEquipTypeContent.size())},
        {Resources::LoadTemplate(LittleItem::kTemplate), static_cast<int>(gm->dic_LittleItem.size())},
        {Resources::LoadTemplate(Role::kPieceTemplate), pieces - paintPieces},
        {Resources::LoadTemplate(Role::kPaintPieceTemplate), paintPieces},
    };
    ClosePanel();
    return copies;
}

void BM_DressBuild(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    ClosePanel();
    OpenPanel();  // the first visit fills the pools, as it does for a player
    ClosePanel();
    for (auto _ : state) {
        DressPanel* panel = OpenPanel();
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        if (!panel) state.SkipWithError("the dress panel did not open");
        ClosePanel();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(CopiesOfABuild()[5].second);
    state.counters["theme"] = GameManager::Instance()->themeID;
}

// For the record, not a ratio: the opening plus the pictures it leaves for the following frames
// (background, menu icons, the shown list's icons, the model's default pieces), all decoded.
void BM_DressBuildWithPictures(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    ClosePanel();
    OpenPanel();
    ClosePanel();
    for (auto _ : state) {
        DressPanel* panel = OpenPanel();
        PictureQueue::Instance()->Flush();
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        ClosePanel();
        state.ResumeTiming();
    }
}

void BM_DressBuildFloor(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    auto copies = CopiesOfABuild();
    for (auto& [prefab, count] : copies) prefab = Unbound(prefab);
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

void BM_DressFrame(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    ClosePanel();
    if (!OpenPanel()) return state.SkipWithError("the dress panel did not open");
    DrawList list;
    // Past the model's appearance: nothing moves any more.
    for (int i = 0; i < 240; ++i) {
        Scene::Active().Step(kDt);
        UISystem::Get().BuildDrawList(list);
    }
    const size_t before = testing::AllocationCount();
    for (auto _ : state) {
        Scene::Active().Step(kDt);
        UISystem::Get().BuildDrawList(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    const double perFrame = static_cast<double>(testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["quads"] = static_cast<double>(list.quadCount());
    ClosePanel();
}

// Every node of the panel visited once, its rectangle and world matrix worked out: what any frame
// must do at the least.
void Walk(const GameObject& node, const Matrix2D& parentWorld, const Rect& parentRect, float& sink) {
    const RectTransform& rt = node.transform();
    const Rect rect = rt.RectIn(parentRect);
    const Matrix2D world = parentWorld * rt.LocalMatrixIn(parentRect);
    sink += world.tx + rect.width;
    for (int i = 0; i < node.childCount(); ++i) Walk(*node.GetChild(i), world, rect, sink);
}

void BM_DressFrameFloor(benchmark::State& state) {
    if (!SetUpGame()) return state.SkipWithError("the game did not set up");
    ClosePanel();
    if (!OpenPanel()) return state.SkipWithError("the dress panel did not open");
    for (int i = 0; i < 240; ++i) Scene::Active().Step(kDt);
    GameObject* root = Scene::Active().FindRoot("CanvasRoot");
    int nodes = 0;
    auto count = [&](auto&& self, const GameObject& n) -> void {
        ++nodes;
        for (int i = 0; i < n.childCount(); ++i) self(self, *n.GetChild(i));
    };
    count(count, *root);
    float sink = 0;
    for (auto _ : state) {
        Walk(*root, Matrix2D{}, Rect{}, sink);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["nodes"] = nodes;
    ClosePanel();
}

BENCHMARK(BM_DressBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressBuildFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressBuildWithPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DressFrameFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("dress_build", "BM_DressBuild", "BM_DressBuildFloor");
    mirel::bench::RegisterRatio("dress_frame", "BM_DressFrame", "BM_DressFrameFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
