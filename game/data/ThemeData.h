#pragma once
#include "game/data/JsonBase.h"

#include <string>
#include <vector>

namespace mirel {

// A contest theme; ID is the theme ID and the picture name of its banner.
struct ThemeData : JsonBase {
    std::string SceneID;    // dress panel background
    int cityID = 0;         // the country it belongs to
    int cityName = 0;       // text ID of the country name
    int unlock = 0;         // trophies from which its country is reached
    int topicName = 0;      // text ID of the title
    std::vector<int> type;  // the categories offered

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("SceneID", SceneID);
        row.Read("cityID", cityID);
        row.Read("cityName", cityName);
        row.Read("unlock", unlock);
        row.Read("topicName", topicName);
        row.Read("type", type);
    }
};

}  // namespace mirel
