#pragma once
#include <initializer_list>
#include <memory>
#include <string_view>

namespace mirel {
class FrameLoop;
class Template;
}

namespace mirel::bench {

// One headless 1080×1920 frame loop for the whole program, opened on first use; a machine
// without a headless renderer ends the program with the reason.
FrameLoop& HeadlessLoop();

// The same template with the named component types taken out at every level, so a copy of it
// binds none of the game's own behaviour.
std::shared_ptr<Template> WithoutComponents(const Template& source, std::initializer_list<std::string_view> types);

}  // namespace mirel::bench
