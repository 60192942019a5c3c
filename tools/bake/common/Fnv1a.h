#pragma once
#include <cstdint>
#include <string_view>

namespace mirel::bake {

// A stable 64-bit hash: the bake cache compares it across runs and machines, so it must not be
// std::hash, which may change between library versions.
class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value_ ^= c;
            value_ *= 0x100000001b3ull;
        }
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace mirel::bake
