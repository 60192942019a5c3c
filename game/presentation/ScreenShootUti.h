#pragma once
#include "engine/core/Routine.h"
#include "game/framework/MonoSingleton.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

namespace mirel {

// Saves the screen to the picture folder's "screenshot" folder, registers it with the gallery
// and, for sharing, hands it to the share sheet. The caller's before hides what must not be in
// the picture; its after brings it back once the screen is read. The picture is encoded and
// written off the main thread (a whole screen's PNG is several frames of work); its name is
// taken at once, so a second save in the same second gets the next one.
class ScreenShootUti : public MonoSingleton<ScreenShootUti> {
public:
    static constexpr int kSavedTipId = 10039;

    void ScreenShoot(std::function<void()> before, std::function<void()> after);
    void ShareScreenShoot(std::function<void()> before, std::function<void()> after);

    // The folder pictures go to; created when missing.
    static std::filesystem::path PictureFolder();
    // The local time on a 24-hour clock, "yyyyMMddHHmmss.png", with "_1", "_2"... when a picture
    // of that name is already there, so a later save never replaces an earlier one.
    static std::filesystem::path FreePicturePath(const std::filesystem::path& folder, std::time_t when);

    std::string lastPath;  // the last picture written, empty until one is
    bool saving() const { return saving_ > 0; }  // from a tap until its picture is written
    std::function<void()> beforeCapture, afterCapture;

    const char* TypeName() const override { return "ScreenShootUti"; }

private:
    // One routine for both: a routine awaiting another is resumed past it before it ends.
    Routine Save(bool share);
    struct Written {
        bool ok = false;
        std::string path, error;
    };
    // Reads the screen now and starts writing it; an invalid future when there was nothing to read.
    std::future<Written> StartWriting();
    int saving_ = 0;  // saves under way
};

}  // namespace mirel
