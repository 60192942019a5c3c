// Screens as a player meets them, in the whole game booted headless at 1080×1920 with its
// shipped content:
// - screen_open_home, screen_open_dress: the main thread's time for a screen's first frame with
//   no picture decoded yet (pictures included), against copying the same pixel bytes into the
//   same textures; _warm: the same opening again, as when a player comes back to it;
// - frame_contest_end: a frame of the result screen after a whole contest's feed, against the
//   same frame's draw submission alone;
// - picture_decode: taking the largest shipped picture out of its bundle bytes, against a
//   memcpy of the decoded bytes.
// The screen and frame ratios compare the main thread's CPU time: a frame's wall time also holds
// the driver drawing on its own threads. Then, as figures, the two-contest script's peak resident
// memory, peak texture bytes and slowest frame, and the resident memory after the first and the
// tenth of ten contests, each from a run of the game program itself.
#include "bench/BenchRatio.h"
#include "bench/HeadlessLoop.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/app/GameLanuch.h"
#include "game/dressup/DressPanel.h"
#include "game/framework/PanelController.h"
#include "game/home/HomePanel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirel {
namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    static const fs::path dir = fs::temp_directory_path() / ("mirel-bench-screens-" + std::to_string(::getpid()));
    return dir;
}

TestDriver& Driver() {
    static TestDriver* driver = [] {
        FrameLoop& loop = bench::HeadlessLoop();
        Application::SetHeadless(true);
        fs::create_directories(Scratch() / "data");
        Application::SetDataPath(Scratch() / "data");
        // The scripts name the files they check from the data folder, as the script tests run them.
        fs::current_path(Scratch() / "data");
        Application::SetLocale("en");
        Random::InitState(1);
        Resources::SetRoot(MIREL_ASSET_DIR);
        TextRasterizer::SetFontFile(std::string(MIREL_ASSET_DIR) + "/Fonts/default.ttc");
        TweenManager::Instance();
        GameLanuch::CreateScene(GameLanuch::LoadSceneSettings());
        auto* d = new TestDriver(loop);
        d->Seconds(5);  // the loading screen, then home
        return d;
    }();
    return *driver;
}

bool Run(const std::string& script) {
    std::string error;
    if (ScriptRunner(Driver()).Run(script, "bench", error) == 0) return true;
    std::fprintf(stderr, "bench_screens: %s\n", error.c_str());
    return false;
}

GameObject* PanelCopy(const std::string& name) { return Scene::Active().Find("CanvasRoot/Canvas/" + name + "(Clone)"); }

// The textures a screen shows, each once.
std::set<Texture*> TexturesOf(GameObject* root) {
    std::set<Texture*> out;
    if (!root) return out;
    for (Image* image : root->GetComponentsInChildren<Image>(true))
        if (image->sprite() && image->sprite()->texture && image->sprite()->texture->gpuBytes() > 0)
            out.insert(image->sprite()->texture.get());
    return out;
}

struct Opening {
    std::vector<std::pair<int, int>> textures;  // sizes of the textures its first frame filled
    size_t bytes = 0;
};

Opening& HomeOpening() {
    static Opening o;
    return o;
}
Opening& DressOpening() {
    static Opening o;
    return o;
}

void CloseAndSettle(const std::string& name) {
    PanelController::Instance()->Close(name);
    for (int i = 0; i < 120 && PanelCopy(name); ++i) Driver().Frames(1);
    Driver().Frames(2);
}

// One screen's first frame, opened from nothing: with every picture to decode (cold), or with the
// pictures still kept from its last opening (warm).
void OpenScreen(benchmark::State& state, const std::string& name, Opening& opening, bool cold) {
    TestDriver& driver = Driver();
    const uint64_t decodesBefore = PictureCache::Get().decodes();
    uint64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CloseAndSettle(name);
        if (cold) PictureCache::Get().Clear();
        state.ResumeTiming();
        PanelController::Instance()->Open(name);
        driver.Frames(1);
        state.PauseTiming();
        if (opening.textures.empty()) {
            for (Texture* t : TexturesOf(PanelCopy(name))) {
                opening.textures.emplace_back(t->width(), t->height());
                opening.bytes += t->gpuBytes();
            }
        }
        ++runs;
        state.ResumeTiming();
    }
    state.counters["texture_bytes"] = static_cast<double>(opening.bytes);
    state.counters["pictures_decoded"] =
        runs ? static_cast<double>(PictureCache::Get().decodes() - decodesBefore) / static_cast<double>(runs) : 0;
}

// The same pixel bytes copied into new textures of the same sizes and uploaded: what showing the
// screen's pictures costs when they are already decoded somewhere.
void CopyIntoTextures(benchmark::State& state, const Opening& opening) {
    if (opening.textures.empty()) return state.SkipWithError("the screen was not opened first");
    RenderBackend& backend = *bench::HeadlessLoop().backend();
    std::vector<PixelBuffer> sources;
    for (auto [w, h] : opening.textures) sources.push_back(PixelBuffer::Filled(w, h, 0xC0A0E0FFu));
    for (auto _ : state) {
        std::vector<std::shared_ptr<Texture>> made;
        for (const PixelBuffer& src : sources) {
            PixelBuffer copy;
            copy.width = src.width;
            copy.height = src.height;
            copy.rgba.resize(src.rgba.size());
            std::memcpy(copy.rgba.data(), src.rgba.data(), src.rgba.size());
            made.push_back(Texture::Create(std::move(copy), "copy"));
            made.back()->Prepare(backend);
        }
        backend.Flush();
        benchmark::DoNotOptimize(made.data());
    }
}

// The first contest of the two-contest script up to its result screen: the feed has run for the
// whole contest.
std::string FirstContestToResult() {
    std::ifstream in(std::string(MIREL_SOURCE_DIR) + "/tests/app/two_contests.script");
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("screenshot")) continue;
        out << line << "\n";
        if (line.starts_with("expect-text CanvasRoot/Canvas/GameOverPanel(Clone)/Slider/Progress")) break;
    }
    return out.str();
}

// The game's own way through: a contest to its result, home, then the next contest's dress panel.
bool AtContestEnd() {
    static const bool ready = Run(FirstContestToResult());
    return ready;
}

bool AtHome() {
    static const bool ready = AtContestEnd() && Run(
        "wait 4\n"
        "tap CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/HomeButton\n"
        "wait 3\n"
        "tap CanvasRoot/CanvasWindows/RewardPanel(Clone)/OKButton\n"
        "wait 1.5\n"
        "expect-active CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n");
    return ready;
}

bool AtDress() {
    static const bool ready = AtHome() && Run(
        "tap CanvasRoot/Canvas/HomePanel(Clone)/StartButton\n"
        "wait 5.5\n"
        "tap CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton\n"
        "wait 4\n"
        "expect-active CanvasRoot/Canvas/DressPanel(Clone)/UI/Bottom\n");
    return ready;
}

void BM_FrameContestEnd(benchmark::State& state) {
    if (!AtContestEnd()) return state.SkipWithError("the contest did not reach its result screen");
    FrameLoop& loop = bench::HeadlessLoop();
    for (auto _ : state) loop.Frame();
    state.counters["quads"] = static_cast<double>(loop.drawList().quadCount());
    state.counters["draw_calls"] = static_cast<double>(loop.drawList().commands().size());
}

// The same frame's geometry handed to the driver again, and nothing else.
void BM_FrameContestEndFloor(benchmark::State& state) {
    if (!AtContestEnd()) return state.SkipWithError("the contest did not reach its result screen");
    FrameLoop& loop = bench::HeadlessLoop();
    RenderBackend& backend = *loop.backend();
    DrawList& list = const_cast<DrawList&>(loop.drawList());
    for (auto _ : state) {
        backend.Clear({0.12f, 0.1f, 0.14f, 1});
        backend.Draw(list);
        backend.Flush();
    }
}

void BM_ScreenOpenHome(benchmark::State& state) {
    if (!AtHome()) return state.SkipWithError("the game did not come home");
    OpenScreen(state, HomePanel::kPanelName, HomeOpening(), true);
}
void BM_ScreenOpenHomeWarm(benchmark::State& state) {
    if (!AtHome()) return state.SkipWithError("the game did not come home");
    OpenScreen(state, HomePanel::kPanelName, HomeOpening(), false);
}
void BM_ScreenOpenHomeFloor(benchmark::State& state) { CopyIntoTextures(state, HomeOpening()); }

void BM_ScreenOpenDress(benchmark::State& state) {
    if (!AtDress()) return state.SkipWithError("the next contest did not reach its dress panel");
    OpenScreen(state, DressPanel::kPanelName, DressOpening(), true);
}
void BM_ScreenOpenDressWarm(benchmark::State& state) {
    if (!AtDress()) return state.SkipWithError("the next contest did not reach its dress panel");
    OpenScreen(state, DressPanel::kPanelName, DressOpening(), false);
}
void BM_ScreenOpenDressFloor(benchmark::State& state) { CopyIntoTextures(state, DressOpening()); }

BENCHMARK(BM_FrameContestEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameContestEndFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenOpenHome)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_ScreenOpenHomeWarm)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_ScreenOpenHomeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenOpenDress)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_ScreenOpenDressWarm)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_ScreenOpenDressFloor)->Unit(benchmark::kMillisecond);

// The largest picture the game ships, as its bundle stores it.
struct Shipped {
    std::vector<uint8_t> bytes;
    PictureFile::Header header;
    std::string name;
};

const Shipped& LargestPicture() {
    static const Shipped s = [] {
        Shipped best;
        for (const auto& entry : fs::recursive_directory_iterator(std::string(MIREL_ASSET_DIR) + "/StreamingAssets")) {
            if (entry.path().extension() != ".bytes") continue;
            auto bundle = Bundle::Open(entry.path().string());
            if (!bundle) continue;
            for (const std::string& name : bundle->AssetNames()) {
                std::vector<uint8_t> bytes;
                PictureFile::Header h;
                std::string error;
                if (!bundle->ReadBytes(name + PictureFile::kExtension, bytes) ||
                    !PictureFile::ReadHeader(bytes.data(), bytes.size(), h, error))
                    continue;
                if (h.pixelBytes() > best.header.pixelBytes()) best = {std::move(bytes), h, name};
            }
        }
        return best;
    }();
    return s;
}

void BM_PictureDecode(benchmark::State& state) {
    const Shipped& s = LargestPicture();
    if (s.bytes.empty()) return state.SkipWithError("no shipped picture");
    std::vector<uint8_t> out(s.header.pixelBytes());
    std::string error;
    for (auto _ : state) {
        if (!PictureFile::Decode(s.bytes.data(), s.bytes.size(), s.header, out.data(), error))
            return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double pixels = static_cast<double>(s.header.boxW) * s.header.boxH;
    state.counters["stored_px"] = pixels;
    state.counters["picture_px"] = static_cast<double>(s.header.width) * s.header.height;
    state.counters["ns_per_stored_px"] = benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                                benchmark::Counter::kInvert);
    state.SetLabel(s.name);
}

void BM_PictureDecodeFloor(benchmark::State& state) {
    const Shipped& s = LargestPicture();
    std::vector<uint8_t> in(s.header.pixelBytes(), 0x5A), out(s.header.pixelBytes());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PictureDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureDecodeFloor)->Unit(benchmark::kMicrosecond);

// The game program itself on a script: its peak resident memory (kB), its report and what it
// printed.
struct GameRun {
    long peakRssKb = -1;
    std::string report, output;
};

GameRun RunGame(const std::string& script) {
    GameRun run;
    const fs::path dir = Scratch() / ("run-" + std::to_string(std::hash<std::string>{}(script)));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path scriptFile = dir / "run.script", report = dir / "memory.txt", data = dir / "data",
                   output = dir / "output.txt";
    fs::create_directories(data);
    std::ofstream(scriptFile) << script;
    const fs::path game = fs::canonical("/proc/self/exe").parent_path() / "mirel";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(data.c_str()) != 0) ::_exit(127);  // where the script's file checks look
        if (!std::freopen(output.c_str(), "w", stdout)) ::_exit(127);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(game.c_str(), game.c_str(), "--headless", "--seed", "1", "--data-dir", data.c_str(), "--script",
                scriptFile.c_str(), "--memory-report", report.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_screens: %s did not play the script through\n", game.c_str());
        return run;
    }
    run.peakRssKb = usage.ru_maxrss;
    std::ifstream in(report);
    std::ostringstream text;
    text << in.rdbuf();
    run.report = text.str();
    std::ifstream printed(output);
    std::ostringstream lines;
    lines << printed.rdbuf();
    run.output = lines.str();
    return run;
}

double ReportValue(const std::string& report, const std::string& key) {
    std::istringstream in(report);
    std::string k;
    double v = 0;
    while (in >> k >> v)
        if (k == key) return v;
    return -1;
}

std::string ReadScript() {
    std::ifstream in(std::string(MIREL_SOURCE_DIR) + "/tests/app/two_contests.script");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value of a "contest N: key=value ..." line that the script's "report contest" printed.
double ContestValue(const std::string& output, int contest, const std::string& key) {
    std::istringstream in(output);
    const std::string head = "contest " + std::to_string(contest) + ":";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(head)) continue;
        const size_t at = line.find(" " + key + "=");
        if (at != std::string::npos) return std::strtod(line.c_str() + at + key.size() + 2, nullptr);
    }
    return -1;
}

void ReportMemoryFigures() {
    const std::string script = ReadScript();
    const GameRun two = RunGame(script);
    if (two.peakRssKb < 0) return;
    std::printf("figure two_contests_peak_rss_mb %.1f\n", static_cast<double>(two.peakRssKb) / 1024.0);
    std::printf("figure two_contests_peak_texture_mb %.1f\n", ReportValue(two.report, "peak_texture_bytes") / 1048576.0);
    std::printf("figure two_contests_pictures_decoded %.0f\n", ReportValue(two.report, "pictures_decoded"));
    // The frame that cost the main thread most (a screen change, mostly) and which one it was.
    std::printf("figure two_contests_slowest_frame_cpu_ms %.1f\n", ReportValue(two.report, "slowest_frame_cpu_ms"));
    std::printf("figure two_contests_slowest_frame %.0f\n", ReportValue(two.report, "slowest_frame"));
    // Ten contests in one run (the soak's script): resident memory after the first and the tenth.
    std::ifstream in(std::string(MIREL_SOURCE_DIR) + "/scripts/soak.script");
    std::ostringstream soak;
    soak << in.rdbuf();
    const GameRun ten = RunGame(soak.str());
    if (ten.peakRssKb < 0) return;
    std::printf("figure contest_1_rss_mb %.1f\n", ContestValue(ten.output, 1, "rss_bytes") / 1048576.0);
    std::printf("figure contest_10_rss_mb %.1f\n", ContestValue(ten.output, 10, "rss_bytes") / 1048576.0);
    std::printf("figure ten_contests_peak_rss_mb %.1f\n", static_cast<double>(ten.peakRssKb) / 1024.0);
    std::printf("figure ten_contests_peak_texture_mb %.1f\n", ReportValue(ten.report, "peak_texture_bytes") / 1048576.0);
}

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("screen_open_home", "BM_ScreenOpenHome/iterations:8", "BM_ScreenOpenHomeFloor", true);
    mirel::bench::RegisterRatio("screen_open_home_warm", "BM_ScreenOpenHomeWarm/iterations:8", "BM_ScreenOpenHomeFloor", true);
    mirel::bench::RegisterRatio("screen_open_dress", "BM_ScreenOpenDress/iterations:8", "BM_ScreenOpenDressFloor", true);
    mirel::bench::RegisterRatio("screen_open_dress_warm", "BM_ScreenOpenDressWarm/iterations:8", "BM_ScreenOpenDressFloor", true);
    mirel::bench::RegisterRatio("frame_contest_end", "BM_FrameContestEnd", "BM_FrameContestEndFloor", true);
    mirel::bench::RegisterRatio("picture_decode", "BM_PictureDecode", "BM_PictureDecodeFloor");
    const int status = mirel::bench::RunWithRatios(argc, argv);
    mirel::ReportMemoryFigures();
    std::error_code ec;
    std::filesystem::remove_all(mirel::Scratch(), ec);
    return status;
}
