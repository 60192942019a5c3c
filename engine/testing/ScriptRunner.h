#pragma once
#include "engine/testing/TestDriver.h"

#include <string>

namespace mirel {

// Plays a script, one command a line (a line starting with '#' is a comment):
//   wait SECONDS | frames N | tap PATH | press PATH | release
//   drag PATH X1 Y1 X2 Y2 SECONDS   (offsets from the node's centre, canvas units, y up)
//   screenshot FILE | dump FILE | expect-active PATH | expect-text PATH TEXT | quit
//   expect-pref KEY VALUE   (the value the preference file holds, as text)
//   expect-lines FILE N TEXT   (FILE, from the working folder, has N lines holding TEXT)
// A failed expectation or a path that does not resolve stops the run.
class ScriptRunner {
public:
    explicit ScriptRunner(TestDriver& driver) : driver_(driver) {}
    // 0 when the script ran to its end or to quit; 1 with the failing line in error.
    int RunFile(const std::string& file, std::string& error);
    int Run(const std::string& script, const std::string& name, std::string& error);

private:
    TestDriver& driver_;
};

}  // namespace mirel
