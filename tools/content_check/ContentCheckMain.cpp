// content_check: verifies the shipped tables, texts, pictures and templates of an asset folder.
// Prints one line per broken rule and exits 2 when there is any; 0 when all hold.
#include "tools/content_check/ContentChecker.h"

#include <cstring>
#include <exception>
#include <iostream>

namespace {

// Returns 64, the customary exit code for wrong usage, so a script can tell a mistyped call from
// the 2 that stands for broken content.
int Usage() {
    std::cerr << "usage: content_check --assets DIR (--manifest FILE | --skip-pictures) [--skip-templates]\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    mirel::content::CheckOptions options;
    const char* manifest = nullptr;
    bool skipPictures = false;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but comes last matches no branch below and ends in Usage.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--assets") == 0 && hasValue) options.assetDir = argv[++i];
        else if (std::strcmp(argv[i], "--manifest") == 0 && hasValue) manifest = argv[++i];
        else if (std::strcmp(argv[i], "--skip-pictures") == 0) skipPictures = true;
        else if (std::strcmp(argv[i], "--skip-templates") == 0) options.checkTemplates = false;
        else return Usage();
    }
    // Exactly one of --manifest and --skip-pictures must be given; with both or neither the two
    // sides are equal and the call is refused.
    if (options.assetDir.empty() || (manifest == nullptr) == !skipPictures) return Usage();

    try {
        // With --skip-pictures the catalog stays unset, which is what turns the checker's picture
        // rules off.
        if (manifest) options.pictures = mirel::content::PictureCatalog::FromManifest(manifest);
    } catch (const std::exception& error) {
        std::cerr << "content_check: " << error.what() << "\n";
        return 2;
    }
    // Broken rules go to standard output, while usage and manifest errors go to standard error.
    const auto issues = mirel::content::ContentChecker::Check(options);
    for (const auto& issue : issues) std::cout << issue.Describe() << "\n";
    if (!issues.empty()) {
        std::cout << "content_check: " << issues.size() << " problem(s) in " << options.assetDir.string() << "\n";
        return 2;
    }
    std::cout << "content_check: content is consistent"
              << (skipPictures ? " (pictures not checked)" : "")
              << (options.checkTemplates ? "" : " (templates not checked)") << "\n";
    return 0;
}
