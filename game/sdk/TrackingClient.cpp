/*
 * Records tracking events as JSON lines and keeps a set of user properties in a separate JSON
 * file. Start must succeed first: until then the tracking and user property methods do nothing.
 * Automatic events come from EnableAutoTrack, the destructor and a terminate handler, all through
 * Track. User properties live in memory, and each change rewrites their whole file.
 */
#include "game/sdk/TrackingClient.h"

#include "engine/assets/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/sdk/UtcClock.h"
#include "game/sdk/TrackingSettings.h"

#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>

namespace mirel {

namespace fs = std::filesystem;

namespace {

// The handler that was installed before ours; OnTerminate passes control on to it.
std::terminate_handler previousTerminate = nullptr;

}  // namespace

TrackingClient::~TrackingClient() {
    if (started_ && (autoTrack_ & AppEnd)) Track("app_end");
}

// Each failure returns before started_ is set, so a later call can try again. The properties are
// loaded before that flag goes up, so no change can be saved over a file that hasn't been read
// yet.
void TrackingClient::Start(const TrackingSettings& settings) {
    if (started_) return;
    if (settings.projectToken.empty()) {
        Log::Error("TrackingClient: the configuration has no project token; no event is recorded");
        return;
    }
    const fs::path folder = Application::dataPath();
    events_ = folder / kEventsFile;
    userProperties_ = folder / kUserPropertiesFile;
    std::error_code ec;
    fs::create_directories(events_.parent_path(), ec);
    if (ec) {
        Log::Errorf("TrackingClient: cannot create {}: {}", events_.parent_path().string(), ec.message());
        return;
    }
    debug_ = settings.mode == TrackingSettings::Mode::Debug;
    LoadUserProperties();
    started_ = true;
    Log::Debugf("TrackingClient: recording for {} into {}", settings.serverUrl, events_.string());
}

void TrackingClient::EnableAutoTrack(unsigned events) {
    if (!started_) return;
    // Keeps only the newly requested bits, so enabling an event twice doesn't record it twice.
    // With autoTrack_ at 1 and events at 3, added is 2.
    const unsigned added = events & ~autoTrack_;
    autoTrack_ |= events;
    if (added & AppInstall) {
        // The install is the first start that finds no marker in this data folder.
        const fs::path marker = events_.parent_path() / ".installed";
        if (!fs::exists(marker)) {
            // The event is recorded before the marker is written, so a stop between the two
            // repeats the install event instead of losing it.
            Track("app_install");
            std::ofstream(marker) << UtcNowText() << '\n';
        }
    }
    if (added & AppStart) Track("app_start");
    // Static because the terminate handler belongs to the whole process. Hooking a second time
    // would store OnTerminate as its own predecessor, and it would then call itself without end.
    static bool terminateHooked = false;
    if ((added & AppCrash) && !terminateHooked) {
        previousTerminate = std::set_terminate(&TrackingClient::OnTerminate);
        terminateHooked = true;
    }
}

void TrackingClient::OnTerminate() {
    // Checks for an instance first, so that a crash doesn't create a client just to report itself.
    if (HasInstance()) {
        TrackingClient* c = Instance();
        if (c->started_ && (c->autoTrack_ & AppCrash)) c->Track("app_crash");
    }
    if (previousTerminate) previousTerminate();
    // A terminate handler must not return, so this ends the process if there was no earlier
    // handler or it came back.
    std::abort();
}

void TrackingClient::Track(const std::string& event, const nlohmann::json& properties) {
    if (!started_) return;
    nlohmann::json line = {{"event", event}, {"properties", properties}, {"time", UtcNowText()}};
    const std::string text = line.dump();
    std::ofstream out(events_, std::ios::app);
    out << text << '\n';
    if (!out) Log::Errorf("TrackingClient: cannot append to {}", events_.string());
    else if (debug_) Log::Infof("TrackingClient: {}", text);
}

// Any stored value blocks the change, even a null one, because only the presence of the key is
// tested.
void TrackingClient::UserSetOnce(const std::string& name, const nlohmann::json& value) {
    if (!started_ || properties_.contains(name)) return;
    properties_[name] = value;
    SaveUserProperties();
}

void TrackingClient::UserSet(const std::string& name, const nlohmann::json& value) {
    if (!started_) return;
    properties_[name] = value;
    SaveUserProperties();
}

void TrackingClient::UserAdd(const std::string& name, const nlohmann::json& number) {
    if (!started_) return;
    if (!number.is_number()) {
        Log::Errorf("TrackingClient: user property {}: only a number can be added, not {}", name, number.dump());
        return;
    }
    // The index operator inserts null for a missing name, so the first addition simply stores the
    // number. Two integers stay an integer, 2 + 3 = 5; if either is a fraction the sum is a
    // double, 2 + 0.5 = 2.5. Stored text or another non-number is left as it is.
    nlohmann::json& stored = properties_[name];
    if (stored.is_null()) stored = number;
    else if (!stored.is_number()) {
        Log::Errorf("TrackingClient: user property {} holds {}, which a number cannot be added to", name, stored.dump());
        return;
    } else if (stored.is_number_integer() && number.is_number_integer()) stored = stored.get<int64_t>() + number.get<int64_t>();
    else stored = stored.get<double>() + number.get<double>();
    SaveUserProperties();
}

// Starts from an empty object, which is what remains when the file can't be opened, as on a first
// run, or doesn't hold an object.
void TrackingClient::LoadUserProperties() {
    properties_ = nlohmann::json::object();
    std::ifstream in(userProperties_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = ContentJson::TryParse(text.str());
    if (j.is_object()) {
        properties_ = std::move(j);
        return;
    }
    // Kept aside rather than written over, so nothing stored is lost to a damaged file.
    const std::string aside = userProperties_.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(userProperties_, aside, ec);
    Log::Errorf("TrackingClient: {} is not a JSON object; kept aside as {} and started afresh", userProperties_.string(),
                aside);
}

// Writes a temporary file and then renames it over the real one, so a stop halfway through writing
// leaves the earlier properties in place. The inner block closes the stream, and so flushes it,
// before the rename. When a write error is seen, the method returns without touching the real
// file, and the new values stay in memory until the next save.
void TrackingClient::SaveUserProperties() {
    const fs::path temp = userProperties_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << properties_.dump(2) << '\n';
        if (!out) {
            Log::Errorf("TrackingClient: cannot write {}", temp.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, userProperties_, ec);
    if (ec) Log::Errorf("TrackingClient: cannot replace {}: {}", userProperties_.string(), ec.message());
}

}  // namespace mirel
