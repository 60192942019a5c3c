#include "app/Options.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/TestDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "game/app/GameLanuch.h"
#include "game/home/GMCitySelect.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

using namespace mirel;

namespace {

std::string DefaultAssets(const char* argv0) {
    // Next to the binary (build/bin/../assets) first, so a moved build still finds its content.
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(beside)) return beside.string();
    }
    (void)argv0;
    return MIREL_ASSET_DIR;
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "mirel: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (!opt.headless && !HasDisplay()) {
        std::fprintf(stderr, "mirel: no display found; run with --headless (e.g. --headless --seconds 2 --screenshot shot.png)\n");
        return 2;
    }
    if (opt.headless) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Application::SetHeadless(true);
    }
    if (!opt.dataDir.empty()) Application::SetDataPath(opt.dataDir);
    if (!opt.lang.empty()) Application::SetLocale(opt.lang);
    Random::InitState(opt.seeded ? opt.seed : static_cast<unsigned>(std::time(nullptr)));

    Resources::SetRoot(opt.assets.empty() ? DefaultAssets(argv[0]) : opt.assets);
    TextRasterizer::SetFontFile(Resources::root() + "/Fonts/default.ttc");

    FrameLoopOptions lo;
    lo.headless = opt.headless;
    lo.width = opt.width;
    lo.height = opt.height;
    FrameLoop loop(lo);
    loop.onFocusChanged = [](bool focused) {
        if (GameLanuch::instance) GameLanuch::instance->OnApplicationFocus(focused);
    };
    if (!loop.Open(error)) {
        std::fprintf(stderr, "mirel: cannot open the game window: %s\n", error.c_str());
        return 2;
    }

    Audio::Open();
    // Game singletons that still hold tweens are freed at exit; the tween manager is made
    // first so that it is freed after all of them.
    TweenManager::Instance();
    try {
        SceneSettings settings = GameLanuch::LoadSceneSettings();
        if (opt.gm) settings.isGM = true;
        if (opt.debug) settings.isDebug = true;
        GameLanuch::CreateScene(settings);
        if (opt.startContest) GMCitySelect::StartContestAfterLoading(opt.contestCountry, opt.contestTheme);
    } catch (const AssetError& e) {
        std::fprintf(stderr, "mirel: broken content: %s\n", e.what());
        return 2;
    }

    int limit = opt.frames >= 0 ? opt.frames : -1;
    if (opt.seconds >= 0) limit = static_cast<int>(std::lround(opt.seconds / FrameLoop::kFixedDt));
    int status = 0;
    TestDriver driver(loop);
    if (!opt.script.empty()) {
        driver.Frames(1);  // the first frame sets everything up before the script looks at it
        ScriptRunner runner(driver);
        status = runner.RunFile(opt.script, error);
        if (status != 0) std::fprintf(stderr, "mirel: script failed: %s\n", error.c_str());
    } else {
        loop.Run(limit);
    }

    if (!opt.screenshot.empty() && !driver.Screenshot(opt.screenshot, error)) {
        std::fprintf(stderr, "mirel: screenshot failed: %s\n", error.c_str());
        status = status ? status : 1;
    }
    if (!opt.dumpTree.empty()) {
        std::ofstream out(opt.dumpTree);
        out << TestDriver::DumpTree();
    }
    if (!opt.memoryReport.empty()) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::ofstream out(opt.memoryReport);
        out << "peak_rss_kb " << usage.ru_maxrss << "\n"
            << "peak_texture_bytes " << (loop.backend() ? loop.backend()->peakTextureBytes() : 0) << "\n"
            << "pictures_decoded " << PictureCache::Get().decodes() << "\n";
    }
    Scene::Active().Clear();
    Audio::Close();
    return status;
}
