#pragma once
#include <stdexcept>
#include <string>

namespace mirel::bake {

// A problem in the content or the environment; the message names the file, key or picture.
class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mirel::bake
