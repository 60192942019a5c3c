/*
 * Turns the JSON manifest into checked PictureSpec values, or throws BakeError at the first
 * problem. Load takes the entries in order, reads fields through String and Source, and reports
 * through Fail, which names the file, picture and key. Source paths are resolved against the
 * manifest's own folder. A finished spec derives its bundle path, stored size and list of input
 * files from its fields.
 */
#include "tools/bake/art/ArtManifest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/bake/common/BakeError.h"
#include "tools/bake/common/FileIo.h"

namespace mirel::bake {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Asset names become file names inside the bundles and in the output folder.
bool IsSafeName(const std::string& name) {
    // "." and ".." consist of allowed characters, so they need a test of their own.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

[[noreturn]] void Fail(const std::string& where, const std::string& key, const std::string& reason) {
    throw BakeError(where + ": key \"" + key + "\": " + reason);
}

// A missing optional key gives an empty string, the same as one written as "". A required key may
// still be empty here; for names IsSafeName refuses that.
std::string String(const nlohmann::json& entry, const std::string& where, const std::string& key, bool required) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) Fail(where, key, "missing");
        return {};
    }
    if (!it->is_string()) Fail(where, key, "must be a string");
    return it->get<std::string>();
}

// A source path from the manifest: relative, inside the art folder, naming an existing file.
std::filesystem::path Source(const std::string& value, const std::string& where, const std::string& key,
                             const std::filesystem::path& root) {
    std::filesystem::path relative(value);
    // Any ".." in the text is refused, even inside a file name such as "a..b.svg".
    if (relative.is_absolute() || value.find("..") != std::string::npos)
        Fail(where, key, "\"" + value + "\" must be a path inside the art folder");
    std::filesystem::path full = root / relative;
    if (!std::filesystem::is_regular_file(full)) Fail(where, key, "no such file " + full.string());
    return full;
}

}  // namespace

std::string PictureSpec::BundlePath() const {
    // Group "Hair" gives "thumb/hair.bytes", shared by the whole group; an item named "Hat" has no
    // group and gives "item/hat.bytes" for itself.
    return group.empty() ? "item/" + Lower(name) + ".bytes" : "thumb/" + Lower(group) + ".bytes";
}

// 100 pixels at a scale of 0.25 are stored as 25. A width of 1 at that scale rounds to 0 and is
// raised to 1, so a picture never loses a side.
int PictureSpec::StoredWidth() const { return std::max(1, static_cast<int>(std::lround(width * drawnScale))); }
int PictureSpec::StoredHeight() const { return std::max(1, static_cast<int>(std::lround(height * drawnScale))); }

std::vector<std::filesystem::path> PictureSpec::Files() const {
    std::vector<std::filesystem::path> files;
    // An unset card is left out, since an empty path names no file. The order is card, the under
    // list as written, then the source.
    if (!card.empty()) files.push_back(card);
    files.insert(files.end(), under.begin(), under.end());
    files.push_back(source);
    return files;
}

ArtManifest ArtManifest::Load(const std::filesystem::path& manifestPath) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(ReadFile(manifestPath));
    } catch (const nlohmann::json::exception& e) {
        throw BakeError(manifestPath.string() + ": not valid JSON: " + e.what());
    }
    // The object test comes first so that the key lookups after it run on an object.
    if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_array())
        throw BakeError(manifestPath.string() + ": needs a \"pictures\" array");

    const std::filesystem::path root = manifestPath.parent_path();
    ArtManifest manifest;
    // Maps a bundle path and entry name to the index of the picture that claimed them.
    std::map<std::pair<std::string, std::string>, size_t> seen;
    const auto& list = doc["pictures"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        // Pictures are numbered from 0. The name is added when it is a string, so messages about a
        // bad name still have the number.
        std::string where = manifestPath.string() + ": picture " + std::to_string(i);
        if (!entry.is_object()) throw BakeError(where + ": must be an object");
        if (entry.contains("name") && entry["name"].is_string())
            where += " (\"" + entry["name"].get<std::string>() + "\")";

        PictureSpec picture;
        picture.name = String(entry, where, "name", true);
        if (!IsSafeName(picture.name)) Fail(where, "name", "only letters, digits, '_', '-' and '.' are allowed");
        picture.group = String(entry, where, "group", false);
        bool item = entry.value("item", false);
        // Equal values mean both or neither were given: item true with a group compares true to
        // true, and neither compares false to false.
        if (item == !picture.group.empty()) Fail(where, "group", "give exactly one of \"group\" or \"item\": true");
        if (!picture.group.empty() && !IsSafeName(picture.group))
            Fail(where, "group", "only letters, digits, '_', '-' and '.' are allowed");
        picture.source = Source(String(entry, where, "source", true), where, "source", root);

        auto size = entry.find("size");
        // The checks run left to right, so elements 0 and 1 are looked at once the array is known
        // to have two. A value such as 512.5 is refused, not rounded.
        if (size == entry.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
            !(*size)[1].is_number_integer())
            Fail(where, "size", "must be [width, height] in whole pixels");
        picture.width = (*size)[0].get<int>();
        picture.height = (*size)[1].get<int>();
        if (picture.width < 1 || picture.height < 1 || picture.width > 8192 || picture.height > 8192)
            Fail(where, "size", "each side must be 1 to 8192 pixels");

        if (auto under = entry.find("under"); under != entry.end()) {
            if (!under->is_array()) Fail(where, "under", "must be a list of SVG paths");
            for (const auto& path : *under) {
                if (!path.is_string()) Fail(where, "under", "must be a list of SVG paths");
                picture.under.push_back(Source(path.get<std::string>(), where, "under", root));
            }
        }
        std::string card = String(entry, where, "card", false);
        // An empty card counts as none and skips the file check, which would otherwise fail on the
        // folder itself.
        if (!card.empty()) picture.card = Source(card, where, "card", root);
        std::string fit = String(entry, where, "fit", false);
        if (!fit.empty() && fit != "content" && fit != "viewBox") Fail(where, "fit", "must be \"content\" or \"viewBox\"");
        // Leaving fit out has the same effect as "viewBox".
        picture.fitContent = fit == "content";
        if (auto pad = entry.find("pad"); pad != entry.end()) {
            // 0 is allowed and 0.5 is not; the type is tested first because get would throw on a
            // non-number.
            if (!pad->is_number() || pad->get<double>() < 0.0 || pad->get<double>() >= 0.5)
                Fail(where, "pad", "must be a number from 0 to below 0.5");
            picture.pad = pad->get<double>();
        }
        if (auto scale = entry.find("drawnScale"); scale != entry.end()) {
            // The limits are the other way round from pad: 0 is refused and 1, full size, is
            // allowed.
            if (!scale->is_number() || scale->get<double>() <= 0.0 || scale->get<double>() > 1.0)
                Fail(where, "drawnScale", "must be a number above 0 and at most 1");
            picture.drawnScale = scale->get<double>();
        }
        // Written out from the parsed entry, so spacing and key order in the manifest do not
        // change this text.
        picture.json = entry.dump();

        // A wardrobe picture owns its whole bundle file, so two names that differ only in case collide.
        auto key = std::make_pair(picture.BundlePath(), picture.group.empty() ? std::string() : picture.EntryName());
        // emplace keeps the earlier claim, so the message can name the first picture. Items "Hat"
        // and "hat" collide on "item/hat.bytes"; pictures in a group collide when their entry
        // names match too.
        if (auto [it, fresh] = seen.emplace(key, i); !fresh)
            Fail(where, "name", key.first + " already receives \"" + picture.EntryName() + "\" from picture " +
                                  std::to_string(it->second));
        manifest.pictures_.push_back(std::move(picture));
    }
    return manifest;
}

}  // namespace mirel::bake
