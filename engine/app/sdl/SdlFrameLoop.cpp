/*
 * Drives the game on SDL: Open brings up the window and renderer, then each Frame polls events,
 * updates the active scene, draws the UI, ends the scene's frame and presents or flushes. Run
 * repeats that until a frame reports a quit event, an exit request or a caught signal, or the
 * frame count is reached. The exit code and reason are static, so code without a loop at hand can
 * end the run through RequestExit. With render off the loop never starts SDL: polling and drawing
 * return at once and the time step stays fixed.
 */
#include "engine/app/FrameLoop.h"

#include "engine/assets/PictureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <signal.h>
#include <time.h>

namespace mirel {

namespace {
// Written by the handler and read at the end of Frame. A sig_atomic_t store is about all a handler
// may portably do, so no work happens there. A new FrameLoop does not clear it.
volatile std::sig_atomic_t caughtSignal = 0;
extern "C" void OnStopSignal(int signal) { caughtSignal = signal; }
}  // namespace

// Call before Open: SDL looks at the hint when its event subsystem starts.
void FrameLoop::StopOnSignals() {
    // Ours rather than SDL's quit event: the flag also stops a script between its steps and
    // names the signal for the exit code.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes resume instead of failing with EINTR, so the frame under way
    // can finish its work.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int FrameLoop::stopSignal() { return caughtSignal; }

struct FrameLoop::Window {
    SDL_Window* window = nullptr;
    bool sdlStarted = false;
    bool exitShown = false;
};

FrameLoop::FrameLoop(FrameLoopOptions options) : options_(std::move(options)), window_(std::make_unique<Window>()) {
    // The exit state is shared by all loops, so a request made before this constructor runs is
    // dropped.
    exitCode_ = -1;
    exitReason_.clear();
}

FrameLoop::~FrameLoop() {
    // The renderer goes before the window it draws to, and the window before SDL itself. The
    // current backend is cleared first so that nobody finds a dangling pointer, and only when it
    // is this loop's own.
    if (RenderBackend::Current() == backend_.get()) RenderBackend::SetCurrent(nullptr);
    backend_.reset();
    if (window_->window) SDL_DestroyWindow(window_->window);
    if (window_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool FrameLoop::Open(std::string& error) {
    Memory::GiveBigBlocksBackWhenFreed();
    // Sizes are set before the render check, so logic-only runs have a screen to lay out on too. A
    // real window replaces them with its pixel size below.
    UISystem::Get().SetScreenSize(options_.width, options_.height);
    Screen::Set(options_.width, options_.height, 160);
    if (!options_.render) return true;
    // Override priority makes this win over an SDL_VIDEODRIVER environment variable.
    if (options_.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger is the primary pointer
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Noted before the window exists, so the destructor shuts SDL down even when a later step here
    // fails.
    window_->sdlStarted = true;
    Uint32 flags = options_.headless ? 0 : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.width, options_.height, flags);
    if (!window_->window) {
        error = SDL_GetError();
        return false;
    }
    backend_.reset(SdlRenderBackend::Create(window_->window, !options_.headless, error));
    if (!backend_) return false;
    LoadedLibraries::KeepUntilExit();  // the GL driver the renderer just loaded, for the leak check
    RenderBackend::SetCurrent(backend_.get());
    // The output is measured in pixels and can exceed the window size on a high-density display: a
    // 540×960 window at scale 2 gives 1080×1920.
    UISystem::Get().SetScreenSize(backend_->outputWidth(), backend_->outputHeight());
    float ddpi = 160;
    if (!options_.headless && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_->window), &ddpi, nullptr, nullptr) != 0)
        ddpi = 160;
    Screen::Set(backend_->outputWidth(), backend_->outputHeight(), ddpi);
    // Starts the clock, so the first frame measures the time since Open and not since the
    // counter's zero.
    lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

bool FrameLoop::PollEvents() {
    if (!window_->sdlStarted) return true;
    bool running = true;
    // Turns window coordinates (y down) into screen coordinates (y up). With a 540×960 window over
    // a 1080×1920 screen, (270, 240) becomes x = 270 × 2 = 540 and y = 1920 − 240 × 2 = 1440. The
    // max with 1 avoids dividing by zero.
    auto toScreen = [this](int wx, int wy) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_->window, &ww, &wh);
        float sx = static_cast<float>(UISystem::Get().screenWidth()) / static_cast<float>(std::max(ww, 1));
        float sy = static_cast<float>(UISystem::Get().screenHeight()) / static_cast<float>(std::max(wh, 1));
        return Vector2{wx * sx, UISystem::Get().screenHeight() - wy * sy};
    };
    SDL_Event ev;
    // The queue is drained even after a quit event, so a release that follows it still reaches
    // Input.
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: running = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) Input::Press(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) Input::Release(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION: Input::SetPointer(toScreen(ev.motion.x, ev.motion.y)); break;
            case SDL_WINDOWEVENT:
                // The new size is asked of the backend because the event carries window units, not
                // pixels. The density found by Open is kept.
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && backend_) {
                    UISystem::Get().SetScreenSize(backend_->outputWidth(), backend_->outputHeight());
                    Screen::Set(backend_->outputWidth(), backend_->outputHeight(), Screen::dpi());
                }
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusChanged) onFocusChanged(false);
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusChanged) onFocusChanged(true);
                break;
            default: break;
        }
    }
    return running;
}

void FrameLoop::Draw() {
    if (!backend_) return;
    UISystem::Get().BuildDrawList(drawList_);
    drawList_.Batch();
    backend_->Clear({0.12f, 0.1f, 0.14f, 1});
    backend_->Draw(drawList_);
}

namespace {
// CPU time of the calling thread, so time asleep in SDL_Delay does not count. 0 s and 2,500,000 ns
// give 2.5.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

// A stop is only acted on in the return value: an exit requested during the update still lets the
// frame draw, trim and finish.
bool FrameLoop::Frame() {
    const double cpuStart = ThreadCpuMs();
    bool running = PollEvents();
    float dt = kFixedDt;
    if (!options_.headless && window_->sdlStarted) {
        uint64_t now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency()));
        dt = std::clamp(dt, 0.0f, 0.1f);  // a stall (debugger, drag of the window) is not a jump in the game
        // Also the starting point for the frame pacing below, which measures from here.
        lastTicks_ = now;
    }
    Scene& scene = Scene::Active();
    scene.Update(dt);
    Draw();
    scene.EndFrame();
    PictureCache::Get().RunRequestedTrim();
    // A headless frame is never presented: flushed instead, or the renderer's queued work piles
    // up with every frame (memory, and a shutdown that takes seconds).
    if (backend_ && options_.headless) backend_->Flush();
    if (backend_ && !options_.headless) {
        backend_->Present();
        // Without vsync the present does not wait: hold the frame to 60 a second.
        const double budget = 1.0 / 60.0;
        // A frame that took 5 ms has 11.67 ms left and sleeps 11: the cast drops the fraction, so
        // the delay asked for is never longer than what remains.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    Input::EndFrame();
    // frames_ is not yet incremented, so the recorded index counts from 0. On a tie the earlier
    // frame stays.
    if (const double cpu = ThreadCpuMs() - cpuStart; cpu > slowestFrameCpuMs_) {
        slowestFrameCpuMs_ = cpu;
        slowestFrame_ = frames_;
    }
    ++frames_;
    return running && !exitRequested() && !caughtSignal;
}

void FrameLoop::ShowExitReason() {
    if (!exitRequested() || !window_->window || options_.headless || window_->exitShown) return;
    // The player sees why the window closes rather than a window that just vanishes.
    window_->exitShown = true;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mirel cannot go on", exitReason_.c_str(), window_->window);
}

void FrameLoop::RequestExit(int code, std::string reason) {
    if (exitRequested()) return;  // the first cause is the one to report
    exitCode_ = code;
    exitReason_ = std::move(reason);
}

// The limit counts frames since the loop was built, not since this call: after Run(10), Run(15)
// runs at most 5 more. A negative limit means none.
void FrameLoop::Run(int maxFrames) {
    while (maxFrames < 0 || frames_ < maxFrames)
        if (!Frame()) break;
}

bool FrameLoop::Capture(PixelBuffer& out) { return backend_ && backend_->ReadPixels(out); }

bool FrameLoop::CaptureToPng(const std::string& path, std::string& error) {
    PixelBuffer px;
    if (!Capture(px)) {
        // SDL's error text only applies when there was a renderer to read from.
        error = backend_ ? SDL_GetError() : "no renderer";
        return false;
    }
    return ImageCodec::SavePng(px, path, error);
}

}  // namespace mirel
