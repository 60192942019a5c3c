#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mirel::bake {

// Draws every wardrobe item on the model, as the game layers it, for reviewing the art at a
// glance: one section per category, each item labelled with its ID and shown with its cell icon.
class ContactSheet {
public:
    ContactSheet(std::filesystem::path tableDir, std::filesystem::path streamingAssets);
    // Writes the whole sheet to `output`; with `partsDir`, also one picture per category there.
    // Returns the pictures it could not find (drawn as gaps), so the caller can report them.
    std::vector<std::string> Write(const std::filesystem::path& output, const std::filesystem::path& partsDir) const;  // throws BakeError

private:
    std::filesystem::path tableDir_, assets_;
};

}  // namespace mirel::bake
