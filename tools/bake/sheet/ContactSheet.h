#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/sheet/BundleShelf.h"

namespace mirel::bake {

// Draws every wardrobe item on the model, layered as the game layers it, for reviewing the art at
// a glance: one section per category, each item labelled with its ID and shown with its cell icon.
class ContactSheet {
public:
    // Reads the category, item and Global tables (throws BakeError naming the file and line).
    ContactSheet(const std::filesystem::path& tableDir, std::filesystem::path streamingAssets);

    // Writes the whole sheet to `output`; with `partsDir`, also one picture per category there.
    // Returns the pictures it could not find (drawn as gaps), so the caller can report them.
    std::vector<std::string> Write(const std::filesystem::path& output, const std::filesystem::path& partsDir);

private:
    struct Category {
        int id = 0;
        std::string path;
        int noneId = 0;
        bool noneWorn = false;
        bool makeup = false;
    };
    struct Item {
        int id = 0, category = 0, layer = 0;
    };
    struct Piece {
        std::string name;
        int category = 0;
        bool faceSide = false;
    };
    struct View {
        double x, y, w, h;  // body-canvas region shown in a cell
    };

    static View ViewFor(int category);
    void Wear(std::map<int, Piece>& worn, int id) const;
    std::map<int, Piece> Outfit(const Item& item) const;
    void DrawModel(cairo_t* cr, const std::map<int, Piece>& worn, const View& view, double cellW, double cellH);
    cairo_surface_t* Section(const Category& category);

    BundleShelf shelf_;
    std::map<int, Category> categories_;
    std::vector<Item> items_;
    std::map<int, Item> byId_;
    std::map<std::string, std::string> global_;
    int bodyLayer_ = 0, faceLayer_ = 0;
    std::set<std::string> missing_;
};

}  // namespace mirel::bake
