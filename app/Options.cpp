/*
 * Turns the command line into an Options value, reading the arguments from left to right. A flag
 * that takes a value consumes the next argument and checks it at once. The first bad argument ends
 * the parse with a message, leaving the options only partly filled in. When a flag is repeated,
 * the later value wins.
 */
#include "app/Options.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mirel {

namespace {

// The longest run a flag may ask for: its frame count must fit an int.
constexpr double kMaxSeconds = 24.0 * 60 * 60;

// A whole decimal number and nothing else (no sign, no spaces, no trailing text).
bool WholeNumber(const std::string& text, unsigned long long max, unsigned long long& out) {
    // The digit test has to come first, because strtoull itself skips leading spaces and accepts a
    // sign.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull reports overflow through errno but does not clear it on success, so an old error
    // would otherwise look like a new one.
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 && out <= max;
}

}  // namespace

const char* UsageText() {
    return "usage: mirel [--headless] [--seconds S | --frames N] [--screenshot FILE] [--dump-tree FILE]\n"
           "             [--data-dir DIR] [--size WxH] [--lang CODE] [--seed N] [--script FILE] [--assets DIR]\n"
           "             [--gm] [--debug] [--start-contest COUNTRY:THEME] [--memory-report FILE] [--help]\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Advances i past the value so that the loop does not read it as a flag. The next argument
        // is taken whatever it looks like: "--lang --gm" sets the language to "--gm".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
        // Help does not end the parse, so a bad argument after it still gives an error.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--gm") o.gm = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            // end must reach the terminator: "2.5s" stops at the s and is refused. An empty text
            // also leaves end at the terminator, hence the separate test for it.
            o.seconds = std::strtod(v.c_str(), &end);
            // strtod also reads "nan", "inf" and "1e300": none of them is a length of run.
            if (v.empty() || *end || !std::isfinite(o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds)
                return error = "--seconds needs a number of seconds from 0 to " + std::to_string(int(kMaxSeconds)) +
                               ", not '" + v + "'",
                       false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // The INT_MAX bound keeps the cast below from changing the number.
            if (!WholeNumber(v, INT_MAX, n)) return error = "--frames needs a whole number, not '" + v + "'", false;
            o.frames = static_cast<int>(n);
        } else if (a == "--size") {
            if (!value(v)) return false;
            int used = 0;
            // %n stores the characters read and is not counted in the result, so 2 still means
            // both numbers. "540x960" gives used 7, its whole length; "540x960px" also gives 7,
            // but is 9 long and is refused.
            if (std::sscanf(v.c_str(), "%dx%d%n", &o.width, &o.height, &used) != 2 || used != static_cast<int>(v.size()) ||
                o.width < 16 || o.height < 16 || o.width > 8192 || o.height > 8192)
                return error = "--size needs WIDTHxHEIGHT from 16 to 8192, e.g. 540x960, not '" + v + "'", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!WholeNumber(v, UINT_MAX, n)) return error = "--seed needs a whole number, not '" + v + "'", false;
            o.seed = static_cast<unsigned>(n);
            // Tells a chosen seed of 0 from no seed at all, as seed is 0 by default.
            o.seeded = true;
        } else if (a == "--start-contest") {
            if (!value(v)) return false;
            int used = 0;
            // Country 0 is accepted but theme 0 is not, so "0:0" fails.
            if (std::sscanf(v.c_str(), "%d:%d%n", &o.contestCountry, &o.contestTheme, &used) != 2 ||
                used != static_cast<int>(v.size()) || o.contestCountry < 0 || o.contestTheme <= 0)
                return error = "--start-contest needs COUNTRY:THEME, e.g. 0:101, not '" + v + "'", false;
            o.startContest = true;
        } else if (a == "--screenshot" || a == "--dump-tree" || a == "--data-dir" || a == "--lang" || a == "--script" ||
                   a == "--assets" || a == "--memory-report") {
            if (!value(v)) return false;
            // An empty value would quietly mean "the default": the player's own save, the shipped content.
            if (v.empty()) return error = std::string(a) + " needs a value, not an empty one", false;
            if (a == "--screenshot") o.screenshot = v;
            else if (a == "--dump-tree") o.dumpTree = v;
            else if (a == "--data-dir") o.dataDir = v;
            else if (a == "--lang") o.lang = v;
            else if (a == "--script") o.script = v;
            else if (a == "--assets") o.assets = v;
            else o.memoryReport = v;
        } else {
            // A bare word without dashes ends up here too.
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
    }
    return true;
}

}  // namespace mirel
