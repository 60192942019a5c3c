#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

// The install-attribution component of the start-up scene: starts the attribution service on its
// first frame and records where the install came from.
class AttributionSDK : public Component {
public:
    std::string devKey;  // replaced by the channel's ids on the first frame
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;

    // Conversion data: the install source goes to "mirel_mediasource" (set once) and the organic
    // flag is stored the first time only.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "AttributionSDK"; }

protected:
    void Start() override;
};

}  // namespace mirel
