#pragma once
#include <cstdint>
#include <string>

namespace mirel {

// How much a shipped file may claim before the engine believes it. Each limit is far above
// anything the game ships (the deepest template nests 15 levels, the largest picture is
// 1600×2720, the largest bundle entry about 330 KB, the longest table 121 rows), so only a broken
// or hostile file meets one. "Config/Limits" in the content may change them.
struct ContentLimits {
    int jsonDepth = 64;                       // arrays and objects inside one another, any JSON file
    int pictureSide = 8192;                   // pixels, either side of one picture
    int64_t pictureBytes = 64ll << 20;        // decoded RGBA bytes of one picture
    int64_t bundleEntryBytes = 32ll << 20;    // the size a bundle's directory declares for one entry
    int tableRows = 10000;                    // rows of one table

    static ContentLimits& Current();
    // Reads "Config/Limits" when the content has it (a key it lacks keeps its default); throws
    // AssetError naming the file and the key for a value that is not a positive integer.
    static void Load();
    // "" when a width × height picture is within the limits, else why it is refused.
    std::string CheckPicture(int64_t width, int64_t height) const;
};

}  // namespace mirel
