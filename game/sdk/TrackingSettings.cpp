/*
 * Reads the tracking settings from a template and hands them to the shared client on waking, so
 * Load has to run before Awake.
 */
#include "game/sdk/TrackingSettings.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "game/sdk/TrackingClient.h"

namespace mirel {

MIREL_COMPONENT(TrackingSettings);

void TrackingSettings::Load(TemplateReader& r) {
    projectToken = r.String("projectToken");
    serverUrl = r.String("serverUrl");
    // A template without a mode counts as Normal; other spellings, even "debug", fail.
    const std::string m = r.String("mode", "Normal");
    if (m == "Normal") mode = Mode::Normal;
    else if (m == "Debug") mode = Mode::Debug;
    else r.Fail("mode", "expected \"Normal\" or \"Debug\"");
}

void TrackingSettings::Awake() { TrackingClient::Instance()->Start(*this); }

}  // namespace mirel
