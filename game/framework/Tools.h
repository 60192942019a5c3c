#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/framework/SingleTon.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

// Platform calls (share sheet, gallery, store page, web pages), the type scan and a repeating
// timer.
class Tools : public SingleTon<Tools> {
public:
    // Every registered implementation of Interface, in registration order.
    template <typename Interface>
    const std::vector<TypeRegistry::Entry>& GetType() const {
        return TypeRegistry::Implementations<Interface>();
    }

    // `times` loops of `interval` seconds; onEach after every loop, onEnd after the last.
    Tween RepeatInterval(int times, float interval, std::function<void()> onEach, std::function<void()> onEnd);

    void ShareSprite(const std::string& path, const std::string& title, const std::string& text);
    // Registers saved pictures with the gallery; a failure is never the caller's problem.
    void ScanFile(const std::vector<std::string>& paths);
    // The store page of this app; the argument is not used.
    void OpenAppStore(const std::string& ignored);
    void OpenURL(const std::string& address);
    // True when the app may write to shared storage (always from Android 11 on); otherwise asks
    // for the permission and answers false.
    static bool HasUserAuthorizedPermission();
    void Print(std::string_view text);
    void Log(std::string_view) {}

    // The text of a language id. Until the language table is installed as the source, the id
    // itself is shown, so a missing text is visible rather than blank.
    std::string GetLanguage(int textId) const;
    static void SetLanguageSource(std::function<std::string(int)> source);
};

}  // namespace mirel
