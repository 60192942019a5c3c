/*
 * Draws a contact sheet with one section per category and one cell per item, showing the item worn
 * on the model with its icon in the corner. The constructor loads the tables and default outfits;
 * Write then has Section lay out each category, Outfit decide which pieces are worn, and DrawModel
 * paint them. Pictures come from the shelf, which keeps them for reuse between cells. Names that
 * cannot be found gather in missing_ during drawing, and Write returns them at the end.
 */
#include "tools/bake/sheet/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bake/common/BakeError.h"
#include "tools/bake/sheet/BundleShelf.h"
#include "tools/bake/sheet/TableFile.h"

namespace mirel::bake {
namespace {

// Where the model template puts its layers, in body-canvas pixels (y down): dress-side pieces are
// centred on the model's origin, makeup-side pieces on the face position at a quarter of their size.
constexpr double kOriginX = 400, kOriginY = 750;
// The face position works out at (347.6, 237.4) on the body canvas.
constexpr double kFaceX = kOriginX - 52.4, kFaceY = kOriginY - 512.6, kFaceScale = 0.25;

constexpr int kColumns = 16;
constexpr double kCellWidth = 186, kGap = 10, kLabel = 26, kHeader = 40, kMargin = 20, kIcon = 56;

// Each row is x, y, width and height in body-canvas pixels, and ViewFor picks it by index, so the
// order matters. The second row starts at (217.6, 97.4).
constexpr double kViews[][4] = {
    {70, 40, 560, 1420},                        // full body
    {kFaceX - 130, kFaceY - 140, 260, 340},     // head and shoulders
    {kFaceX - 120, 1150, 240, 320},             // feet
    {kFaceX - 64, kFaceY - 52, 128, 128},       // face
};

// Item IDs joined with '#'; a part that is not a number names no item and is skipped.
std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '#');) {
        try {
            ids.push_back(std::stoi(part));
        } catch (const std::logic_error&) {
        }
    }
    return ids;
}

// Reads a required integer; a missing key and a value of another type, such as a quoted number,
// raise the same error.
int Int(const nlohmann::json& row, const char* key, const std::string& where) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) throw BakeError(where + ": key \"" + key + "\" missing");
    return it->get<int>();
}

}  // namespace

ContactSheet::ContactSheet(const std::filesystem::path& tables, std::filesystem::path streamingAssets)
    : shelf_(std::move(streamingAssets)) {
    for (const char* file : {"dressup.txt", "makeup.txt"}) {
        const auto path = tables / file;
        for (const auto& row : TableFile::Read(path)) {
            Category c;
            c.id = Int(row, "ID", path.string());
            c.path = row.value("path", "");
            c.noneId = Int(row, "DeleteID", path.string());
            c.noneWorn = row.value("wearOrnot", false);
            // The table a category comes from decides how its pieces are placed: makeup goes to
            // the face position at reduced scale.
            c.makeup = std::string(file) == "makeup.txt";
            categories_[c.id] = c;
        }
    }
    for (const char* file : {"AllDressup.txt", "FaceDressup.txt"}) {
        const auto path = tables / file;
        for (const auto& row : TableFile::Read(path)) {
            Item item{Int(row, "ID", path.string()), Int(row, "BigEquipTypeID", path.string()),
                      Int(row, "layerIndex01", path.string())};
            // items_ keeps every row in table order for the cells, while byId_ serves the lookups
            // in Wear and keeps the last row when an ID repeats.
            items_.push_back(item);
            byId_[item.id] = item;
        }
    }
    const auto globalPath = tables / "Global.txt";
    for (const auto& row : TableFile::Read(globalPath)) global_[row.value("stringID", "")] = row.value("paraml", "");
    // Checking the keys here lets Outfit read its origin lists with at() without failing halfway
    // through a sheet.
    for (const char* key : {"body", "face", "origin_other", "origin_dressup", "origin_upper_lower"})
        if (!global_.count(key)) throw BakeError(globalPath.string() + ": no setting \"" + key + "\"");
    try {
        bodyLayer_ = std::stoi(global_.at("body"));
        faceLayer_ = std::stoi(global_.at("face"));
    } catch (const std::logic_error&) {
        throw BakeError(globalPath.string() + ": settings \"body\" and \"face\" must be layer numbers");
    }
}

// Maps a category to the part of the body worth showing; a category not listed falls back to the
// face view.
ContactSheet::View ContactSheet::ViewFor(int category) {
    int v = 3;  // makeup: the face
    switch (category) {
        case 4: v = 2; break;
        case 6: case 7: case 8: case 9: case 11: v = 1; break;
        case 1: case 2: case 3: case 5: case 10: v = 0; break;
        default: break;
    }
    return {kViews[v][0], kViews[v][1], kViews[v][2], kViews[v][3]};
}

// Puts an item on the model, replacing whatever its category already wears. IDs without a table
// row are ignored, but a known item's category must exist in categories_, because at() throws
// otherwise.
void ContactSheet::Wear(std::map<int, Piece>& worn, int id) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    const Item& item = it->second;
    const Category& c = categories_.at(item.category);
    // Pieces are removed by category rather than by layer, since two items of one category may sit
    // on different layers. erase returns the next valid iterator.
    for (auto w = worn.begin(); w != worn.end();)
        w = w->second.category == item.category ? worn.erase(w) : std::next(w);
    // The category's "none" item only takes the old piece off, unless noneWorn says that it has a
    // picture of its own to draw.
    if (id == c.noneId && !c.noneWorn) return;
    // A layer holds one piece, so an item from another category on the same layer is replaced.
    worn[item.layer] = Piece{std::to_string(id), item.category, c.makeup};
}

// Dresses the model from the base up: body and face, the common defaults, the defaults for the
// item's category, and the item last so that it wins over a default of its own category or layer.
std::map<int, ContactSheet::Piece> ContactSheet::Outfit(const Item& item) const {
    std::map<int, Piece> worn;
    // Category 0 marks the base pictures; as long as no item uses that category, Wear does not
    // remove them by category.
    worn[bodyLayer_] = Piece{"body", 0, false};
    worn[faceLayer_] = Piece{"face", 0, true};
    for (int id : SplitIds(global_.at("origin_other"))) Wear(worn, id);
    std::vector<int> body;
    // Categories 2 and 3 start from the upper and lower set, so the half not being shown is still
    // dressed. Category 1 gets neither set, and the others start from the default dress-up list.
    if (item.category == 2 || item.category == 3) body = SplitIds(global_.at("origin_upper_lower"));
    else if (item.category != 1) body = SplitIds(global_.at("origin_dressup"));
    for (int id : body) Wear(worn, id);
    Wear(worn, item.id);
    return worn;
}

void ContactSheet::DrawModel(cairo_t* cr, const std::map<int, Piece>& worn, const View& view, double cellW,
                             double cellH) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    const double scale = std::min(cellW / view.w, cellH / view.h);
    cairo_scale(cr, scale, scale);
    // Because the scale is already set, this shift is in canvas units and brings the view's
    // top-left corner to the corner of the cell.
    cairo_translate(cr, -view.x, -view.y);
    // The map is ordered by layer number, so higher layers are painted over lower ones.
    for (const auto& [layer, piece] : worn) {
        cairo_surface_t* picture = shelf_.Item(piece.name);
        if (!picture) {
            // A missing piece is noted and skipped, and the rest of the outfit is still drawn.
            missing_.insert(piece.name);
            continue;
        }
        const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        cairo_save(cr);
        if (piece.faceSide) {
            cairo_translate(cr, kFaceX, kFaceY);
            cairo_scale(cr, kFaceScale, kFaceScale);
        } else {
            cairo_translate(cr, kOriginX, kOriginY);
        }
        // The offset of half the size centres the picture on the point just translated to. Width
        // and height are layout sizes, because the shelf has already enlarged pictures stored
        // smaller.
        cairo_set_source_surface(cr, picture, -w / 2, -h / 2);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

cairo_surface_t* ContactSheet::Section(const Category& category) {
    std::vector<Item> members;
    for (const auto& item : items_)
        if (item.category == category.id) members.push_back(item);
    const View view = ViewFor(category.id);
    // Cells share one width and take their height from the view's proportions: the full-body view
    // gives 186 × 1420 / 560, about 472 pixels.
    const double cellH = kCellWidth * view.h / view.w;
    // Rounds up to whole rows: 17 items need (17 + 15) / 16 = 2. An empty category still gets one
    // row below its title.
    const int rows = std::max<int>(1, static_cast<int>((members.size() + kColumns - 1) / kColumns));
    // The width does not depend on the item count: 40 + 16 × 186 + 15 × 10 = 3166 pixels, so the
    // sections line up when stacked.
    const double width = kMargin * 2 + kColumns * kCellWidth + (kColumns - 1) * kGap;
    const double height = kHeader + rows * (cellH + kLabel + kGap);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                          static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.96, 0.945, 0.965);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 0.29, 0.19, 0.28);
    cairo_move_to(cr, kMargin, 28);
    const std::string title = category.path + "  (category " + std::to_string(category.id) + ", " +
                              std::to_string(members.size()) + " items)";
    cairo_show_text(cr, title.c_str());

    for (size_t i = 0; i < members.size(); ++i) {
        // Cells fill row by row: index 17 is column 1 of row 1, so its x is 20 + 196 = 216.
        const double x = kMargin + static_cast<double>(i % kColumns) * (kCellWidth + kGap);
        const double y = kHeader + static_cast<double>(i / kColumns) * (cellH + kLabel + kGap);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rectangle(cr, 0, 0, kCellWidth, cellH);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The path is preserved so that the same rectangle can be outlined after the fill.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.85, 0.8, 0.88);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        DrawModel(cr, Outfit(members[i]), view, kCellWidth, cellH);
        const std::string id = std::to_string(members[i].id);
        if (cairo_surface_t* icon = shelf_.Group(category.path, id)) {
            const double iw = cairo_image_surface_get_width(icon);
            cairo_save(cr);
            cairo_translate(cr, 4, 4);
            // Both axes use the width ratio, which keeps the proportions: an icon 112 pixels wide
            // is drawn at half size.
            cairo_scale(cr, kIcon / iw, kIcon / iw);
            cairo_set_source_surface(cr, icon, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            missing_.insert(category.path + "/" + id);
        }
        cairo_set_font_size(cr, 18);
        cairo_set_source_rgb(cr, 0.29, 0.19, 0.28);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, id.c_str(), &ext);
        cairo_move_to(cr, (kCellWidth - ext.width) / 2, cellH + 20);
        cairo_show_text(cr, id.c_str());
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return surface;
}

std::vector<std::string> ContactSheet::Write(const std::filesystem::path& output,
                                             const std::filesystem::path& partsDir) {
    std::vector<std::pair<std::string, cairo_surface_t*>> sections;
    // All sections are drawn before the sheet is created, because its height is the sum of theirs.
    // This also completes missing_.
    for (const auto& [id, category] : categories_) sections.emplace_back(category.path, Section(category));
    int width = 0, height = 0;
    for (const auto& [name, s] : sections) {
        width = std::max(width, cairo_image_surface_get_width(s));
        height += cairo_image_surface_get_height(s);
    }
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(whole);
    double y = 0;
    for (const auto& [name, s] : sections) {
        cairo_set_source_surface(cr, s, 0, y);
        cairo_paint(cr);
        y += cairo_image_surface_get_height(s);
        // An empty partsDir means that no separate picture is wanted for each section.
        if (!partsDir.empty()) {
            std::filesystem::create_directories(partsDir);
            cairo_surface_write_to_png(s, (partsDir / (name + ".png")).c_str());
        }
        cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(output.parent_path());
    const auto status = cairo_surface_write_to_png(whole, output.c_str());
    // The surface is released before the status is checked, so the throw below does not leak it.
    cairo_surface_destroy(whole);
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError(output.string() + ": cannot write the contact sheet");
    return {missing_.begin(), missing_.end()};
}

}  // namespace mirel::bake
