/*
 * Checks how the application finds its folders and locale, and how links and images are handed to
 * the desktop's opener. Expected results depend on environment variables and on static settings of
 * Application, so the fixture puts both back after each test. Files go in a temporary folder.
 * Launch tests place a script named xdg-open first on PATH and read back the arguments it
 * recorded.
 */
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopOpener.h"
#include "engine/platform/ShareSheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sets environment variables for one test and puts the old values back afterwards.
class Env {
public:
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~Env() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        // Only the first change of a name saves the old value. Tests set the same variable
        // repeatedly in a loop, and a later save would record the test's own value as the
        // original.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // Null removes the variable, which differs from setting it to an empty string.
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirel-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Clears the overrides that tests leave in Application. The environment comes back later, when
    // env_ is destroyed with the fixture.
    void TearDown() override {
        Application::SetDataPath({});
        Application::SetLocale("");
        Application::SetHeadless(false);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    Env env_;
};

TEST_F(PlatformTest, FoldersFollowTheEnvironmentAndTheOverride) {
    fs::path home = dir_ / "home", xdg = dir_ / "xdg";
    // The fallback folders hang below HOME, so this keeps the data folders created here inside the
    // temporary one.
    env_.Set("HOME", home.c_str());
    struct Case {
        const char* xdgData;
        const char* xdgPictures;
        fs::path data;
        fs::path pictures;
    };
    // An absolute XDG path is used; an unset, empty or relative one falls back to HOME. The
    // pictures folder is only named, so it is not checked for existence.
    for (const Case& c : {Case{nullptr, nullptr, home / ".local/share/mirel", home / "Pictures"},
                          Case{xdg.c_str(), "/srv/pics", xdg / "mirel", "/srv/pics"},
                          Case{"relative/dir", "relative/pics", home / ".local/share/mirel", home / "Pictures"},
                          Case{"", "", home / ".local/share/mirel", home / "Pictures"}}) {
        env_.Set("XDG_DATA_HOME", c.xdgData);
        env_.Set("XDG_PICTURES_DIR", c.xdgPictures);
        SCOPED_TRACE(c.data.string());
        EXPECT_EQ(Application::dataPath(), c.data);
        EXPECT_TRUE(fs::is_directory(c.data)) << "the data folder is made when asked for";
        EXPECT_EQ(Application::picturesPath(), c.pictures);
    }

    fs::path moved = dir_ / "run" / "data";
    Application::SetDataPath(moved);
    EXPECT_EQ(Application::dataPath(), moved);
    EXPECT_TRUE(fs::is_directory(moved));
    EXPECT_EQ(Application::picturesPath(), moved / "Pictures") << "--data-dir keeps the pictures inside it too";
    // An empty path removes the override. The last case left XDG_DATA_HOME empty, so the result is
    // the folder under HOME.
    Application::SetDataPath({});
    EXPECT_EQ(Application::dataPath(), home / ".local/share/mirel");

    std::ofstream(dir_ / "blocker") << "a file where a folder should be";
    // A folder can't be made below a plain file. The error is expected on the dataPath() call,
    // when the folder is created, so the capture begins just before that.
    Application::SetDataPath(dir_ / "blocker" / "data");
    LogCapture log;
    Application::dataPath();
    EXPECT_TRUE(log.Contains((dir_ / "blocker" / "data").string(), LogLevel::Error));
}

TEST_F(PlatformTest, LocaleComesFromTheEnvironmentUnlessOverridden) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* locale;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty value is passed over, but
    // "C" counts as a choice: it gives an empty locale even with LANG at zh_CN. The encoding after
    // a dot and the modifier after @ are dropped, and underscores become hyphens, so "fr_FR@euro"
    // gives "fr-FR".
    for (const Case& c : {Case{nullptr, nullptr, "zh_TW.UTF-8", "zh-TW"}, Case{"fr_FR@euro", nullptr, "zh_CN.UTF-8", "fr-FR"},
                          Case{"", "de_AT", "en_US", "de-AT"}, Case{"C", nullptr, "zh_CN", ""},
                          Case{nullptr, nullptr, "zh-Hans-CN", "zh-Hans-CN"}, Case{nullptr, nullptr, "es_419", "es-419"},
                          Case{nullptr, nullptr, "POSIX", ""}, Case{nullptr, nullptr, nullptr, ""}}) {
        env_.Set("LC_ALL", c.lcAll);
        env_.Set("LC_MESSAGES", c.lcMessages);
        env_.Set("LANG", c.lang);
        EXPECT_EQ(Application::locale(), c.locale) << (c.lang ? c.lang : "(no LANG)");
    }

    // The last case left the other two variables unset, so LANG alone decides here.
    env_.Set("LANG", "en_GB.UTF-8");
    EXPECT_EQ(Application::language(), "en");
    Application::SetLocale("zh_cn");
    EXPECT_EQ(Application::locale(), "zh-CN");
    EXPECT_EQ(Application::language(), "zh");

    LogCapture log;
    // A malformed override is not just ignored: it also drops the earlier "zh-CN", so the locale
    // comes from LANG again.
    Application::SetLocale("not a language");
    EXPECT_TRUE(log.Contains("\"not a language\"", LogLevel::Warning));
    EXPECT_EQ(Application::locale(), "en-GB");
}

TEST_F(PlatformTest, TheHandlerGetsTheTargetAsOneArgumentOrNothing) {
    const std::string hostile = "https://example.test/a b?q=1&r='2';rm -rf ~ $(touch pwned) `id`";
    // The target must stay one unchanged element of the argument list. Spaces, quotes and $( )
    // have no meaning there because no shell splits the line.
    EXPECT_EQ(DesktopOpener::Command(hostile), (std::vector<std::string>{"xdg-open", hostile}));
    EXPECT_EQ(DesktopOpener::Command("/tmp/shot 1.jpg"), (std::vector<std::string>{"xdg-open", "/tmp/shot 1.jpg"}));
    // An empty command means refused. A leading dash would be read as an option, and an argument
    // ends at its first NUL. The last view is given its length of 11, since otherwise it would
    // stop at that NUL.
    for (std::string_view refused : {std::string_view(""), std::string_view("--version"), std::string_view("-x"),
                                     std::string_view("https://a\0b", 11)})
        EXPECT_TRUE(DesktopOpener::Command(refused).empty()) << refused;
}

// A stand-in handler first on PATH: it writes the arguments it was given, one file per run.
class LaunchTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        fs::create_directory(dir_ / "bin");
        fs::create_directory(records_ = dir_ / "records");
        fs::path script = dir_ / "bin" / "xdg-open";
        // The script writes the argument count, then one argument per line. It writes to a .tmp
        // name and renames at the end, so a reader never takes a half-written record; its process
        // id keeps runs apart.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$MIREL_OPEN_RECORDS/$$\"\n"
                                 "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
        // The old PATH stays behind the new folder because the script itself needs mv.
        std::string path = (dir_ / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        env_.Set("PATH", path.c_str());
        env_.Set("MIREL_OPEN_RECORDS", records_.c_str());
    }
    // The handler runs in its own process, so records are polled every 20 ms for up to 5 s. On a
    // timeout the result may hold fewer than asked for, so callers check the size; more than asked
    // for are returned as well.
    std::vector<std::string> Records(size_t atLeast) const {
        std::vector<std::string> found;
        for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(20ms)) {
            found.clear();
            for (auto& e : fs::directory_iterator(records_)) {
                if (e.path().extension() == ".tmp") continue;
                std::ifstream in(e.path());
                std::stringstream text;
                text << in.rdbuf();
                found.push_back(text.str());
            }
            if (found.size() >= atLeast) break;
        }
        return found;
    }
    fs::path records_;
};

TEST_F(LaunchTest, OpenUrlAndShareLaunchTheHandlerUnlessHeadless) {
    const std::string url = "https://example.test/p?a=1&b=2;touch pwned";
    LogCapture log;
    // Headless calls must log what they would have opened and start no process.
    Application::SetHeadless(true);
    Application::OpenURL(url);
    std::ofstream(dir_ / "shot.jpg") << "picture";
    ShareSheet::ShareImage((dir_ / "shot.jpg").string(), "share", "share");
    EXPECT_TRUE(log.Contains(url, LogLevel::Info));
    EXPECT_TRUE(log.Contains("title \"share\", text \"share\"", LogLevel::Info));

    Application::SetHeadless(false);
    Application::OpenURL(url);
    // The first call waits for the launch that is due, and the second, after the pause, counts
    // everything that has arrived. A launch from the headless calls would show up as an extra
    // record.
    std::vector<std::string> records = Records(1);
    std::this_thread::sleep_for(200ms);  // room for a launch the headless calls should not have made
    records = Records(1);
    ASSERT_EQ(records.size(), 1u) << "the headless calls launched nothing";
    EXPECT_EQ(records[0], "1\n" + url + "\n");

    // Removes the first record, or the next Records(1) would return it at once without waiting for
    // the new launch.
    fs::remove(records_ / fs::directory_iterator(records_)->path().filename());
    ShareSheet::ShareImage((dir_ / "shot.jpg").string(), "share", "share");
    records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], "1\n" + (dir_ / "shot.jpg").string() + "\n");

    log.Clear();
    ShareSheet::ShareImage((dir_ / "none.jpg").string(), "share", "share");
    EXPECT_TRUE(log.Contains("none.jpg", LogLevel::Error));
}

TEST_F(LaunchTest, AMissingHandlerIsReported) {
    // This folder is never created, so the search for xdg-open finds nothing. Open must return
    // false and name the program in the log.
    env_.Set("PATH", (dir_ / "empty").c_str());
    LogCapture log;
    EXPECT_FALSE(DesktopOpener::Open("https://example.test"));
    EXPECT_TRUE(log.Contains("xdg-open", LogLevel::Error));
    EXPECT_FALSE(DesktopOpener::Open("-x"));
}

}  // namespace
}  // namespace mirel
