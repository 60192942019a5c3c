#pragma once
#include "game/framework/SingleTon.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace mirel {

class TrackingSettings;

// Local stand-in of the event-tracking analytics service. It sends nothing anywhere: every event
// is appended as one JSON object a line to "analytics/events.jsonl" in the data folder, and the
// user properties live in "analytics/user_properties.json". Calls made before Start, or after a
// Start without a project token, record nothing.
class TrackingClient : public SingleTon<TrackingClient> {
public:
    static constexpr const char* kEventsFile = "analytics/events.jsonl";
    static constexpr const char* kUserPropertiesFile = "analytics/user_properties.json";

    // Automatic events the service records by itself once switched on.
    enum AutoTrack : unsigned { AppStart = 1, AppEnd = 2, AppCrash = 4, AppInstall = 8 };

    ~TrackingClient();

    void Start(const TrackingSettings& settings);
    bool started() const { return started_; }
    void EnableAutoTrack(unsigned events);

    void Track(const std::string& event, const nlohmann::json& properties = nlohmann::json::object());
    // The first value wins.
    void UserSetOnce(const std::string& name, const nlohmann::json& value);
    void UserSet(const std::string& name, const nlohmann::json& value);
    // Adds a number to the stored one (a missing property counts as 0).
    void UserAdd(const std::string& name, const nlohmann::json& number);
    const nlohmann::json& userProperties() const { return properties_; }

private:
    void LoadUserProperties();
    void SaveUserProperties();
    static void OnTerminate();

    bool started_ = false;
    bool debug_ = false;
    unsigned autoTrack_ = 0;
    std::filesystem::path events_, userProperties_;
    nlohmann::json properties_ = nlohmann::json::object();
};

}  // namespace mirel
