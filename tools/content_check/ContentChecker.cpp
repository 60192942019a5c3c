/*
 * Checks the game's data tables against each other, the text tables, the art manifest and the JSON
 * templates, and gathers broken rules in one list instead of stopping at the first. Check builds a
 * Run and calls Go, which loads the tables and then works through the rules in a fixed order. That
 * order matters, because loading collects the unlocked items, and the global settings supply the
 * bare face and body layers that the item rules compare with. Lookups return null or an empty
 * optional for what is absent, so a rule can report a bad reference and carry on.
 */
#include "tools/content_check/ContentChecker.h"

#include "tools/content_check/ContentTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace mirel::content {
namespace {

using Row = ContentTable::Row;
using F = FieldKind;

// In an item's appearScene this value stands for every theme, so it may not be the ID of a real
// one.
constexpr int kAllThemes = 999;
// Upper limit for trophy values and the point where the road has to end. Several messages below
// spell out 432, so a new value has to be carried into them too.
constexpr int kTrophyEnd = 432;
constexpr int kTutorialTheme = 103;
constexpr int kDressCategory = 1;
constexpr int kHairCategory = 11;
constexpr int kLipCategory = 12;
constexpr int kLanguageRows = 43;  // device language codes 0..42, each in row code + 1
constexpr const char* kComingSoonCity = "Rome";
constexpr const char* kEnglishTable = "language_English";

// Values of unlockPartType on the trophy road. CheckRoad compares kinds by range, from kDressItem
// to kGameModel, so those six must stay consecutive.
enum RewardKind { kDressItem = 1, kMakeItem = 2, kBigType = 3, kHeadItem = 4, kCity = 5, kGameModel = 6,
                  kNoReward = 10, kRateReward = 20 };

// Text IDs the screens show by constant (the rating gift's title has no ID and shows text 0).
const std::vector<int> kScreenTexts = {0,     10001, 10002, 10004, 10005, 10006, 10007, 10008, 10018, 10021,
                                       10022, 10023, 10024, 10027, 10036, 10037, 10038, 10039, 10042, 10043,
                                       10048, 10049, 10051, 10054, 10055, 10056, 10058, 10061, 10062, 10063,
                                       10064, 10065, 10066, 10067, 10068, 10131,
                                       10134, 10205, 10206, 10207, 10208, 10239, 10240, 10243, 10245, 10246, 10248, 10249};
const std::vector<std::string> kLanguageValueTables = {"language_Chinese", "language_ChineseTraditional",
                                                       kEnglishTable};
// Indexed by category number; the empty first entry makes index 1 the Dress category. The list
// serves messages only, while rules take categories from the tables.
const std::vector<std::string> kCategoryNames = {"",         "Dress",    "UpCoat",  "DownWaist", "Shoes",
                                                 "Bag",      "Acc",      "NeckLace", "Earrings", "Glasses",
                                                 "Tattoo",   "Hair",     "Lip",     "Eyes",      "Face",
                                                 "EyeLash",  "EyeShadow", "EyeBrow"};

// A schema names the table, its key column, and the columns to read with their kinds. Load adds
// ".txt" to the name to get the file.
TableSchema TextSchema(const std::string& name) { return {name, "ID", {{"ID", F::Int}, {"text", F::String}}}; }
TableSchema CategorySchema(const std::string& name) {
    return {name, "ID", {{"ID", F::Int}, {"path", F::String}, {"DeleteID", F::Int}, {"typeID", F::Int},
                         {"wearOrnot", F::Bool}, {"unlockTropies", F::Int}, {"language", F::Int}, {"Score", F::Float}}};
}
// Both item tables share this layout, which is what lets CheckItems run unchanged over the dress
// side and the makeup side.
TableSchema ItemSchema(const std::string& name) {
    return {name, "ID", {{"ID", F::Int}, {"BigEquipTypeID", F::Int}, {"layerIndex01", F::Int},
                         {"appearScene", F::IntList}, {"needTrophyorNot", F::Bool}}};
}

// Accepts a text only when the whole of it is one integer in range: "12" gives 12, while "12x", "
// 12", "+12", an empty text and a number too large for int give no value.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty parts, so the result has at least one entry: "1000#1001" gives two parts, "1000#"
// gives "1000" and an empty one, and an empty text gives a single empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The range test guards the index into the names, because callers pass numbers straight from the
// tables: 12 gives "12 (Lip)" and 40 gives just "40".
std::string CategoryName(int category) {
    const bool known = category >= 1 && category < static_cast<int>(kCategoryNames.size());
    return std::to_string(category) + (known ? " (" + kCategoryNames[category] + ")" : "");
}

// Holds the state of one check. It keeps a reference to the caller's options, which must therefore
// outlive it, and Go moves the collected issues out, so a Run serves for one call.
class Run {
public:
    explicit Run(const CheckOptions& options) : options_(options) {}

    std::vector<ContentIssue> Go() {
        // Must come first, since the rules below read the loaded tables and the unlock sets filled
        // here.
        LoadTables();
        CheckLanguages();
        // Has to run before CheckItems, which compares item layers with the face and body layers
        // read here.
        CheckGlobal();
        CheckAvatars();
        CheckCategories(dressCats_, dressItems_, 1, 10);
        CheckCategories(makeCats_, makeItems_, 11, 17);
        CheckAllCategoriesPresent();
        // The two item passes share the layer maps, so a makeup category that takes a layer of a
        // dress category is found in the second pass.
        CheckItems(dressItems_, dressCats_, dressUnlocks_);
        CheckItems(makeItems_, makeCats_, makeUnlocks_);
        CheckThemes();
        CheckTutorialTheme();
        // Names are keyed from 0 and outcomes from 1, so the first key and the least number of
        // rows are passed in.
        CheckKeysRun(names_, 0, 1, "the opponent's name is drawn as a key from 0 to n-1");
        CheckKeysRun(outcomes_, 1, 2, "contests after the last row draw a row from 1 to N-1");
        CheckNames();
        CheckOutfits();
        CheckRoad();
        CheckComments();
        CheckTemplatePictures();
        return std::move(issues_);
    }

private:
    // ---- reporting

    void Issue(const ContentTable& table, const Row* row, const std::string& field, const std::string& reason) {
        issues_.push_back({table.FileName(), row ? row->line : 0, row ? row->key : "", field, reason});
    }

    void Picture(const ContentTable& table, const Row& row, const std::string& field, const std::string& group,
                 const std::string& name) {
        // Without a catalog picture rules are off, so callers can ask for a picture without
        // testing for one themselves.
        if (!options_.pictures) return;
        // An empty name gets its own message, because a failed lookup of "" would not tell the
        // reader that the cell is blank.
        if (name.empty()) {
            Issue(table, &row, field, "names no picture (empty)");
        } else if (!options_.pictures->Has(group, name)) {
            const std::string where = group == PictureCatalog::kByName ? "among the pictures looked up by name"
                                                                       : "in the picture group \"" + group + "\"";
            Issue(table, &row, field, "picture \"" + name + "\" is not " + where + " of the art manifest");
        }
    }

    void Text(const ContentTable& table, const Row& row, const std::string& field, int id) {
        // Looks in each loaded language, so an ID absent from three of them gives three issues.
        // Language tables that do not exist are passed over; otherwise one absent file would give
        // an issue for each reference to a text.
        for (const auto& [name, texts] : texts_)
            if (texts.Exists() && !texts.Find(id))
                Issue(table, &row, field, "text " + std::to_string(id) + " is missing from " + texts.FileName());
    }

    // ---- loading

    ContentTable Load(const TableSchema& schema) {
        // Hands the issue list to the loader, so problems found while reading land in the same
        // report. A table comes back in any case, which is why later rules ask Exists() before
        // they report rows as missing.
        return ContentTable::Load(options_.assetDir / "Table" / (schema.name + ".txt"), schema, issues_);
    }

    void LoadTables() {
        // The language list has to be loaded before the text tables, because its rows say which of
        // those there are.
        languages_ = Load({"default_language", "ID", {{"ID", F::Int}, {"jsonName", F::String}}});
        avatars_ = Load({"avatar", "ID", {{"ID", F::Int}, {"unlock", F::Int}, {"hair", F::Int}}});
        global_ = Load({"Global", "stringID", {{"stringID", F::String}, {"paraml", F::String}}});
        themes_ = Load({"Country", "ID", {{"ID", F::Int}, {"SceneID", F::String}, {"cityID", F::Int},
                                          {"cityName", F::Int}, {"unlock", F::Int}, {"topicName", F::Int},
                                          {"type", F::IntList}}});
        names_ = Load({"name", "ID", {{"ID", F::Int}, {"Name", F::String}}});
        dressCats_ = Load(CategorySchema("dressup"));
        makeCats_ = Load(CategorySchema("makeup"));
        dressItems_ = Load(ItemSchema("AllDressup"));
        makeItems_ = Load(ItemSchema("FaceDressup"));
        outcomes_ = Load({"Win_lose_count", "ID", {{"ID", F::Int}, {"result", F::Bool}}});
        outfits_ = Load({"NPC_dress", "ID", {{"ID", F::Int}, {"Scene", F::Int}, {"part", F::IntList},
                                             {"wheterBestOrNot", F::Bool}}});
        road_ = Load({"TrophyRoadUnlock", "ID",
                      {{"ID", F::Int}, {"trophyRoadPoint", F::Int}, {"unlockPartType", F::Int},
                       {"ChengJiuTu", F::String}, {"ZhuXianTu", F::String}, {"ZhuXianLunZhuanTu", F::String},
                       {"unlockPartSpecific", F::IntList}, {"betweenPoint", F::Int}, {"towarUpOrNot", F::Bool},
                       {"ChengJiuDYY", F::Int}, {"ZhuXianDYY", F::Int}}});
        comments_ = Load({"Comment", "ID", {{"ID", F::Int}, {"textID", F::Int}, {"text", F::String}, {"emoji", F::IntList},
                                            {"emoji_effect", F::Int}, {"great_times", F::Int}}});

        // The text tables: every one the language list names, and the three the developer switch loads.
        std::set<std::string> textNames(kLanguageValueTables.begin(), kLanguageValueTables.end());
        for (const auto& row : languages_.Rows()) {
            const std::string name = row.Str("jsonName");
            // The name becomes part of a file path below, so separators and ".." are refused; they
            // could lead out of Table/. A refused name is reported and not loaded.
            if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
                Issue(languages_, &row, "jsonName", "must be a plain resource name under Table/");
            else
                textNames.insert(name);
        }
        // The names come from a set, so a text table that several languages share is loaded and
        // checked once.
        for (const auto& name : textNames) texts_.emplace(name, Load(TextSchema(name)));

        // Collects the items that road rows hand out, one set for each side. CheckItems uses them
        // to find trophy-gated items that nothing unlocks.
        for (const auto& row : road_.Rows()) {
            const int kind = row.Int("unlockPartType");
            for (int id : row.Ints("unlockPartSpecific")) {
                if (kind == kDressItem) dressUnlocks_.insert(id);
                if (kind == kMakeItem) makeUnlocks_.insert(id);
            }
        }
        // The rating gift unlocks dress items too. Parts that are not numbers are passed over
        // without a word here, since CheckGlobal reads the same setting and reports them.
        if (const Row* gift = global_.Find(std::string("rating_reward")))
            for (const auto& part : Split(gift->Str("paraml"), '#'))
                if (const auto id = ParseInt(part)) dressUnlocks_.insert(*id);
    }

    // ---- lookups

    const Row* Category(int category) const {
        // Looks on the dress side first and then on the makeup side, so callers can use one number
        // space, 1 to 17, without knowing which table holds a category.
        if (const Row* row = dressCats_.Find(category)) return row;
        return makeCats_.Find(category);
    }
    // A category without a row on the dress side falls through to the makeup items, even when it
    // is unknown there as well, so callers test the category itself first where that matters.
    const ContentTable& ItemsOf(int category) const { return dressCats_.Find(category) ? dressItems_ : makeItems_; }
    const Row* Item(int id) const {
        if (const Row* row = dressItems_.Find(id)) return row;
        return makeItems_.Find(id);
    }
    static bool OfferedIn(const Row& item, int theme) {
        const auto scenes = item.Ints("appearScene");
        return Contains(scenes, theme) || Contains(scenes, kAllThemes);
    }
    // An item counts as the none item when the row of its own category names it in DeleteID. An
    // item whose category has no row is not one.
    bool IsNoneItem(const Row& item) const {
        const Row* category = Category(item.Int("BigEquipTypeID"));
        return category && category->Int("DeleteID") == item.Int("ID");
    }
    // The items of one category the theme offers, in table order: the theme's item list.
    std::vector<const Row*> ThemeList(int theme, int category) const {
        // Whether the theme offers the category is not tested here; Offers does that. The order
        // matters, because the tutorial rules pick cells by position. The pointers lead into the
        // loaded table and hold as long as its rows stay in place.
        std::vector<const Row*> list;
        for (const auto& item : ItemsOf(category).Rows())
            if (item.Int("BigEquipTypeID") == category && OfferedIn(item, theme)) list.push_back(&item);
        return list;
    }
    // Categories the theme offers on one side, in the order of that side's category table.
    std::vector<int> SideCategories(const Row& theme, const ContentTable& cats) const {
        // The category table sets the order and the theme's own list does not: a theme with [12,
        // 11] gives 11, 12 when the table has 11 first. A category is taken once even if it is
        // listed twice.
        const auto offered = theme.Ints("type");
        std::vector<int> result;
        for (const auto& cat : cats.Rows())
            if (Contains(offered, cat.Int("ID")) && !Contains(result, cat.Int("ID"))) result.push_back(cat.Int("ID"));
        return result;
    }
    // Being listed is not enough: a category without a row in either category table counts as not
    // offered.
    bool Offers(const Row& theme, int category) const { return Contains(theme.Ints("type"), category) && Category(category); }
    std::optional<int> CountryUnlock(int country) const {
        // The first theme of a country speaks for all of its themes. CheckThemes reports those
        // that state another value.
        for (const auto& theme : themes_.Rows())
            if (theme.Int("cityID") == country) return theme.Int("unlock");
        return std::nullopt;
    }

    // ---- Global settings

    const Row* Setting(const char* name) {
        // A missing setting is reported against the whole table, and only if that table exists, so
        // an absent Global.txt does not add an issue for each setting.
        const Row* row = global_.Find(std::string(name));
        if (!row && global_.Exists()) Issue(global_, nullptr, "", "the setting \"" + std::string(name) + "\" is missing");
        return row;
    }
    // Gives no value both for a missing setting and for one that is not an integer. Either is
    // reported on the way, so callers simply skip their own rule.
    std::optional<int> SettingInt(const char* name) {
        const Row* row = Setting(name);
        if (!row) return std::nullopt;
        const auto value = ParseInt(row->Str("paraml"));
        if (!value) Issue(global_, row, "paraml", "must be an integer");
        return value;
    }
    std::vector<int> SettingIds(const char* name) {
        const Row* row = Setting(name);
        std::vector<int> ids;
        if (!row) return ids;
        // A part that is no number is reported and the others are kept, so one typing error does
        // not stop the remaining IDs from being checked.
        for (const auto& part : Split(row->Str("paraml"), '#')) {
            if (const auto id = ParseInt(part)) ids.push_back(*id);
            else Issue(global_, row, "paraml", "\"" + part + "\" is not an item ID (IDs are joined with \"#\")");
        }
        return ids;
    }

    void CheckGlobal() {
        if (const auto profile = SettingInt("profile")) {
            const Row* avatar = avatars_.Find(*profile);
            if (!avatar) Issue(global_, global_.Find(std::string("profile")), "paraml", "avatar " + std::to_string(*profile) + " is not in avatar.txt");
            else if (avatar->Int("unlock") != 0)
                Issue(global_, global_.Find(std::string("profile")), "paraml", "the default avatar must need no trophies");
        }
        if (const Row* name = Setting("playerName"); name && name->Str("paraml").empty())
            Issue(global_, name, "paraml", "the player's name is empty");
        for (const char* points : {"winPoint", "losePoint"})
            if (const auto value = SettingInt(points); value && (*value < 0 || *value > kTrophyEnd))
                Issue(global_, global_.Find(std::string(points)), "paraml", "trophies per contest must be 0 to 432");
        // Kept in members for CheckItems. When a setting is unusable its optional stays empty and
        // the comparison with that layer falls away.
        face_ = SettingInt("face");
        body_ = SettingInt("body");
        if (face_ && body_ && *face_ == *body_)
            Issue(global_, global_.Find(std::string("body")), "paraml", "the bare face and body need different layers");

        const Row* other = Setting("origin_other");
        // Holds the categories already taken by a default head piece, so a failed insert means a
        // second piece of the same category. The insert is the last test of the chain, so a piece
        // that is unknown or not offered everywhere does not take up a category.
        std::set<int> headCategories;
        for (int id : SettingIds("origin_other")) {
            const Row* item = makeItems_.Find(id);
            if (!item) {
                Issue(global_, other, "paraml", "default head piece " + std::to_string(id) + " is not in FaceDressup.txt");
            } else if (!Contains(item->Ints("appearScene"), kAllThemes)) {
                Issue(global_, other, "paraml", "default head piece " + std::to_string(id) + " must be offered in every theme (999)");
            } else if (!headCategories.insert(item->Int("BigEquipTypeID")).second) {
                Issue(global_, other, "paraml", "two default head pieces of category " + CategoryName(item->Int("BigEquipTypeID")));
            }
        }
        // The preview stays closed while a default body piece is worn, so each must be replaceable.
        CheckBodyDefaults("origin_dressup", true);
        CheckBodyDefaults("origin_upper_lower", false);

        const Row* gift = Setting("rating_reward");
        for (int id : SettingIds("rating_reward"))
            if (!dressItems_.Find(id))
                Issue(global_, gift, "paraml", "gift item " + std::to_string(id) + " is not in AllDressup.txt");
        // Opened in the system browser from the age gate: a web page, nothing the opener could
        // take for a file, a program or an option.
        if (const Row* policy = Setting("privacyPolicy")) {
            // rfind with position 0 tests the beginning of the text only. The prefix is 8
            // characters long, so a size above 8 asks for something behind it. Comparing as
            // unsigned char keeps bytes from 0x80 up from turning negative and passing for control
            // characters.
            const std::string address = policy->Str("paraml");
            const bool web = address.rfind("https://", 0) == 0 && address.size() > 8 &&
                             std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
            if (!web) Issue(global_, policy, "paraml", "the privacy policy page must be an https:// address without spaces");
        }
        if (const Row* backgrounds = Setting("pkbg"))
            for (const auto& name : Split(backgrounds->Str("paraml"), '#'))
                Picture(global_, *backgrounds, "paraml", PictureCatalog::kByName, name);
    }

    void CheckBodyDefaults(const char* setting, bool dressThemes) {
        const Row* row = Setting(setting);
        for (int id : SettingIds(setting)) {
            const Row* item = dressItems_.Find(id);
            if (!item) {
                Issue(global_, row, "paraml", "default body piece " + std::to_string(id) + " is not in AllDressup.txt");
                continue;
            }
            const int category = item->Int("BigEquipTypeID");
            for (const auto& theme : themes_.Rows()) {
                // Picks the themes this setting is judged by: with dressThemes true those that
                // offer the Dress category, otherwise those that do not. The two calls together
                // cover every theme once.
                if (Offers(theme, kDressCategory) != dressThemes) continue;
                // A list of two is the least that leaves another cell to choose besides the
                // default piece. An issue is added for each theme that fails, so one piece can be
                // reported several times.
                if (!Offers(theme, category) || ThemeList(theme.Int("ID"), category).size() < 2)
                    Issue(global_, row, "paraml",
                          "theme " + std::to_string(theme.Int("ID")) + " gives no way to replace default body piece " +
                              std::to_string(id) + ", so its look can never be previewed");
            }
        }
    }

    // ---- languages and texts

    void CheckLanguages() {
        // The table's existence is part of the loop condition, so an absent file does not produce
        // 43 missing rows.
        for (int id = 1; id <= kLanguageRows && languages_.Exists(); ++id)
            if (!languages_.Find(id))
                Issue(languages_, nullptr, "", "row " + std::to_string(id) + " (device language code " +
                                                   std::to_string(id - 1) + ") is missing");
        for (const auto& row : languages_.Rows())
            if (row.Int("ID") < 1 || row.Int("ID") > kLanguageRows)
                Issue(languages_, &row, "ID", "rows run from 1 to 43 (device language code + 1)");
        // Keys are row numbers, one above the device code: row 11 belongs to code 10, row 41 to
        // code 40.
        const std::map<int, std::string> fixed = {{11, kEnglishTable}, {41, "language_Chinese"},
                                                  {42, "language_ChineseTraditional"}};
        for (const auto& [id, table] : fixed)
            if (const Row* row = languages_.Find(id); row && row->Str("jsonName") != table)
                Issue(languages_, row, "jsonName", "row " + std::to_string(id) + " must name " + table);

        // Gathers the IDs of all languages before any of them is judged, so a gap is found
        // whichever table holds the text. With 1 and 2 in one table and 2 and 3 in another, the
        // first lacks 3 and the second lacks 1.
        std::set<int> allIds;
        for (const auto& [name, texts] : texts_)
            for (const auto& row : texts.Rows()) allIds.insert(row.Int("ID"));
        for (const auto& [name, texts] : texts_) {
            if (!texts.Exists()) continue;
            for (int id : kScreenTexts)
                if (!texts.Find(id)) Issue(texts, nullptr, "", "text " + std::to_string(id) + " is missing (a screen shows it)");
            // Texts the screens show have been reported just above, so they are left out here to
            // avoid a second issue for the same gap.
            for (int id : allIds)
                if (!texts.Find(id) && !Contains(kScreenTexts, id))
                    Issue(texts, nullptr, "", "text " + std::to_string(id) + " is missing here but present in another language");
            for (const auto& row : texts.Rows()) {
                if (row.Str("text").empty()) Issue(texts, &row, "text", "empty text");
                // Placeholders are checked in each language, since a translation can lose one
                // while the others keep it.
                if (row.Int("ID") == 10018 && row.Str("text").find("{0}") == std::string::npos)
                    Issue(texts, &row, "text", "must hold the placeholder {0} for the trophy count");
                if ((row.Int("ID") == 10063 || row.Int("ID") == 10065) && row.Str("text").find("{0}") == std::string::npos)
                    Issue(texts, &row, "text", "must hold the placeholder {0} for the name of what was unlocked");
            }
        }
    }

    // ---- avatars

    void CheckAvatars() {
        for (const auto& row : avatars_.Rows()) {
            if (row.Int("unlock") < 0 || row.Int("unlock") > kTrophyEnd)
                Issue(avatars_, &row, "unlock", "must be 0 to 432 trophies");
            // Avatar pictures are named by the row's ID, so a new avatar row needs a picture of
            // the same number in the group "profile".
            Picture(avatars_, row, "ID", "profile", std::to_string(row.Int("ID")));
            // An opponent wears the hair of her avatar, from any theme.
            const Row* hair = makeItems_.Find(row.Int("hair"));
            if (!hair || hair->Int("BigEquipTypeID") != kHairCategory)
                Issue(avatars_, &row, "hair", "item " + std::to_string(row.Int("hair")) + " is not a Hair item of FaceDressup.txt");
        }
    }

    // ---- categories and items

    void CheckCategories(const ContentTable& cats, const ContentTable& items, int first, int last) {
        // The side is told from the first category number, so the dress call has to pass 1. It
        // selects which menu picture groups are searched.
        const bool dressSide = first == 1;
        for (const auto& row : cats.Rows()) {
            const int id = row.Int("ID");
            if (id < first || id > last)
                Issue(cats, &row, "ID", "categories of this table are " + std::to_string(first) + " to " + std::to_string(last));
            if (row.Int("typeID") != id) Issue(cats, &row, "typeID", "must equal the row's ID");
            if (row.Float("Score") <= 0) Issue(cats, &row, "Score", "a worn category must add points");
            const int unlock = row.Int("unlockTropies");
            if (unlock < 0 || unlock > kTrophyEnd) Issue(cats, &row, "unlockTropies", "must be 0 to 432 trophies");
            Text(cats, row, "language", row.Int("language"));

            const std::string path = row.Str("path");
            if (path.empty()) Issue(cats, &row, "path", "names no picture group");
            Picture(cats, row, "path", dressSide ? "DressUpMenuIcon" : "MakeUpMenuIcon", path);
            Picture(cats, row, "path", dressSide ? "DressUpMenuIconBG" : "MakeUpMenuIconBG", path);
            Picture(cats, row, "path", "UnLockBigType", path);

            // DeleteID names the category's none item. When it is unknown or belongs to another
            // category the row is left at that point, because the rules after it describe that
            // item.
            const int none = row.Int("DeleteID");
            const Row* item = items.Find(none);
            if (!item || item->Int("BigEquipTypeID") != id) {
                Issue(cats, &row, "DeleteID", "item " + std::to_string(none) + " is not an item of this category in " + items.FileName());
                continue;
            }
            if (!Contains(item->Ints("appearScene"), kAllThemes))
                Issue(cats, &row, "DeleteID", "the none item must be offered in every theme (999) so that its cell exists");
            if (item->Bool("needTrophyorNot"))
                Issue(cats, &row, "DeleteID", "the none item must not be trophy-gated (its cell would be hidden)");
            // Finds the first item of the category in table order and stops there. There is one to
            // find, since the none item has just been shown to belong to the category. If rows
            // 1005 and 1000 stand in that order and 1000 is the none item, 1005 is met first and
            // the issue is raised.
            for (const auto& other : items.Rows()) {
                if (other.Int("BigEquipTypeID") != id) continue;
                if (other.Int("ID") != none)
                    Issue(cats, &row, "DeleteID", "the none item must be the category's first item in table order "
                                                  "(the first cell keeps its place, the opponent never picks it)");
                break;
            }
        }
    }

    void CheckAllCategoriesPresent() {
        // Needs both tables: Category searches the two of them, so with one absent each of its
        // categories would be reported.
        if (!dressCats_.Exists() || !makeCats_.Exists()) return;
        for (int category = 1; category <= 17; ++category)
            if (!Category(category))
                Issue(category <= 10 ? dressCats_ : makeCats_, nullptr, "", "category " + CategoryName(category) + " has no row");
    }

    void CheckItems(const ContentTable& items, const ContentTable& cats, const std::set<int>& unlocked) {
        for (const auto& row : items.Rows()) {
            const int id = row.Int("ID");
            const int category = row.Int("BigEquipTypeID");
            // The remaining rules need the category row for its picture group and its none item,
            // so an item without one is reported and left.
            const Row* cat = cats.Find(category);
            if (!cat) {
                Issue(items, &row, "BigEquipTypeID", "category " + CategoryName(category) + " is not in " + cats.FileName());
                continue;
            }
            // Comparing addresses tells which table is being checked. Running this for the makeup
            // side alone reports a shared ID once and not from both sides.
            if (&items == &makeItems_ && dressItems_.Find(id))
                Issue(items, &row, "ID", "ID is also used in AllDressup.txt; cells and pieces are found by ID alone");
            // Integer division drops the last three digits, so 11001 gives 11 and belongs to Hair.
            // Negative IDs need their own test, because division rounds toward zero and -5 would
            // pass as category 0.
            if (id / 1000 != category || id < 0)
                Issue(items, &row, "ID", "IDs of category " + CategoryName(category) + " run from " +
                                             std::to_string(category * 1000) + " to " + std::to_string(category * 1000 + 999));

            const int layer = row.Int("layerIndex01");
            // Two maps hold categories and layers in a one-to-one relation. emplace leaves an
            // existing entry alone, so the first item of a category fixes its layer and later
            // items are compared with that. If category 1 has layer 40 and an item of category 2
            // also says 40, the second map finds category 1 as the owner.
            if (const auto [it, fresh] = layerOfCategory_.emplace(category, layer); !fresh && it->second != layer)
                Issue(items, &row, "layerIndex01", "items of one category share one layer (" + std::to_string(it->second) + ")");
            else if (const auto [owner, added] = categoryOfLayer_.emplace(layer, category); !added && owner->second != category)
                Issue(items, &row, "layerIndex01", "layer " + std::to_string(layer) + " already belongs to category " +
                                                       CategoryName(owner->second) + "; their pieces would replace each other");
            if ((face_ && layer == *face_) || (body_ && layer == *body_))
                Issue(items, &row, "layerIndex01", "layer " + std::to_string(layer) + " is the bare face or body layer");

            const auto scenes = row.Ints("appearScene");
            std::set<int> seen;
            for (int theme : scenes) {
                if (theme != kAllThemes && !themes_.Find(theme))
                    Issue(items, &row, "appearScene", "theme " + std::to_string(theme) + " is not in Country.txt");
                if (!seen.insert(theme).second) Issue(items, &row, "appearScene", "theme " + std::to_string(theme) + " listed twice");
            }
            // One theme has to satisfy both conditions at once: offer the category and be covered
            // by the item's list. An item listed only for themes without its category would exist
            // in the table but appear nowhere.
            const bool offered = std::any_of(themes_.Rows().begin(), themes_.Rows().end(), [&](const Row& theme) {
                return Offers(theme, category) && OfferedIn(row, theme.Int("ID"));
            });
            if (!offered && themes_.Exists())
                Issue(items, &row, "appearScene", "no theme that offers category " + CategoryName(category) + " lists this item");
            // The set passed in belongs to the same side as the items: road rewards, plus the
            // rating gift for dress items.
            if (row.Bool("needTrophyorNot") && !unlocked.count(id))
                Issue(items, &row, "needTrophyorNot", "trophy-gated, but no trophy-road row or rating gift unlocks it");

            // An item needs two pictures under its ID: one looked up by name, and one in the group
            // that carries its category's path.
            Picture(items, row, "ID", PictureCatalog::kByName, std::to_string(id));
            Picture(items, row, "ID", cat->Str("path"), std::to_string(id));
            // Lip items need a third picture in a group of their own. The none item is exempt.
            if (category == kLipCategory && cat->Int("DeleteID") != id)
                Picture(items, row, "ID", "lipstick_tool", std::to_string(id));
        }
    }

    // ---- themes and countries

    void CheckThemes() {
        // Remembers the first theme row met for each country. Its unlock value is what later
        // themes of the country must match, and the loop at the end reads it for the order of
        // countries.
        std::map<int, const Row*> firstOfCountry;
        for (const auto& theme : themes_.Rows()) {
            const int id = theme.Int("ID");
            if (id == kAllThemes || id <= 0) Issue(themes_, &theme, "ID", "theme IDs are positive and never 999 (every theme)");
            const int country = theme.Int("cityID");
            const int unlock = theme.Int("unlock");
            if (unlock < 0 || unlock > kTrophyEnd) Issue(themes_, &theme, "unlock", "must be 0 to 432 trophies");
            if (country < 0) Issue(themes_, &theme, "cityID", "country IDs start at 0");
            if (const auto [first, fresh] = firstOfCountry.emplace(country, &theme);
                !fresh && first->second->Int("unlock") != unlock)
                Issue(themes_, &theme, "unlock", "country " + std::to_string(country) + " opens at " +
                                                     std::to_string(first->second->Int("unlock")) + " trophies (line " +
                                                     std::to_string(first->second->line) + ")");
            Text(themes_, theme, "cityName", theme.Int("cityName"));
            Text(themes_, theme, "topicName", theme.Int("topicName"));
            Picture(themes_, theme, "ID", PictureCatalog::kByName, std::to_string(id));
            Picture(themes_, theme, "SceneID", PictureCatalog::kByName, theme.Str("SceneID"));

            std::set<int> seen;
            // The order of the tests matters: ThemeList is asked last, because for a category
            // without a row it would search the makeup items and report an empty list as a second
            // problem.
            for (int category : theme.Ints("type")) {
                if (!Category(category)) Issue(themes_, &theme, "type", "category " + CategoryName(category) + " has no category row");
                else if (!seen.insert(category).second) Issue(themes_, &theme, "type", "category " + CategoryName(category) + " listed twice");
                else if (ThemeList(id, category).empty())
                    Issue(themes_, &theme, "type", "offers category " + CategoryName(category) + " but none of its items");
            }
            if (SideCategories(theme, dressCats_).empty()) Issue(themes_, &theme, "type", "offers no dress-side category");
            if (SideCategories(theme, makeCats_).empty()) Issue(themes_, &theme, "type", "offers no makeup-side category");
        }
        // The result screen measures progress to the next country by ID + 1, so IDs run 0, 1, 2, ...
        int previousUnlock = -1;
        // With n different countries the IDs 0 to n-1 must all be there. IDs 0, 1 and 3 make n =
        // 3, so 2 is reported as the gap.
        for (int country = 0; themes_.Exists() && country < static_cast<int>(firstOfCountry.size()); ++country) {
            const auto found = firstOfCountry.find(country);
            if (found == firstOfCountry.end()) {
                Issue(themes_, nullptr, "cityID", "country " + std::to_string(country) + " has no theme; country IDs run 0 to n-1");
                continue;
            }
            const int unlock = found->second->Int("unlock");
            if (country == 0 && unlock != 0) Issue(themes_, found->second, "unlock", "the first country must be open from 0 trophies");
            // Strictly more, so unlocks of 0, 30 and 30 are reported at the third country. A gap
            // leaves previousUnlock as it was, and the next country is compared with the last one
            // found.
            if (country > 0 && unlock <= previousUnlock)
                Issue(themes_, found->second, "unlock", "each country must open at more trophies than the one before");
            previousUnlock = unlock;
        }
    }

    // The tutorial's steps point at fixed cells of theme 103: the third Dress cell of the first
    // bottom list, the Lip entry as second makeup menu cell, and the second cell of bottom list 9.
    void CheckTutorialTheme() {
        // The tests form chains: a later one runs only if the ones before it held, since a cell
        // position means nothing once the categories in front of it are wrong.
        if (!themes_.Exists()) return;
        const Row* theme = themes_.Find(kTutorialTheme);
        if (!theme) {
            Issue(themes_, nullptr, "", "theme 103, which the tutorial plays, is missing");
            return;
        }
        if (theme->Int("cityID") != 0) Issue(themes_, theme, "cityID", "the tutorial plays theme 103 in country 0");
        const auto dress = SideCategories(*theme, dressCats_);
        const auto make = SideCategories(*theme, makeCats_);
        if (dress.empty() || dress.front() != kDressCategory) {
            Issue(themes_, theme, "type", "the tutorial's first dress category must be Dress");
        } else if (const auto list = ThemeList(kTutorialTheme, kDressCategory); list.size() < 3) {
            Issue(themes_, theme, "type", "the tutorial taps the third Dress cell, but the theme lists only " + std::to_string(list.size()));
        } else {
            // Index 2 is the third cell; the size test in the branch above guarantees that it
            // exists.
            CheckTutorialCell(*theme, *list[2], "Dress");
        }
        const auto lip = std::find(make.begin(), make.end(), kLipCategory);
        // The distance from the start is a position counted from 0, so 1 means the second makeup
        // category in table order.
        if (lip == make.end() || lip - make.begin() != 1) {
            Issue(themes_, theme, "type", "the tutorial taps the second makeup menu cell, which must be Lip");
        } else if (dress.size() + 1 != 9) {
            Issue(themes_, theme, "type", "the tutorial taps bottom list 9 as Lip's, so the theme must offer 8 dress categories, not " +
                                              std::to_string(dress.size()));
        } else if (const auto list = ThemeList(kTutorialTheme, kLipCategory); list.size() < 2) {
            Issue(themes_, theme, "type", "the tutorial taps the second lipstick cell, but the theme lists only " + std::to_string(list.size()));
        } else {
            CheckTutorialCell(*theme, *list[1], "Lip");
        }
    }

    void CheckTutorialCell(const Row& theme, const Row& item, const std::string& category) {
        const std::string id = std::to_string(item.Int("ID"));
        // ThemeList returns none items and trophy-gated items as well, so the item found at the
        // tapped position still has to be tested for both.
        if (IsNoneItem(item)) Issue(themes_, &theme, "type", "the tutorial's " + category + " cell holds the none item " + id);
        if (item.Bool("needTrophyorNot")) Issue(themes_, &theme, "type", "the tutorial's " + category + " cell " + id + " is trophy-gated and hidden");
    }

    // ---- names, outcomes

    void CheckKeysRun(const ContentTable& table, int first, size_t minimum, const std::string& why) {
        if (!table.Exists()) return;
        const int count = static_cast<int>(table.Rows().size());
        if (table.Rows().size() < minimum) Issue(table, nullptr, "", "needs at least " + std::to_string(minimum) + " rows: " + why);
        // As long as the IDs differ from one another, n of them inside a range of n values leave
        // no gap, so testing the range is enough. Three outcome rows must have the keys 1 to 3;
        // with 1, 2 and 4 the last is reported.
        for (const auto& row : table.Rows())
            if (row.Int("ID") < first || row.Int("ID") >= first + count)
                Issue(table, &row, "ID", "keys must run " + std::to_string(first) + " to " + std::to_string(first + count - 1) +
                                             " without gaps: " + why);
    }

    void CheckNames() {
        for (const auto& row : names_.Rows())
            if (row.Str("Name").empty()) Issue(names_, &row, "Name", "empty name");
    }

    // ---- opponent outfits

    void CheckOutfits() {
        std::map<int, std::pair<int, int>> rowsAndBest;  // theme -> (rows, best rows)
        for (const auto& row : outfits_.Rows()) {
            const int themeId = row.Int("Scene");
            const Row* theme = themes_.Find(themeId);
            if (!theme) {
                Issue(outfits_, &row, "Scene", "theme " + std::to_string(themeId) + " is not in Country.txt");
                // A row for an unknown theme is not counted, because there is no theme whose offer
                // its categories could be compared with.
                continue;
            }
            // The map creates a pair of zeros at first use. The loop over the themes below relies
            // on the same behaviour: a theme without rows reads as 0 rows and 0 best ones.
            auto& counts = rowsAndBest[themeId];
            ++counts.first;
            if (row.Bool("wheterBestOrNot")) ++counts.second;
            const auto parts = row.Ints("part");
            if (parts.empty()) Issue(outfits_, &row, "part", "names no category");
            for (int category : parts) {
                if (!Offers(*theme, category)) {
                    Issue(outfits_, &row, "part", "theme " + std::to_string(themeId) + " does not offer category " + CategoryName(category));
                } else if (const auto size = ThemeList(themeId, category).size(); size < 2) {
                    Issue(outfits_, &row, "part", "the opponent picks from positions 2 to n of category " + CategoryName(category) +
                                                      ", but theme " + std::to_string(themeId) + " lists " + std::to_string(size) + " item");
                }
            }
        }
        // Comes after the loop over the rows, which does nothing for an empty table. Without it an
        // absent file would be reported once for each theme.
        if (!outfits_.Exists()) return;
        for (const auto& theme : themes_.Rows()) {
            const auto counts = rowsAndBest[theme.Int("ID")];
            if (counts.first == 0) Issue(themes_, &theme, "ID", "the theme has no row in NPC_dress.txt");
            else if (counts.second == 0) Issue(themes_, &theme, "ID", "the theme has no best outfit in NPC_dress.txt (needed when the player loses)");
        }
    }

    // ---- trophy road

    void CheckRoad() {
        const auto& rows = road_.Rows();
        int previous = 0;
        std::set<int> cityPoints;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const int point = row.Int("trophyRoadPoint");
            const int kind = row.Int("unlockPartType");
            const auto ids = row.Ints("unlockPartSpecific");
            if (point < 0 || point > kTrophyEnd) Issue(road_, &row, "trophyRoadPoint", "must be 0 to 432 trophies");
            if (point < previous) Issue(road_, &row, "trophyRoadPoint", "the road is walked in table order, so points must not go down");
            // Keeps the highest point so far, so a dip does not lower the bar: for 0, 30, 20, 25
            // both 20 and 25 are reported.
            previous = std::max(previous, point);
            if (i == 0 && point != 0) Issue(road_, &row, "trophyRoadPoint", "the road starts at 0 trophies");
            if (i + 1 == rows.size() && point != kTrophyEnd) Issue(road_, &row, "trophyRoadPoint", "the road ends at 432 trophies");
            // Kinds 1 to 6 hand something out, except a city. The first and the last row may
            // therefore show a city or nothing, but no reward.
            const bool granted = kind >= kDressItem && kind <= kGameModel && kind != kCity;
            if ((i == 0 || i + 1 == rows.size()) && granted)
                Issue(road_, &row, "unlockPartType", std::string("the ") + (i == 0 ? "first" : "last") + " row is never granted, so it cannot carry a reward");

            Text(road_, row, "ChengJiuDYY", row.Int("ChengJiuDYY"));
            Text(road_, row, "ZhuXianDYY", row.Int("ZhuXianDYY"));
            // Rows without a reward may leave their pictures blank; a picture that is named must
            // still exist. They end here, so the rules on reward IDs do not touch them.
            if (kind == kNoReward) {
                for (const char* field : {"ChengJiuTu", "ZhuXianTu", "ZhuXianLunZhuanTu"})
                    if (!row.Str(field).empty()) Picture(road_, row, field, "Road", row.Str(field));
                continue;
            }
            if (kind == kRateReward) {
                Issue(road_, &row, "unlockPartType", "kind 20 is the rating gift's and is never a road row");
                continue;
            }
            // Whatever passes this test is one of the six kinds the switch handles, which is why
            // the switch has no default branch.
            if (kind < kDressItem || kind > kGameModel) {
                Issue(road_, &row, "unlockPartType", "unknown reward kind " + std::to_string(kind));
                continue;
            }
            // For reward rows the three pictures are required: Picture itself reports an empty
            // name.
            for (const char* field : {"ChengJiuTu", "ZhuXianTu", "ZhuXianLunZhuanTu"}) Picture(road_, row, field, "Road", row.Str(field));
            if (ids.empty()) Issue(road_, &row, "unlockPartSpecific", "names nothing to reward");

            switch (kind) {
                case kDressItem:
                case kMakeItem: {
                    // The reward kind decides which item table is searched, so a makeup ID under
                    // kind 1 is reported as unknown.
                    const ContentTable& items = kind == kDressItem ? dressItems_ : makeItems_;
                    for (int id : ids) {
                        const Row* item = items.Find(id);
                        if (!item) Issue(road_, &row, "unlockPartSpecific", "item " + std::to_string(id) + " is not in " + items.FileName());
                        else if (!item->Bool("needTrophyorNot"))
                            Issue(road_, &row, "unlockPartSpecific", "item " + std::to_string(id) + " is not trophy-gated, so the reward unlocks nothing");
                    }
                    break;
                }
                // The trophy count is stored twice, in the category row and here, and the two must
                // agree or the road would show the category at a point where it does not open.
                case kBigType: {
                    if (ids.size() != 1) Issue(road_, &row, "unlockPartSpecific", "a category reward names exactly one category");
                    for (int id : ids) {
                        const Row* category = Category(id);
                        if (!category) Issue(road_, &row, "unlockPartSpecific", "category " + CategoryName(id) + " has no category row");
                        else if (category->Int("unlockTropies") != point)
                            Issue(road_, &row, "trophyRoadPoint", "category " + CategoryName(id) + " opens at " +
                                                                      std::to_string(category->Int("unlockTropies")) + " trophies, not here");
                    }
                    break;
                }
                // As with categories, the avatar's own unlock value has to match the point of this
                // row.
                case kHeadItem:
                    for (int id : ids) {
                        const Row* avatar = avatars_.Find(id);
                        if (!avatar) Issue(road_, &row, "unlockPartSpecific", "avatar " + std::to_string(id) + " is not in avatar.txt");
                        else if (avatar->Int("unlock") != point)
                            Issue(road_, &row, "trophyRoadPoint", "avatar " + std::to_string(id) + " opens at " +
                                                                      std::to_string(avatar->Int("unlock")) + " trophies, not here");
                    }
                    break;
                case kCity: {
                    // The coming-soon city is told by its picture name. The inequality below
                    // catches a row that has the name in just one of the two columns.
                    const bool comingSoon = row.Str("ChengJiuTu") == kComingSoonCity;
                    if (comingSoon != (row.Str("ZhuXianTu") == kComingSoonCity))
                        Issue(road_, &row, "ZhuXianTu", "the coming-soon city must be \"Rome\" in both ChengJiuTu and ZhuXianTu");
                    Picture(road_, row, "ZhuXianTu", "Road", row.Str("ZhuXianTu") + "_Shadow");
                    for (int id : ids) Picture(road_, row, "unlockPartSpecific", "RoadCity", std::to_string(id));
                    // A coming-soon city opens no country, so it is kept out of cityPoints and
                    // needs no theme with a matching unlock. Points of real cities are collected
                    // for the reverse check at the end of this method.
                    if (!comingSoon) {
                        cityPoints.insert(point);
                        const bool opensCountry = std::any_of(themes_.Rows().begin(), themes_.Rows().end(),
                                                              [&](const Row& t) { return t.Int("unlock") == point; });
                        if (!opensCountry && themes_.Exists())
                            Issue(road_, &row, "trophyRoadPoint", "no country opens at " + std::to_string(point) + " trophies");
                    }
                    break;
                }
                case kGameModel:
                    if (ids.size() != 1) Issue(road_, &row, "unlockPartSpecific", "a game model reward names exactly one model");
                    break;
            }
        }
        if (!road_.Exists()) return;
        // The reverse of the category rule above: the road rows were checked against the
        // categories, now the categories are checked against the road. Those that open at 0
        // trophies are there from the start and need no row. Looping over pointers avoids copying
        // the tables.
        for (const auto& cat : {&dressCats_, &makeCats_})
            for (const auto& row : cat->Rows()) {
                const int unlock = row.Int("unlockTropies");
                const bool announced = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
                    return r.Int("unlockPartType") == kBigType && Contains(r.Ints("unlockPartSpecific"), row.Int("ID"));
                });
                if (unlock > 0 && !announced)
                    Issue(*cat, &row, "unlockTropies", "opens at " + std::to_string(unlock) + " trophies but no trophy-road row announces it");
            }
        // Starts at 1 because country 0 is open from the beginning, and ends at the first ID
        // without a theme. A gap in the IDs is reported by CheckThemes.
        for (int country = 1;; ++country) {
            const auto unlock = CountryUnlock(country);
            if (!unlock) break;
            if (!cityPoints.count(*unlock))
                Issue(road_, nullptr, "", "no city row at " + std::to_string(*unlock) + " trophies announces country " + std::to_string(country));
        }
    }

    // ---- comments

    void CheckComments() {
        if (comments_.Exists() && comments_.Rows().size() < 10)
            Issue(comments_, nullptr, "", "the comment feed posts 10 comments at once, so it needs at least 10 rows");
        for (const auto& row : comments_.Rows()) {
            if (row.Str("text").empty()) Issue(comments_, &row, "text", "empty comment");
            // The feed shows the comment in the player's language; `text` is the English as written.
            Text(comments_, row, "textID", row.Int("textID"));
            // When the English table lacks the text, shown is null and nothing is compared; the
            // Text call above has already reported that.
            if (const auto english = texts_.find(kEnglishTable); english != texts_.end())
                if (const Row* shown = english->second.Find(row.Int("textID")); shown && shown->Str("text") != row.Str("text"))
                    Issue(comments_, &row, "text", "differs from text " + std::to_string(row.Int("textID")) + " of " +
                                                       english->second.FileName());
            if (row.Int("great_times") < 0) Issue(comments_, &row, "great_times", "a like count cannot be negative");
            for (int emoji : row.Ints("emoji")) Picture(comments_, row, "emoji", "Emjoi", std::to_string(emoji));
            const int effect = row.Int("emoji_effect");
            // 0 means no effect and needs no template. The search for the file is also left out
            // when template checks are switched off.
            if (effect < 0) Issue(comments_, &row, "emoji_effect", "0 for none, else an effect template number");
            else if (effect != 0 && options_.checkTemplates && !TemplateExists(effect))
                Issue(comments_, &row, "emoji_effect", "template Corvel/Prefabs/Emoji/" + std::to_string(effect) + " is missing");
        }
    }

    // ---- pictures the templates name

    // Every "@Group/Name" picture of a template or an animation clip must be in the art manifest.
    void CheckTemplatePictures() {
        // TemplatePictures uses the catalog without testing it, so this return is what guards that
        // access.
        if (!options_.pictures || !options_.checkTemplates) return;
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path folder = options_.assetDir / "Corvel";
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
        // The order in which a directory is walked is unspecified; sorting keeps the report the
        // same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = fs::relative(file, options_.assetDir).generic_string();
            std::ifstream in(file);
            // The last argument turns parse exceptions off, so a broken file comes back as a
            // discarded value, gets one issue, and the next file is read.
            const auto json = nlohmann::json::parse(in, nullptr, false);
            if (json.is_discarded()) issues_.push_back({name, 0, "", "", "is not valid JSON"});
            else TemplatePictures(name, json, "", "");
        }
    }

    void TemplatePictures(const std::string& file, const nlohmann::json& value, const std::string& node, const std::string& key) {
        // Walks the JSON tree and carries along where it is, for use in messages. An object with a
        // "name" extends the node path, so "Panel" inside "Root" gives "Root/Panel"; an object
        // without one keeps its parent's path. Array elements keep the key of their array.
        if (value.is_object()) {
            std::string path = node;
            if (auto n = value.find("name"); n != value.end() && n->is_string())
                path = node.empty() ? n->get<std::string>() : node + "/" + n->get<std::string>();
            for (const auto& [k, v] : value.items()) TemplatePictures(file, v, path, k);
        } else if (value.is_array()) {
            for (const auto& v : value) TemplatePictures(file, v, node, key);
        } else if (value.is_string()) {
            const std::string ref = value.get<std::string>();
            // The first slash separates group and name: "@Road/Rome" asks for "Rome" in the group
            // "Road", and further slashes stay in the name. Strings without the leading @ or
            // without a slash are ordinary text and are passed over.
            const size_t slash = ref.find('/');
            if (ref.size() < 2 || ref[0] != '@' || slash == std::string::npos) return;
            if (!options_.pictures->Has(ref.substr(1, slash - 1), ref.substr(slash + 1)))
                issues_.push_back({file, 0, "node " + node, key, "picture \"" + ref + "\" is not in the art manifest"});
        }
    }

    bool TemplateExists(int effect) const {
        std::error_code error;
        const auto folder = options_.assetDir / "Corvel" / "Prefabs" / "Emoji";
        // Compares the file name without its last extension, so effect 3 is satisfied by 3.json
        // but not by 13.json.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file() && entry.path().stem() == std::to_string(effect)) return true;
        return false;
    }

    const CheckOptions& options_;
    std::vector<ContentIssue> issues_;
    ContentTable languages_, avatars_, global_, themes_, names_, dressCats_, makeCats_, dressItems_, makeItems_,
        outcomes_, outfits_, road_, comments_;
    // Keyed by table name, such as language_English, and not by language row, since several rows
    // may name the same table.
    std::map<std::string, ContentTable> texts_;
    // Filled by LoadTables from the road and the rating gift, and read by CheckItems.
    std::set<int> dressUnlocks_, makeUnlocks_;
    std::optional<int> face_, body_;
    // Filled by CheckItems while it runs, in both directions, and kept from the dress pass to the
    // makeup pass.
    std::map<int, int> layerOfCategory_, categoryOfLayer_;
};

}  // namespace

std::vector<ContentIssue> ContentChecker::Check(const CheckOptions& options) { return Run(options).Go(); }

}  // namespace mirel::content
