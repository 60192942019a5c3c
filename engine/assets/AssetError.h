#pragma once
#include <stdexcept>
#include <string>

namespace mirel {

// Shipped content that cannot be used: the message names the file, the place in it and why.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirel
