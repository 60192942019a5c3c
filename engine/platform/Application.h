#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace mirel {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game asks of the device: who it is, where it may write, which language the player
// speaks, and opening a web page. The desktop answers from the environment (XDG folders, LANG).
class Application {
public:
    static std::string_view identifier() { return "com.mirel.game"; }
    static std::string_view version() { return "0.1.0"; }
    static std::string_view platformName() { return "Linux"; }
    // The desktop has no carrier network: any running network interface counts as the local one.
    static NetworkReachability internetReachability();

    // The device locale as a tag ("zh-TW", "zh-Hans-CN", "en"): the --lang override when set, else
    // the first of LC_ALL, LC_MESSAGES, LANG that is set; empty when that names no language ("C").
    static std::string locale();
    static std::string language();  // the locale's language alone ("zh")
    static void SetLocale(std::string_view tag);  // empty goes back to the environment
    static std::string NormalizeLocale(std::string_view posixOrTag);

    // $XDG_DATA_HOME/mirel, else ~/.local/share/mirel, or the --data-dir override; created on demand.
    static std::filesystem::path dataPath();
    static void SetDataPath(std::filesystem::path path);  // empty goes back to the default
    // $XDG_PICTURES_DIR, else ~/Pictures; inside the data folder when that was overridden, so that a
    // run given --data-dir writes nothing anywhere else.
    static std::filesystem::path picturesPath();

    static void OpenURL(std::string_view url);
    // In headless runs nothing is launched: opening a page or sharing is only logged.
    static void SetHeadless(bool headless) { headless_ = headless; }
    static bool isHeadless() { return headless_; }

private:
    static inline bool headless_ = false;
    static inline std::string localeOverride_;
    static inline std::filesystem::path dataPathOverride_;
};

}  // namespace mirel
