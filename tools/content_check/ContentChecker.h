#pragma once

#include "tools/content_check/ContentIssue.h"
#include "tools/content_check/PictureCatalog.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace mirel::content {

struct CheckOptions {
    std::filesystem::path assetDir;            // holds Table/ (and Corvel/Prefabs/ for templates)
    std::optional<PictureCatalog> pictures;    // no catalog: picture names are not checked
    bool checkTemplates = true;                // the comment effect templates and the pictures templates name
};

// Loads the thirteen game tables and the text tables from an asset folder and checks every rule
// the game relies on: formats and field types, keys, cross-table references, the wardrobe and
// theme rules, the tutorial's fixed cells, the trophy road, texts, pictures and templates.
class ContentChecker {
public:
    static std::vector<ContentIssue> Check(const CheckOptions& options);
};

}  // namespace mirel::content
