// mirel_contact_sheet: every wardrobe item worn on the model, labelled, in one picture.
//   mirel_contact_sheet <table dir> <StreamingAssets dir> <out.png> [parts dir]
#include <cstdio>

#include "tools/bake/sheet/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <table dir> <StreamingAssets dir> <out.png> [parts dir]\n", argv[0]);
        return 2;
    }
    try {
        const auto missing = mirel::bake::ContactSheet(argv[1], argv[2]).Write(argv[3], argc == 5 ? argv[4] : "");
        if (!missing.empty()) {
            // The content checker owns the verdict on missing pictures; the sheet only shows the gaps.
            std::fprintf(stderr, "contact sheet: %zu pictures missing:", missing.size());
            for (size_t i = 0; i < missing.size() && i < 20; ++i) std::fprintf(stderr, " %s", missing[i].c_str());
            std::fprintf(stderr, "%s\n", missing.size() > 20 ? " ..." : "");
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact sheet failed: %s\n", e.what());
        return 1;
    }
}
