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
        if (beforeCapture) beforeCapture();
        co_await EndOfFrame();
        const bool written = WritePicture();
        co_await NextFrame();
        if (afterCapture) afterCapture();
        if (written) {
            MediaScanner::ScanFile({lastPath});
            Utility::Tip(kSavedTipId);
        }
    }
    if (!share) co_return;
    // A save that was stopped leaves the earlier picture to share, if there is one.
    if (lastPath.empty()) {
        Log::Warning("ScreenShootUti: no picture to share");
        co_return;
    }
    ShareSheet::ShareImage(lastPath, "share", "share");
}

bool ScreenShootUti::WritePicture() {
    RenderBackend* backend = RenderBackend::Current();
    PixelBuffer pixels;
    if (!backend || !backend->ReadPixels(pixels) || pixels.empty()) {
        Log::Error("ScreenShootUti: the screen could not be read back (no renderer)");
        return false;
    }
    const std::filesystem::path path = FreePicturePath(PictureFolder(), std::time(nullptr));
    std::string error;
    if (!ImageCodec::SavePng(pixels, path.string(), error)) {
        Log::Error(fmt::format("ScreenShootUti: cannot write {}: {}", path.string(), error));
        return false;
    }
    lastPath = path.string();
    return true;
}

}  // namespace mirel
