#include "bench/HeadlessLoop.h"

#include "engine/app/FrameLoop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mirel::bench {

FrameLoop& HeadlessLoop() {
    static FrameLoop* loop = [] {
        FrameLoopOptions o;
        o.headless = true;
        o.width = 1080;
        o.height = 1920;
        auto* l = new FrameLoop(o);
        std::string error;
        if (!l->Open(error)) {
            std::fprintf(stderr, "no headless renderer: %s\n", error.c_str());
            std::exit(1);
        }
        return l;
    }();
    return *loop;
}

}  // namespace mirel::bench
