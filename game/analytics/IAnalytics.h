/*
 * Lets callers send events and user properties without knowing which service receives them; an
 * adapter has to override all four operations.
 */
#pragma once
#include "game/analytics/PropertyType.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mirel {

// The seam of an analytics service adapter.
class IAnalytics {
public:
    // Virtual, so deleting through IAnalytics runs the adapter's own destructor.
    virtual ~IAnalytics() = default;
    virtual void InitAnalytics() = 0;
    virtual void SetProperty(const std::string& name, const nlohmann::json& value, PropertyType mode) = 0;
    virtual void EventTrack(const std::string& name) = 0;
    virtual void EventTrack(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace mirel
