#pragma once
#include <string_view>

namespace mirel {

// The system's share sheet for a picture. The desktop has none: the picture is opened with the
// desktop's handler instead, and the title and text are only logged.
class ShareSheet {
public:
    static void ShareImage(std::string_view path, std::string_view title, std::string_view text);
};

}  // namespace mirel
