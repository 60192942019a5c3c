/*
 * Wraps platform calls for sharing, gallery scans, links and permissions, and adds a looping tween
 * used as a timer and a replaceable source of language texts. That source is a static outside the
 * class, so it stays installed when the Tools instance is reset.
 */
#include "game/framework/Tools.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MediaScanner.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Permission.h"
#include "engine/platform/ShareSheet.h"
#include "engine/tween/TweenManager.h"

#include <exception>
#include <memory>

namespace mirel {

namespace {

std::function<std::string(int)>& LanguageSource() {
    static std::function<std::string(int)> source;
    return source;
}

}  // namespace

Tween Tools::RepeatInterval(int times, float interval, std::function<void()> onEach, std::function<void()> onEnd) {
    // Shared, so that copies of the callback count down the same number.
    auto left = std::make_shared<int>(times);
    return TweenManager::Instance()
        .Create(TweenKind::Empty, interval)
        .SetLoops(times)
        .OnStepComplete([left, onEach = std::move(onEach), onEnd = std::move(onEnd)] {
            if (onEach) onEach();
            // With times = 3 the counter goes 2, 1, 0, and onEnd runs right after the third
            // onEach.
            if (--*left <= 0 && onEnd) onEnd();
        });
}

void Tools::ShareSprite(const std::string& path, const std::string& title, const std::string& text) {
    ShareSheet::ShareImage(path, title, text);
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
    try {
        MediaScanner::ScanFile(paths);
    } catch (const std::exception& e) {
        ::mirel::Log::Info(std::string("ScanFile: ") + e.what());
    }
}

void Tools::OpenAppStore(const std::string&) {
    Application::OpenURL("market://details?id=" + std::string(Application::identifier()));
}

void Tools::OpenURL(const std::string& address) { Application::OpenURL(address); }

void Tools::Print(std::string_view text) { ::mirel::Log::Info(text); }

std::string Tools::GetLanguage(int textId) const {
    // An empty function tests false, so installing one brings back the plain ids.
    if (auto& source = LanguageSource()) return source(textId);
    return std::to_string(textId);
}

void Tools::SetLanguageSource(std::function<std::string(int)> source) { LanguageSource() = std::move(source); }

bool Tools::HasUserAuthorizedPermission() {
    if (Permission::HasUserAuthorizedPermission(Permission::kExternalStorageWrite) || NativeBridge::AndroidApiLevel() >= 30)
        return true;
    // The result is false whatever the user answers; a caller has to ask again later to see the
    // permission granted.
    Permission::RequestUserPermission(Permission::kExternalStorageWrite);
    return false;
}

}  // namespace mirel
