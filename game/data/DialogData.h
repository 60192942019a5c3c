#pragma once
#include "game/data/JsonBase.h"

#include <string>
#include <vector>

namespace mirel {

// An audience comment of the contest feed.
struct DialogData : JsonBase {
    int textID = 0;          // the comment in the player's language; 0: the row gives only `text`
    std::string text;        // the comment as written, in English
    std::vector<int> emoji;  // emoji picture IDs
    int emoji_effect = 0;    // 0: none, else an effect template number
    int great_times = 0;     // like count

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("textID", textID);
        row.Read("text", text);
        row.Read("emoji", emoji);
        row.Read("emoji_effect", emoji_effect);
        row.Read("great_times", great_times);
    }
};

}  // namespace mirel
