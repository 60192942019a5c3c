#include "engine/testing/ScriptRunner.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace mirel {

int ScriptRunner::RunFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script '" + file + "'";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Run(ss.str(), file, error);
}

int ScriptRunner::Run(const std::string& script, const std::string& name, std::string& error) {
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = fmt::format("{}:{}: {}", name, number, why);
        return 1;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Only whole lines are comments: "#k" is also a path segment.
        if (size_t first = line.find_first_not_of(" \t"); first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        std::string cmd;
        if (!(in >> cmd)) continue;
        std::string why;
        if (cmd == "wait") {
            float s = 0;
            if (!(in >> s)) return fail("wait needs SECONDS");
            driver_.Seconds(s);
        } else if (cmd == "frames") {
            int n = 0;
            if (!(in >> n)) return fail("frames needs N");
            driver_.Frames(n);
        } else if (cmd == "tap" || cmd == "press") {
            std::string path;
            if (!(in >> path)) return fail(cmd + " needs PATH");
            bool ok = cmd == "tap" ? driver_.Tap(path, why) : driver_.Press(path, why);
            if (!ok) return fail(why);
        } else if (cmd == "release") {
            driver_.Release();
        } else if (cmd == "drag") {
            std::string path;
            float x1, y1, x2, y2, s;
            if (!(in >> path >> x1 >> y1 >> x2 >> y2 >> s)) return fail("drag needs PATH X1 Y1 X2 Y2 SECONDS");
            if (!driver_.Drag(path, {x1, y1}, {x2, y2}, s, why)) return fail(why);
        } else if (cmd == "screenshot") {
            std::string file;
            if (!(in >> file)) return fail("screenshot needs FILE");
            if (!driver_.Screenshot(file, why)) return fail("screenshot failed: " + why);
        } else if (cmd == "dump") {
            std::string file;
            if (!(in >> file)) return fail("dump needs FILE");
            std::ofstream out(file);
            out << TestDriver::DumpTree();
            if (!out) return fail("cannot write '" + file + "'");
        } else if (cmd == "expect-active") {
            std::string path;
            if (!(in >> path)) return fail("expect-active needs PATH");
            GameObject* n = TestDriver::Resolve(path);
            if (!n) return fail("no node at path '" + path + "'");
            if (!n->activeInHierarchy()) return fail("expected '" + path + "' to be active");
        } else if (cmd == "expect-text") {
            std::string path, text, actual;
            if (!(in >> path)) return fail("expect-text needs PATH TEXT");
            std::getline(in, text);
            text.erase(0, text.find_first_not_of(' '));
            if (!TestDriver::TextOf(path, actual, why)) return fail(why);
            if (actual != text) return fail(fmt::format("expected text '{}' at '{}', found '{}'", text, path, actual));
        } else if (cmd == "quit") {
            return 0;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    return 0;
}

}  // namespace mirel
