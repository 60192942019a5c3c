#pragma once
#include <stdexcept>

namespace mirel {

// A table row that does not fit its record; the message names the key and the reason.
class JsonRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirel
