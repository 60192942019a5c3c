/*
 * Runs the game from its command line to its exit code. Flags, language, display and paths are
 * checked first, and a failure there ends with code 2 and one line on stderr. Then the global
 * settings are made, the window opens, the scene is created, and either a script or the frame loop
 * drives it. The final status comes from the script, a signal, an exit request or a failed output
 * file, with later steps replacing or keeping earlier results as noted below.
 */
#include "app/Options.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/assets/ContentLimits.h"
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
#include "game/data/LanguageManager.h"
#include "game/home/GMCitySelect.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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
    // This link leads to the running binary whether it was started by relative path, through PATH
    // or by a symlink, which argv[0] cannot promise. If it cannot be resolved, ec is set and the
    // built-in folder is used.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(beside)) return beside.string();
    }
    (void)argv0;
    return MIREL_ASSET_DIR;
}

// Looks only at whether a variable is set; no connection to a display is tried here.
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// The run's one line on stderr and its exit code.
int Stop(int code, const std::string& line) {
    std::fprintf(stderr, "mirel: %s\n", line.c_str());
    return code;
}

// What the flags name must be there before the game starts: a long run must not end in a file
// it cannot write. Empty when all is well, else the one line that says what is wrong.
std::string CheckPaths(const Options& opt) {
    namespace fs = std::filesystem;
    // With an error code these calls do not throw on a path that cannot be examined; the test
    // simply comes out false.
    std::error_code ec;
    if (!opt.script.empty() && !fs::is_regular_file(opt.script, ec))
        return "--script: cannot read '" + opt.script + "': " + (fs::exists(opt.script, ec) ? "not a file" : "no such file");
    if (!opt.assets.empty() && !fs::is_directory(opt.assets, ec))
        return "--assets: '" + opt.assets + "' is not a folder";
    for (auto [flag, file] : {std::pair{"--screenshot", &opt.screenshot}, std::pair{"--dump-tree", &opt.dumpTree}}) {
        if (file->empty()) continue;
        // A bare name such as "shot.png" has an empty parent path. Made absolute first, it yields
        // the current directory.
        fs::path folder = fs::absolute(*file, ec).parent_path();
        if (!fs::is_directory(folder, ec)) return std::string(flag) + ": the folder of '" + *file + "' does not exist";
        if (fs::is_directory(*file, ec)) return std::string(flag) + ": '" + *file + "' is a folder";
    }
    const fs::path data = opt.dataDir.empty() ? Application::dataPath() : fs::path(opt.dataDir);
    // Missing parent folders are made as well, and a folder that already exists is no error.
    fs::create_directories(data, ec);
    if (ec) return "cannot create the data folder '" + data.string() + "': " + ec.message();
    if (!fs::is_directory(data, ec)) return "cannot use the data folder '" + data.string() + "': not a folder";
    // On a folder, read permission allows listing and execute permission allows reaching the files
    // inside, so both are asked for.
    if (::access(data.c_str(), R_OK | X_OK) != 0)
        return "cannot read the data folder '" + data.string() + "': " + std::strerror(errno);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) return Stop(2, error + " (mirel --help lists the options)");
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!opt.lang.empty() && LanguageManager::DeviceLanguageCode(Application::NormalizeLocale(opt.lang)) ==
                                 LanguageManager::Unknown)
        return Stop(2, "--lang: '" + opt.lang + "' is not a language code the game knows (e.g. en, zh-Hans, zh-TW)");
    if (!opt.headless && !HasDisplay())
        return Stop(2, "no display found; run with --headless (e.g. --headless --seconds 2 --screenshot shot.png)");
    // Comes after the flag, language and display checks because it may create the data folder: a
    // run refused by those leaves no folder behind.
    if (std::string bad = CheckPaths(opt); !bad.empty()) return Stop(2, bad);
    if (!opt.dataDir.empty()) Application::SetDataPath(opt.dataDir);
    if (opt.headless) {
        // Must be set before Audio::Open, as SDL reads it when its audio starts. The final 1
        // replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Application::SetHeadless(true);
    }
    if (!opt.lang.empty()) Application::SetLocale(opt.lang);
    Log::SetDebugShown(opt.debug);
    // Without --seed the clock counts whole seconds, so two runs started within the same second
    // get the same seed.
    Random::InitState(opt.seeded ? opt.seed : static_cast<unsigned>(std::time(nullptr)));

    // The root comes first because the font path below is built from it.
    Resources::SetRoot(opt.assets.empty() ? DefaultAssets(argv[0]) : opt.assets);
    TextRasterizer::SetFontFile(Resources::root() + "/Fonts/default.ttc");

    FrameLoopOptions lo;
    lo.headless = opt.headless;
    lo.width = opt.width;
    lo.height = opt.height;
    FrameLoop::StopOnSignals();
    FrameLoop loop(lo);
    loop.onFocusChanged = [](bool focused) {
        // The instance is looked up at each focus change, since this callback is set before the
        // scene is created and there may be no instance yet.
        if (GameLanuch::instance) GameLanuch::instance->OnApplicationFocus(focused);
    };
    if (!loop.Open(error)) return Stop(2, "cannot open the game window: " + error);

    Audio::Open();
    // Game singletons that still hold tweens are freed at exit; the tween manager is made
    // first so that it is freed after all of them.
    TweenManager::Instance();
    try {
        ContentLimits::Load();
        SceneSettings settings = GameLanuch::LoadSceneSettings();
        // The flags can only turn these switches on; without them the loaded settings stand.
        if (opt.gm) settings.isGM = true;
        if (opt.debug) settings.isDebug = true;
        GameLanuch::CreateScene(settings);
        if (opt.startContest) GMCitySelect::StartContestAfterLoading(opt.contestCountry, opt.contestTheme);
    } catch (const AssetError& e) {
        BrokenContent::Stop(e.what());
    }

    // Each way the run ends early leaves one line: the game's own request first (broken
    // content, a contest the flags cannot start), then the script's failure.
    int status = 0;
    std::string line;
    TestDriver driver(loop);
    // An exit may already have been requested while loading; then neither the script nor the loop
    // runs. With a script, --frames and --seconds are not used.
    if (!FrameLoop::exitRequested() && !opt.script.empty()) {
        driver.Frames(1);  // the first frame sets everything up before the script looks at it
        ScriptRunner runner(driver);
        status = runner.RunFile(opt.script, error);
        if (status != 0) line = "script failed: " + error;
    } else if (!FrameLoop::exitRequested()) {
        // -1 stands for neither flag given, and --seconds wins over --frames. Seconds become fixed
        // steps: if a step were 1/60 s, 2 seconds would be 120 frames. Rounding keeps a quotient
        // just below a whole number from losing a frame.
        int limit = opt.frames >= 0 ? opt.frames : -1;
        if (opt.seconds >= 0) limit = static_cast<int>(std::lround(opt.seconds / FrameLoop::kFixedDt));
        loop.Run(limit);
    }
    // Stopped by SIGTERM or SIGINT: the shell's code for it (128 + the signal).
    if (FrameLoop::stopSignal()) {
        // SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143. A script's failure line is kept
        // even though its status is replaced.
        status = 128 + FrameLoop::stopSignal();
        if (line.empty()) line = "stopped by signal " + std::to_string(FrameLoop::stopSignal()) + "; everything set so far is stored";
    }
    // An exit request overrides the script's and the signal's result, and the screenshot and tree
    // dump are skipped.
    if (FrameLoop::exitRequested()) {
        status = FrameLoop::exitCode();
        line = FrameLoop::exitReason();
        loop.ShowExitReason();
    } else {
        // The picture is taken even after a failed script, but its own failure is reported only
        // when nothing failed before, so the first cause stays visible.
        if (!opt.screenshot.empty() && !driver.Screenshot(opt.screenshot, error) && status == 0) {
            status = 1;
            line = "--screenshot: " + error;
        }
        if (!opt.dumpTree.empty()) {
            std::ofstream out(opt.dumpTree);
            out << TestDriver::DumpTree();
            // Writes are buffered, so a full disk may show only at the flush. A file that did not
            // open leaves the stream failed, which this test catches too.
            if (!out.flush() && status == 0) {
                status = 1;
                line = "--dump-tree: cannot write '" + opt.dumpTree + "'";
            }
        }
    }
    // Also written after an exit request. Linux gives ru_maxrss in kilobytes, which matches the
    // key.
    if (!opt.memoryReport.empty()) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::ofstream out(opt.memoryReport);
        out << "peak_rss_kb " << usage.ru_maxrss << "\n"
            << "peak_texture_bytes " << (loop.backend() ? loop.backend()->peakTextureBytes() : 0) << "\n"
            << "pictures_decoded " << PictureCache::Get().decodes() << "\n"
            << "slowest_frame " << loop.slowestFrame() << "\n"
            << "slowest_frame_cpu_ms " << loop.slowestFrameCpuMs() << "\n";
    }
    // The scene is cleared while audio is open and the loop still exists, so objects being torn
    // down can still reach both.
    Scene::Active().Clear();
    Audio::Close();
    return status == 0 ? 0 : Stop(status, line);
}
