#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

// The event-tracking service's configuration object, made from its template in the resources.
// When it wakes it starts the service with these settings.
class TrackingSettings : public Component {
public:
    enum class Mode { Normal, Debug };  // Debug also writes every event to the log

    std::string projectToken;
    std::string serverUrl;
    Mode mode = Mode::Normal;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "TrackingSettings"; }

protected:
    void Awake() override;
};

}  // namespace mirel
