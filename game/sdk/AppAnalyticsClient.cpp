/*
 * Appends analytics events to a local file, gated by three flags: collection switched on, storage
 * found usable, and the app created. The dependency check runs on its own thread and sets the
 * second flag, and FetchDefaultInstance then sets the third. One mutex guards the flags and the
 * file path, since the check thread and callers share them.
 */
#include "game/sdk/AppAnalyticsClient.h"

#include "engine/platform/Application.h"
#include "game/sdk/UtcClock.h"

#include <fstream>

namespace mirel {

namespace fs = std::filesystem;

const char* EnumMemberName(AppAnalyticsClient::DependencyStatus e) {
    switch (e) {
        case AppAnalyticsClient::DependencyStatus::Available: return "Available";
        case AppAnalyticsClient::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AppAnalyticsClient::DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    }
    return nullptr;
}

// Joins the check thread, which uses this object through its captured pointer. Destroying a
// std::thread that is still joinable would also end the program.
AppAnalyticsClient::~AppAnalyticsClient() { WaitForCheck(); }

void AppAnalyticsClient::SetAnalyticsCollectionEnabled(bool on) {
    std::lock_guard lock(mutex_);
    collection_ = on;
}

void AppAnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) {
    WaitForCheck();
    // The data folder is read here, on the main thread; the check only touches the files.
    const fs::path folder = (Application::dataPath() / kEventsFile).parent_path();
    {
        std::lock_guard lock(mutex_);
        events_ = folder / fs::path(kEventsFile).filename();
    }
    // The callback runs after the inner block has released the mutex, so it can call
    // FetchDefaultInstance or LogEvent, which take the same non-recursive lock.
    check_ = std::thread([this, folder, then = std::move(then)] {
        const DependencyStatus status = Check(folder);
        {
            std::lock_guard lock(mutex_);
            available_ = status == DependencyStatus::Available;
        }
        if (then) then(status);
    });
}

void AppAnalyticsClient::WaitForCheck() {
    // The id comparison lets the callback call this from the check thread itself, where a join
    // would wait for its own end.
    if (check_.joinable() && check_.get_id() != std::this_thread::get_id()) check_.join();
}

AppAnalyticsClient::DependencyStatus AppAnalyticsClient::Check(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) return DependencyStatus::UnavailableMissing;
    const fs::path probe = folder / ".app_analytics_probe";
    bool writable = static_cast<bool>(std::ofstream(probe) << "ok");
    fs::remove(probe, ec);
    return writable ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

bool AppAnalyticsClient::FetchDefaultInstance() {
    std::lock_guard lock(mutex_);
    if (!available_) return false;
    // The flag is set before Append, which drops lines while it is false. The session line is
    // tried once only: if collection is off at this moment, it isn't written later.
    if (!app_) {
        app_ = true;
        Append("session_start", nlohmann::json::object());
    }
    return true;
}

bool AppAnalyticsClient::hasDefaultInstance() const {
    std::lock_guard lock(mutex_);
    return app_;
}

void AppAnalyticsClient::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    std::lock_guard lock(mutex_);
    Append(name, parameters);
}

// Callers must already hold mutex_; this method doesn't lock it, and locking it again here would
// deadlock.
void AppAnalyticsClient::Append(const std::string& name, const nlohmann::json& parameters) {
    if (!collection_ || !app_) return;
    nlohmann::json line = {{"name", name}, {"parameters", parameters}, {"time", UtcNowText()}};
    std::ofstream(events_, std::ios::app) << line.dump() << '\n';
}

}  // namespace mirel
