#include "bench/HeadlessLoop.h"

#include "tests/support/HeadlessBoot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mirel::bench {

FrameLoop& HeadlessLoop() {
    static FrameLoop* loop = [] {
        std::string error;
        std::unique_ptr<FrameLoop> l = testing::HeadlessBoot::Open(error);
        if (!l) {
            std::fprintf(stderr, "no headless renderer: %s\n", error.c_str());
            std::exit(1);
        }
        return l.release();
    }();
    return *loop;
}

}  // namespace mirel::bench
