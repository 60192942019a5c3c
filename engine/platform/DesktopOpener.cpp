#include "engine/platform/DesktopOpener.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirel {

std::vector<std::string> DesktopOpener::Command(std::string_view target) {
    if (target.empty() || target.front() == '-' || target.find('\0') != std::string_view::npos) return {};
    return {kProgram, std::string(target)};
}

bool DesktopOpener::Open(std::string_view target) {
    std::vector<std::string> command = Command(target);
    if (command.empty()) {
        Log::Errorf("DesktopOpener: refused to open \"{}\": not a target that can be passed as one argument", target);
        return false;
    }
    // Everything the children need is made before fork: after it only async-signal-safe calls.
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Errorf("DesktopOpener: cannot start {}: {}", kProgram, std::strerror(errno));
        return false;
    }
    pid_t child = fork();
    if (child == 0) {
        // The middle child exits at once, so the handler is adopted by init and never left a zombie.
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();  // the handler outlives the game and its terminal's Ctrl-C
            execvp(argv[0], argv.data());
        }
        int error = errno;
        if (grandchild != 0 && grandchild != -1) _exit(0);
        [[maybe_unused]] ssize_t n = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    bool started = child > 0;
    if (!started) error = errno;
    if (started) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ssize_t n;
        while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        started = n == 0;
    }
    close(report[0]);
    if (!started) Log::Errorf("DesktopOpener: cannot start {} for {}: {}", kProgram, target, std::strerror(error));
    return started;
}

}  // namespace mirel
