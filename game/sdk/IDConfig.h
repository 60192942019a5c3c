#pragma once
#include <memory>
#include <string>

namespace mirel {

// The outside services' ids of one channel, a configuration resource with these keys (every one
// a text, empty when left out).
class IDConfig {
public:
    std::string adKeyID;         // app key of the ad mediation service
    std::string rewardAdID;      // rewarded-video ad unit
    std::string insertID;        // full-screen ad unit
    std::string bannerID;
    std::string nativeBannerID;
    std::string splashID;
    std::string deviceKey;       // developer key of the attribution service
    std::string appID;           // app id registered with the attribution service
    std::string extraNetworkAppID, extraNetworkUnitID;  // ids of other ad networks

    // The resource at path, or null when there is none; throws AssetError naming the file and
    // the key when it is broken.
    static std::shared_ptr<IDConfig> Load(const std::string& path);
};

}  // namespace mirel
