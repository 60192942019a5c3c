#pragma once
#include "engine/core/Object.h"
#include "game/framework/SingleTon.h"

#include <functional>
#include <string>
#include <vector>

namespace mirel {

class Image;

// The dress panel's pictures that need not hold up its opening: the background, the icons of the
// menus and of the list on show, and the model's default pieces. Each is decoded on a later frame,
// a frame's budget at a time and in the order asked, and put on its image then.
class DressPictures : public SingleTon<DressPictures> {
public:
    static constexpr double kFrameBudgetSeconds = 0.006;

    // group: the picture group (bundle "thumb/<group>"), or empty for a picture in its own bundle
    // ("item/<name>"). then runs once the picture is on the image.
    void Request(Image* image, std::string group, std::string name, std::function<void(Image&)> then = {});
    // Forgets what was asked for this image (it is being reused for something else).
    void Cancel(const Image* image);
    // Decodes waiting pictures until the budget is spent, and always at least one.
    void Step(double budgetSeconds = kFrameBudgetSeconds);
    void Flush();
    void Clear() {
        waiting_.clear();
        next_ = 0;
    }
    bool empty() const { return waiting_.empty(); }

private:
    struct Waiting {
        Ref<Image> image;
        std::string group, name;
        std::function<void(Image&)> then;
    };
    void Show(Waiting& w);
    std::vector<Waiting> waiting_;
    size_t next_ = 0;
};

}  // namespace mirel
