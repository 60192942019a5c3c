#include "game/presentation/ScreenShootUti.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MediaScanner.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"
#include "game/framework/RoutineHost.h"
#include "game/framework/Tools.h"
#include "game/framework/Utility.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

namespace mirel {

namespace {

// The start-up component asks for the storage permission when it is missing; without one (a
// bare scene) there is nobody to ask and the desktop holds every permission anyway.
bool MayWritePictures() { return !RoutineHost::Get() || Tools::HasUserAuthorizedPermission(); }

}  // namespace

std::filesystem::path ScreenShootUti::PictureFolder() {
    std::filesystem::path folder = Application::picturesPath() / "screenshot";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error(fmt::format("ScreenShootUti: cannot create {}: {}", folder.string(), ec.message()));
    return folder;
}

std::filesystem::path ScreenShootUti::FreePicturePath(const std::filesystem::path& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    std::filesystem::path path = folder / (std::string(stamp) + ".png");
    for (int n = 1; std::filesystem::exists(path); ++n) path = folder / fmt::format("{}_{}.png", stamp, n);
    return path;
}

void ScreenShootUti::ScreenShoot(std::function<void()> before, std::function<void()> after) {
    beforeCapture = std::move(before);
    afterCapture = std::move(after);
    StartCoroutine(Save(false));
}

void ScreenShootUti::ShareScreenShoot(std::function<void()> before, std::function<void()> after) {
    beforeCapture = std::move(before);
    afterCapture = std::move(after);
    StartCoroutine(Save(true));
}

Routine ScreenShootUti::Save(bool share) {
    Utility::DespawnTip();
    // Without the permission the request is now on screen; the player taps again once granted.
    if (MayWritePictures()) {
        ++saving_;
        if (beforeCapture) beforeCapture();
        co_await EndOfFrame();
        std::future<Written> writing = StartWriting();
        co_await NextFrame();
        if (afterCapture) afterCapture();
        if (writing.valid()) {
            co_await WaitUntil([&writing] { return writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
            const Written w = writing.get();
            if (w.ok) {
                lastPath = w.path;
                MediaScanner::ScanFile({lastPath});
                Utility::Tip(kSavedTipId);
            } else {
                Log::Error(fmt::format("ScreenShootUti: cannot write {}: {}", w.path, w.error));
                std::error_code ec;
                std::filesystem::remove(w.path, ec);  // the name taken for it, left empty
            }
        }
        --saving_;
    }
    if (!share) co_return;
    // A save that was stopped leaves the earlier picture to share, if there is one.
    if (lastPath.empty()) {
        Log::Warning("ScreenShootUti: no picture to share");
        co_return;
    }
    ShareSheet::ShareImage(lastPath, "share", "share");
}

std::future<ScreenShootUti::Written> ScreenShootUti::StartWriting() {
    RenderBackend* backend = RenderBackend::Current();
    PixelBuffer pixels;
    if (!backend || !backend->ReadPixels(pixels) || pixels.empty()) {
        Log::Error("ScreenShootUti: the screen could not be read back (no renderer)");
        return {};
    }
    // The name is taken now, with an empty file, so the next save cannot pick it meanwhile.
    const std::filesystem::path path = FreePicturePath(PictureFolder(), std::time(nullptr));
    if (!std::ofstream(path, std::ios::binary)) {
        Log::Error(fmt::format("ScreenShootUti: cannot write {}", path.string()));
        return {};
    }
    return std::async(std::launch::async, [pixels = std::move(pixels), path = path.string()] {
        Written w;
        w.path = path;
        w.ok = ImageCodec::SavePng(pixels, path, w.error);
        return w;
    });
}

}  // namespace mirel
