/*
 * Gives benchmarks a shared frame loop and templates stripped of chosen components, so that
 * building bare nodes can be timed.
 */
#include "bench/HeadlessLoop.h"

#include "engine/assets/Template.h"
#include "tests/support/HeadlessBoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mirel::bench {

FrameLoop& HeadlessLoop() {
    // The static initialiser opens the loop once. It is released and not deleted, so no destructor
    // runs for it at program exit.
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

std::shared_ptr<Template> WithoutComponents(const Template& source, std::initializer_list<std::string_view> types) {
    nlohmann::json root = source.root();
    // A lambda cannot name itself, so it receives itself as self to recurse. Only component
    // entries are dropped; nodes and children stay, and source is untouched because root is a
    // copy.
    auto strip = [&types](auto&& self, nlohmann::json& node) -> void {
        if (auto it = node.find("components"); it != node.end()) {
            nlohmann::json kept = nlohmann::json::array();
            for (auto& c : *it) {
                const std::string type = c["type"].get<std::string>();
                if (std::find(types.begin(), types.end(), type) == types.end()) kept.push_back(c);
            }
            *it = kept;
        }
        if (auto it = node.find("children"); it != node.end())
            for (auto& child : *it) self(self, child);
    };
    strip(strip, root);
    return Template::FromJson(root, source.path());
}

}  // namespace mirel::bench
