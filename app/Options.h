#pragma once
#include <string>

namespace mirel {

struct Options {
    bool help = false;
    bool headless = false;
    double seconds = -1;
    int frames = -1;
    int width = 540, height = 960;
    std::string screenshot, dumpTree, dataDir, lang, script, assets;
    // --memory-report FILE: at exit, the run's peak resident memory and peak texture bytes.
    std::string memoryReport;
    unsigned seed = 0;
    bool seeded = false;
    bool gm = false, debug = false;  // turn on the scene's developer switches
    // --start-contest COUNTRY:THEME: once the home screen is up, go straight to that contest.
    bool startContest = false;
    int contestCountry = 0, contestTheme = 0;
};

// Reads the command line; false with a message for the player when it makes no sense.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();

}  // namespace mirel
