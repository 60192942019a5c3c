#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"

#include <functional>
#include <memory>
#include <string>

namespace mirel {

class RenderBackend;

struct FrameLoopOptions {
    bool headless = false;  // offscreen video, no audio device, fixed 1/60 s frames, no sleeping
    bool render = true;     // false: no window at all (logic-only tests)
    int width = 540, height = 960;
    std::string title = "Mirel";
};

// The frame: platform events → pointer → scene update → draw → end of frame.
class FrameLoop {
public:
    static constexpr float kFixedDt = 1.0f / 60.0f;

    explicit FrameLoop(FrameLoopOptions options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Opens the window and renderer; false with a reason when there is no display.
    bool Open(std::string& error);
    // Runs one frame; false once the window was asked to close.
    bool Frame();
    void Run(int maxFrames = -1);
    bool Capture(PixelBuffer& out);
    bool CaptureToPng(const std::string& path, std::string& error);

    // The one way the game ends a run early: after this frame the loop stops and the program
    // exits with `code` (2: the game cannot start or go on, e.g. broken content or a bad flag),
    // printing `reason` as its one line. The first request wins; a new loop starts with none.
    static void RequestExit(int code, std::string reason);
    static bool exitRequested() { return exitCode_ >= 0; }
    // In a window, shows why the run ends (once) before the window closes; headless, nothing.
    void ShowExitReason();
    static int exitCode() { return exitCode_; }
    static const std::string& exitReason() { return exitReason_; }

    // SIGTERM and SIGINT end the run after the frame they arrive in has finished, so whatever
    // that frame stores is complete; stopSignal() then names the signal (0 before).
    static void StopOnSignals();
    static int stopSignal();

    bool headless() const { return options_.headless; }
    int frames() const { return frames_; }
    // The frame that took the main thread the most CPU time since the loop opened, and that time
    // in milliseconds (the renderer's own threads are not counted).
    int slowestFrame() const { return slowestFrame_; }
    double slowestFrameCpuMs() const { return slowestFrameCpuMs_; }
    RenderBackend* backend() const { return backend_.get(); }
    const DrawList& drawList() const { return drawList_; }
    // Window focus: false when the player leaves the app, true when she comes back.
    std::function<void(bool focused)> onFocusChanged;

private:
    bool PollEvents();
    void Draw();
    FrameLoopOptions options_;
    struct Window;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList drawList_;
    int frames_ = 0;
    int slowestFrame_ = -1;
    double slowestFrameCpuMs_ = 0;
    static inline int exitCode_ = -1;
    static inline std::string exitReason_;
    uint64_t lastTicks_ = 0;
};

}  // namespace mirel
