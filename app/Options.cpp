#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mirel {

const char* UsageText() {
    return "usage: mirel [--headless] [--seconds S | --frames N] [--screenshot FILE] [--dump-tree FILE]\n"
           "             [--data-dir DIR] [--size WxH] [--lang CODE] [--seed N] [--script FILE] [--assets DIR]\n             [--gm] [--debug]\n"
           "             [--start-contest COUNTRY:THEME] [--memory-report FILE]\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--gm") o.gm = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (*end || o.seconds < 0) return error = "--seconds needs a number of seconds", false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = static_cast<int>(std::strtol(v.c_str(), &end, 10));
            if (*end || o.frames < 0) return error = "--frames needs a whole number", false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16)
                return error = "--size needs WIDTHxHEIGHT, e.g. 540x960", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), &end, 10));
            if (*end) return error = "--seed needs a whole number", false;
            o.seeded = true;
        } else if (a == "--start-contest") {
            if (!value(v)) return false;
            int used = 0;
            if (std::sscanf(v.c_str(), "%d:%d%n", &o.contestCountry, &o.contestTheme, &used) != 2 ||
                used != static_cast<int>(v.size()) || o.contestCountry < 0 || o.contestTheme <= 0)
                return error = "--start-contest needs COUNTRY:THEME, e.g. 0:101", false;
            o.startContest = true;
        } else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--dump-tree") { if (!value(o.dumpTree)) return false; }
        else if (a == "--memory-report") { if (!value(o.memoryReport)) return false; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--lang") { if (!value(o.lang)) return false; }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--assets") { if (!value(o.assets)) return false; }
        else {
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
    }
    return true;
}

}  // namespace mirel
