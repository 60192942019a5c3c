#pragma once
#include "game/framework/SingleTon.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace mirel {

// Local stand-in of the app-analytics service: once its dependencies are found available and its
// default app is fetched, it records its automatic data and the events it is given, one JSON
// object a line, in "analytics/app_events.jsonl" of the data folder, while collection is on.
class AppAnalyticsClient : public SingleTon<AppAnalyticsClient> {
public:
    static constexpr const char* kEventsFile = "analytics/app_events.jsonl";
    enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission };

    ~AppAnalyticsClient();

    void SetAnalyticsCollectionEnabled(bool on);
    // Checks on a background thread that the service can keep its data in the data folder, then
    // calls `then` with the status on that thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then);
    // Waits for a running check to end.
    void WaitForCheck();
    // Creates the default app once the dependencies are available; false before.
    bool FetchDefaultInstance();
    bool hasDefaultInstance() const;
    void LogEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());

private:
    static DependencyStatus Check(const std::filesystem::path& folder);
    void Append(const std::string& name, const nlohmann::json& parameters);

    mutable std::mutex mutex_;
    std::thread check_;
    std::filesystem::path events_;
    bool collection_ = false;
    bool available_ = false;
    bool app_ = false;
};

const char* EnumMemberName(AppAnalyticsClient::DependencyStatus e);

}  // namespace mirel
