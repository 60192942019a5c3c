/*
 * Answers the game's questions about the device it runs on: network, language, folders and opening
 * links. Language and data folder each have an override that is consulted before the environment.
 * Locale strings from either source go through NormalizeLocale, so callers get one form of tag or
 * an empty string. In a headless run links are only logged.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopOpener.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace mirel {
namespace {

namespace fs = std::filesystem;

// An XDG variable counts only when it holds an absolute path; anything else is to be ignored.
fs::path XdgDir(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value || value[0] != '/') return {};
    return value;
}

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The user database answers when HOME is unset or empty, and the working directory is the last
    // resort.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

bool AllOf(std::string_view s, int (*test)(int)) {
    // The cast matters: the cctype tests are undefined for negative values, which a plain char can
    // hold.
    for (char c : s)
        if (!test(static_cast<unsigned char>(c))) return false;
    // An empty string fails, though no character in it did.
    return !s.empty();
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Judges by the local interfaces alone and sends nothing: one that is up, running, not loopback
// and has an IPv4 or IPv6 address is enough.
NetworkReachability Application::internetReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must come before the
        // family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// Gives language, script and region their usual case, joined by hyphens: "zh_hant-tw.UTF-8" is cut
// to "zh_hant-tw", split into three parts and returned as "zh-Hant-TW". "C" is too short for a
// language and gives an empty string.
std::string Application::NormalizeLocale(std::string_view raw) {
    raw = raw.substr(0, raw.find_first_of(".@"));  // drop the codeset and the modifier ("UTF-8", "@euro")
    std::vector<std::string_view> parts;
    // The <= lets a trailing separator yield an empty last part, so "en_" is rejected below.
    for (size_t start = 0; start <= raw.size();) {
        size_t end = raw.find_first_of("_-", start);
        if (end == std::string_view::npos) end = raw.size();
        parts.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllOf(parts[0], std::isalpha)) return {};
    std::string tag = Lower(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string_view p = parts[i];
        if (p.size() == 4 && AllOf(p, std::isalpha)) {
            // Appended piece by piece: "-" + string trips a false -Wrestrict of GCC 12 at -O3.
            tag += '-';
            tag += Upper(p.substr(0, 1));
            tag += Lower(p.substr(1));
        } else if ((p.size() == 2 && AllOf(p, std::isalpha)) || (p.size() == 3 && AllOf(p, std::isdigit))) {
            tag += '-';
            tag += Upper(p);
        } else {
            // One unknown part rejects the whole tag instead of being dropped.
            return {};
        }
    }
    return tag;
}

std::string Application::locale() {
    if (!localeOverride_.empty()) return localeOverride_;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return NormalizeLocale(value);  // the first one set decides, even "C"
    }
    return {};
}

std::string Application::language() {
    std::string tag = locale();
    // Without a hyphen find gives npos, and substr then returns the whole tag.
    return tag.substr(0, tag.find('-'));
}

void Application::SetLocale(std::string_view tag) {
    // An empty tag removes the override silently; an invalid one removes it too, but with a
    // warning.
    localeOverride_ = NormalizeLocale(tag);
    if (!tag.empty() && localeOverride_.empty())
        Log::Warningf("Application: \"{}\" is not a language code; the device locale stays in use", tag);
}

fs::path Application::dataPath() {
    fs::path path = dataPathOverride_;
    if (path.empty()) {
        fs::path base = XdgDir("XDG_DATA_HOME");
        // With neither override nor XDG variable this is .local/share/mirel under the home folder.
        path = (base.empty() ? HomeDir() / ".local" / "share" : base) / "mirel";
    }
    // With an error code a failure doesn't throw: it is logged, and the caller still gets the
    // path.
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Errorf("Application: cannot create the data folder {}: {}", path.string(), ec.message());
    return path;
}

void Application::SetDataPath(fs::path path) { dataPathOverride_ = std::move(path); }

fs::path Application::picturesPath() {
    // An overridden data folder holds the pictures too, so such a run stays out of the user's own
    // folder.
    if (!dataPathOverride_.empty()) return dataPathOverride_ / "Pictures";
    fs::path pictures = XdgDir("XDG_PICTURES_DIR");
    return pictures.empty() ? HomeDir() / "Pictures" : pictures;
}

void Application::OpenURL(std::string_view url) {
    if (headless_) {
        Log::Infof("Application: OpenURL {} (headless run: nothing launched)", url);
        return;
    }
    Log::Infof("Application: OpenURL {}", url);
    DesktopOpener::Open(url);
}

}  // namespace mirel
