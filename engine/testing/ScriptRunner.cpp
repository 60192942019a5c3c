/*
 * Plays a line-based test script against a TestDriver and reports the first failure as name, line
 * number and reason. The text is split into lines up front, RunLines walks a range of them and
 * calls itself for the body of a repeat block, and RunLine parses and carries out one command. An
 * outcome other than Go passes up through the nested blocks and ends the run. Helpers read numbers
 * strictly and look up saved preferences on disk.
 */
#include "engine/testing/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ProcessStats.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mirel {

namespace {

// What the preference file itself holds for a key, read through a connection of its own: a
// script checks what a later run would find, not what the game keeps in memory.
bool StoredPref(const std::string& key, std::string& value, std::string& why) {
    const std::string file = PlayerPrefs::filePath().string();
    if (file.empty()) {
        why = "the preference store is not open";
        return false;
    }
    sqlite3* db = nullptr;
    // Opened read-only, so a check can neither create the file nor change what it is checking.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        why = fmt::format("cannot read {}: {}", file, db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open can still hand back a connection that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* select = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            // A row holding SQL NULL counts as found, with an empty value; only a missing row is
            // reported as no key.
            value = text ? text : "";
            found = true;
        } else {
            why = fmt::format("{} holds no \"{}\"", file, key);
        }
    } else {
        why = fmt::format("cannot read {}: {}", file, sqlite3_errmsg(db));
    }
    // The statement goes before its connection, since sqlite3_close refuses while one is still
    // open. After a failed prepare it is null, which finalize accepts.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return found;
}

// A finite number at or above zero, with nothing after it on the word.
bool ReadDuration(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" leaves end on the x and is
    // refused. It also reads "inf" and "nan", hence the finite check.
    return *end == '\0' && std::isfinite(out) && out >= 0;
}

bool ReadCount(std::istringstream& in, int& out) {
    std::string word;
    // Digits only, so signs, fractions and forms such as "1e3" are refused before strtol sees
    // them.
    if (!(in >> word) || word.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const long n = std::strtol(word.c_str(), nullptr, 10);
    // errno catches a number too big for long; the second test catches one that fits a long but
    // not an int.
    if (errno != 0 || n > INT_MAX) return false;
    out = static_cast<int>(n);
    return true;
}

// Skips white space, then tells whether anything is left. The skipping moves the stream, but later
// reads with >> would skip the same characters.
bool AtEnd(std::istringstream& in) {
    in >> std::ws;
    return in.eof();
}

}  // namespace

int ScriptRunner::RunFile(const std::string& file, std::string& error) {
    std::error_code ec;
    // Checked first to tell a missing file from a folder. The error code keeps the filesystem
    // calls from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "cannot read script '" + file + "': " + (std::filesystem::exists(file, ec) ? "not a file" : "no such file");
        return 1;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot read script '" + file + "'";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Run(ss.str(), file, error);
}

// Starts afresh each time: lines and report counters of an earlier run are dropped. Going through
// to the end and quitting both return 0.
int ScriptRunner::Run(const std::string& script, const std::string& name, std::string& error) {
    name_ = name;
    lines_.clear();
    reports_.clear();
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    return RunLines(0, lines_.size(), error) == Outcome::Fail ? 1 : 0;
}

namespace {

// The command word of a line; empty for blank lines and comments. Only whole lines are
// comments: "#k" is also a path segment.
std::string CommandOf(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return {};
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    return cmd;
}

}  // namespace

// Runs the lines from from up to but not including to. Line numbers stay indexes into the whole
// script, so errors inside a repeated block name the real line.
ScriptRunner::Outcome ScriptRunner::RunLines(size_t from, size_t to, std::string& error) {
    for (size_t i = from; i < to; ++i) {
        const std::string cmd = CommandOf(lines_[i]);
        auto fail = [&](const std::string& why) {
            error = fmt::format("{}:{}: {}", name_, i + 1, why);
            return Outcome::Fail;
        };
        // The end of a proper block is stepped over by the repeat that owns it, so one met here
        // has no partner.
        if (cmd == "end") return fail("end without repeat");
        if (cmd == "repeat") {
            std::istringstream in(lines_[i]);
            std::string word, rest;
            long count = 0;
            in >> word;
            // The last read must fail: a further word after the count, as in "repeat 3 times", is
            // an error.
            if (!(in >> count) || count < 1 || (in >> rest)) return fail("repeat needs a count of 1 or more");
            size_t close = i + 1;
            // Finds the matching end by depth. For repeat, repeat, end, end the depth goes 1, 2,
            // 1, 0, so the outer block closes at the second end.
            for (int depth = 1; close < to; ++close) {
                const std::string c = CommandOf(lines_[close]);
                depth += c == "repeat" ? 1 : c == "end" ? -1 : 0;
                if (depth == 0) break;
            }
            // Checked before the body runs, so an unclosed block fails without playing any of it.
            // The search stops at to, so an inner block cannot borrow an end from outside its
            // range.
            if (close >= to) return fail("repeat without end");
            for (long n = 0; n < count; ++n)
                if (Outcome o = RunLines(i + 1, close, error); o != Outcome::Go) return o;
            // The loop's own increment then moves on to the line after the end.
            i = close;
            continue;
        }
        if (Outcome o = RunLine(i, error); o != Outcome::Go) return o;
        // Asked after each command that went well, so a failed command reports its own reason and
        // a quit is not turned into a failure.
        if (int signal = FrameLoop::stopSignal()) return fail(fmt::format("stopped by signal {}", signal));
        // The game ended the run (broken content, say): the rest of the script has nothing to play.
        if (FrameLoop::exitRequested()) return fail("the game ended the run: " + FrameLoop::exitReason());
    }
    return Outcome::Go;
}

ScriptRunner::Outcome ScriptRunner::RunLine(size_t index, std::string& error) {
    std::istringstream in(lines_[index]);
    auto fail = [&](const std::string& why) {
        error = fmt::format("{}:{}: {}", name_, index + 1, why);
        return Outcome::Fail;
    };
    std::string cmd;
    // Blank lines and comments reach this point too, and count as done.
    if (!(in >> cmd) || cmd[0] == '#') return Outcome::Go;
    std::string why;
    if (cmd == "wait") {
        float s = 0;
        if (!ReadDuration(in, s) || !AtEnd(in)) return fail("wait needs SECONDS, a number from 0 up");
        driver_.Seconds(s);
    } else if (cmd == "frames") {
        int n = 0;
        if (!ReadCount(in, n) || !AtEnd(in)) return fail("frames needs N, a whole number from 0 up");
        driver_.Frames(n);
    } else if (cmd == "tap" || cmd == "press") {
        std::string path;
        if (!(in >> path)) return fail(cmd + " needs PATH");
        bool ok = false;
        // Anything after the path makes this a tap at an offset, so a lone DX is an error and not
        // a plain tap.
        if (cmd == "tap" && !AtEnd(in)) {
            float dx = 0, dy = 0;
            // An infinite or NaN term carries into the sum, so one test covers both numbers.
            if (!(in >> dx >> dy) || !AtEnd(in) || !std::isfinite(dx + dy)) return fail("tap needs PATH, or PATH DX DY");
            ok = driver_.Tap(path, {dx, dy}, why);
        } else {
            ok = cmd == "tap" ? driver_.Tap(path, why) : driver_.Press(path, why);
        }
        if (!ok) return fail(why);
    } else if (cmd == "tap-if") {
        std::string path;
        if (!(in >> path)) return fail("tap-if needs PATH");
        GameObject* n = TestDriver::Resolve(path);
        // A missing or inactive node is passed over in silence, but once the node is there and
        // active a tap that fails still ends the run.
        if (n && n->activeInHierarchy() && !driver_.Tap(path, why)) return fail(why);
    } else if (cmd == "release") {
        driver_.Release();
    } else if (cmd == "drag") {
        std::string path;
        float x1, y1, x2, y2, s;
        // The coordinates have no starting values; the checks stop at the first failed read, so
        // none is used before it was read.
        if (!(in >> path >> x1 >> y1 >> x2 >> y2) || !ReadDuration(in, s) || !AtEnd(in) ||
            !std::isfinite(x1 + y1 + x2 + y2))
            return fail("drag needs PATH X1 Y1 X2 Y2 SECONDS");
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
        // One check covers both steps: a stream that failed to open stays failed, and the write
        // leaves it so.
        if (!out) return fail("cannot write '" + file + "'");
    } else if (cmd == "expect-active") {
        std::string path;
        if (!(in >> path)) return fail("expect-active needs PATH");
        GameObject* n = TestDriver::Resolve(path);
        if (!n) return fail("no node at path '" + path + "'");
        if (!n->activeInHierarchy()) return fail("expected '" + path + "' to be active");
    } else if (cmd == "expect-on-screen") {
        std::string path;
        if (!(in >> path)) return fail("expect-on-screen needs PATH");
        if (!TestDriver::OnScreen(path, why)) return fail(why);
    } else if (cmd == "expect-inactive") {
        std::string path;
        if (!(in >> path)) return fail("expect-inactive needs PATH");
        // A path that resolves to nothing passes, unlike in expect-active, where it is a failure.
        if (GameObject* n = TestDriver::Resolve(path); n && n->activeInHierarchy())
            return fail("expected '" + path + "' to be missing or inactive");
    } else if (cmd == "expect-text") {
        std::string path, text, actual;
        if (!(in >> path)) return fail("expect-text needs PATH TEXT");
        std::getline(in, text);
        // The text is the rest of the line without its leading spaces; inner and trailing spaces
        // count in the comparison. With nothing after the path it is empty, which then expects an
        // empty text.
        text.erase(0, text.find_first_not_of(' '));
        if (!TestDriver::TextOf(path, actual, why)) return fail(why);
        if (actual != text) return fail(fmt::format("expected text '{}' at '{}', found '{}'", text, path, actual));
    } else if (cmd == "expect-picture") {
        std::string path, expected, actual;
        if (!(in >> path >> expected)) return fail("expect-picture needs PATH NAME");
        if (!TestDriver::PictureOf(path, actual, why)) return fail(why);
        if (actual != expected) return fail(fmt::format("expected picture '{}' at '{}', found '{}'", expected, path, actual));
    } else if (cmd == "expect-pref") {
        std::string key, expected, stored;
        // The value is read as one word and compared as text, so 1 and 1.0 differ.
        if (!(in >> key >> expected)) return fail("expect-pref needs KEY VALUE");
        if (!StoredPref(key, stored, why)) return fail(why);
        if (stored != expected)
            return fail(fmt::format("expected preference \"{}\" to hold {}, found {}", key, expected, stored));
    } else if (cmd == "expect-lines") {
        std::string file, text;
        int expected = 0;
        if (!(in >> file) || !ReadCount(in, expected)) return fail("expect-lines needs FILE N TEXT");
        std::getline(in, text);
        text.erase(0, text.find_first_not_of(' '));
        // An empty text would be found in every line, so the count would mean nothing.
        if (text.empty()) return fail("expect-lines needs FILE N TEXT");
        std::ifstream lines(file);
        if (!lines) return fail("cannot read '" + file + "'");
        int found = 0;
        // Adds 1 for a line that holds the text, however often it occurs there. N may be 0, to
        // check that the text is absent, but the file must still be readable.
        for (std::string l; std::getline(lines, l);) found += l.find(text) != std::string::npos;
        if (found != expected)
            return fail(fmt::format("expected {} line(s) of '{}' holding {}, found {}", expected, file, text, found));
    } else if (cmd == "report") {
        std::string label;
        if (!(in >> label)) return fail("report needs LABEL");
        const ProcessStats stats = ProcessStats::Now();
        // A label seen for the first time starts at 0 in the map, so its first report is numbered
        // 1.
        std::printf("%s %d: rss_bytes=%zu open_files=%d texture_bytes=%zu textures=%zu\n", label.c_str(), ++reports_[label],
                    stats.residentBytes, stats.openFiles, Texture::liveBytes(), Texture::liveCount());
        // Output to a pipe or file is usually held back in a buffer; flushing lets a reader see
        // the figures now, even if the game dies later.
        std::fflush(stdout);
    } else if (cmd == "quit") {
        return Outcome::Quit;
    } else {
        return fail("unknown command '" + cmd + "'");
    }
    return Outcome::Go;
}

}  // namespace mirel
