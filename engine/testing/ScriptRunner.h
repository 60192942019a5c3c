#pragma once
#include "engine/testing/TestDriver.h"

#include <map>
#include <string>
#include <vector>

namespace mirel {

// Plays a script, one command a line (a line starting with '#' is a comment):
//   wait SECONDS | frames N | tap PATH | press PATH | release
//   tap PATH DX DY          (a tap at an offset from the node's centre, canvas units, y up, on
//                            whatever lies there: the second picture of a list, whichever it is)
//   drag PATH X1 Y1 X2 Y2 SECONDS   (offsets from the node's centre, canvas units, y up)
//   screenshot FILE | dump FILE | expect-active PATH | expect-inactive PATH (missing or hidden)
//   expect-text PATH TEXT | quit
//   expect-pref KEY VALUE   (the value the preference file holds, as text)
//   expect-picture PATH NAME   (the picture the node's image shows; "-" for none or switched off)
//   expect-on-screen PATH      (the node and every control shown beneath it lie wholly on screen)
//   expect-lines FILE N TEXT   (FILE, from the working folder, has N lines holding TEXT)
//   tap-if PATH             (taps the node when it is there and active, as a player closes a
//                            screen that only sometimes shows)
//   repeat N … end          (the lines between, N times; blocks nest)
//   report LABEL            (prints "LABEL n: rss_bytes=… open_files=… texture_bytes=… textures=…",
//                            n counting the times this label was reported)
// A failed expectation, a path that does not resolve or a stop signal ends the run.
class ScriptRunner {
public:
    explicit ScriptRunner(TestDriver& driver) : driver_(driver) {}
    // 0 when the script ran to its end or to quit; 1 with the failing line in error.
    int RunFile(const std::string& file, std::string& error);
    int Run(const std::string& script, const std::string& name, std::string& error);

private:
    enum class Outcome { Go, Quit, Fail };
    Outcome RunLines(size_t from, size_t to, std::string& error);
    Outcome RunLine(size_t index, std::string& error);

    TestDriver& driver_;
    std::string name_;
    std::vector<std::string> lines_;
    std::map<std::string, int> reports_;
};

}  // namespace mirel
