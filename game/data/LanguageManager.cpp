/*
 * Turns a locale tag into a numeric device language code, picks the matching row of the language
 * list and loads that row's text table into CommonData, where GetText looks ids up. A row's ID is
 * the code plus 1, so both lookups in Init add one. Init needs the language list loaded
 * beforehand; it fills the current and the English texts and then registers GetText with Tools.
 * OnLoadMutiLanguage later replaces only the current texts, then broadcasts the change.
 */
#include "game/data/LanguageManager.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/CommonData.h"
#include "game/data/TableManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Tools.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mirel {
namespace {

// Language subtags and the device codes they stand for. Chinese is decided by script and region.
constexpr std::array<std::pair<std::string_view, int>, 47> kCodes{{
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
    {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
    {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
    {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28},
    {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33},
    {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"zh", -1},
}};

// Row IDs are one above the codes: English is code 10, so its row has ID 11.
constexpr int kEnglishRow = LanguageManager::English + 1;

// Splits at "-" only. For "pt-BR" the first pass takes "pt" and sets start to 3, the second takes
// "BR" and sets start to 6, past the size of 5, which ends the loop. Because the test is <=, an
// empty tag still gives one empty part, so callers may read parts[0]. The views point into the
// tag's characters, which must outlive them.
std::vector<std::string_view> Subtags(std::string_view tag) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= tag.size();) {
        size_t end = tag.find('-', start);
        if (end == std::string_view::npos) end = tag.size();
        parts.push_back(tag.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Hant, or a Chinese region that writes traditional characters; everything else is simplified.
int ChineseCode(const std::vector<std::string_view>& parts) {
    // Starts at 1 to skip "zh". The first deciding part wins, so "zh-Hans-HK" is simplified
    // although HK alone would make it traditional.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "Hant") return LanguageManager::ChineseTraditional;
        if (parts[i] == "Hans") return LanguageManager::ChineseSimplified;
        if (parts[i] == "TW" || parts[i] == "HK" || parts[i] == "MO") return LanguageManager::ChineseTraditional;
    }
    return LanguageManager::ChineseSimplified;
}

// A table with no rows counts as a failure, just like one that does not load, so a caller that
// gets a result has at least one text.
IntTable<LanguageJsonObject> LoadTexts(const std::string& jsonName) {
    IntTable<LanguageJsonObject> texts;
    if (auto error = TableManager::Instance()->LoadTable("Table/" + jsonName, texts)) throw AssetError(error->message());
    if (texts.empty()) throw AssetError(TableManager::NoRows("Table/" + jsonName).message());
    return texts;
}

}  // namespace

int LanguageManager::DeviceLanguageCode(std::string_view localeTag) {
    std::vector<std::string_view> parts = Subtags(localeTag);
    // Compares the first subtag exactly, case included. The -1 of "zh" is no code but a mark that
    // the remaining parts must decide; an unlisted language gives Unknown.
    for (const auto& [subtag, code] : kCodes)
        if (subtag == parts[0]) return code < 0 ? ChineseCode(parts) : code;
    return Unknown;
}

int LanguageManager::DeviceLanguage() { return DeviceLanguageCode(Application::locale()); }

void LanguageManager::Init() {
    CommonData& data = *CommonData::Instance();
    // English is looked up before anything else because it is both the fallback row and the source
    // of USLanguage.
    const auto* english = data.LanguageTable.Find(kEnglishRow);
    if (!english) throw AssetError(std::string("Table/default_language: the language list has no English row (ID ") +
                                   std::to_string(kEnglishRow) + ")");
    // An unrecognised language has code 42 and so asks for ID 43; if the list lacks that row,
    // English is used.
    const int code = DeviceLanguage();
    const auto* row = data.LanguageTable.Find(code + 1);
    if (!row) {
        Log::Warningf("The language list has no row for the device language {} (ID {}); using English", code, code + 1);
        row = english;
    }
    data.LanguageData = LoadTexts((*row)->jsonName);
    data.USLanguage = LoadTexts((*english)->jsonName);
    Tools::SetLanguageSource([](int textId) { return LanguageManager::Instance()->GetText(textId); });
}

std::string LanguageManager::GetText(int textId) const {
    const auto* row = CommonData::Instance()->LanguageData.Find(textId);
    if (!row) throw std::out_of_range("no text with the id " + std::to_string(textId) + " in the current language");
    return (*row)->text;
}

std::string LanguageManager::GetText(int textId, std::string_view value) const {
    std::string text = GetText(textId);
    constexpr std::string_view placeholder = "{0}";
    // Replaces only the first "{0}"; a text without one is returned unchanged.
    if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

void LanguageManager::OnLoadMutiLanguage(MutiLanguageType language) {
    // The enum also holds the event UpdateMutiLanguage, so a value must be checked to be a
    // language before its name is used as a table name.
    if (language != MutiLanguageType::language_Chinese && language != MutiLanguageType::language_ChineseTraditional &&
        language != MutiLanguageType::language_English) {
        Log::Errorf("LoadMutiLanguage: {} is not a language", EnumToString(language));
        return;
    }
    IntTable<LanguageJsonObject> texts;
    try {
        // Loaded into a local table first, so a failure cannot leave LanguageData half filled.
        texts = LoadTexts(EnumMemberName(language));
    } catch (const AssetError& e) {
        Log::Errorf("LoadMutiLanguage: the texts stay as they were: {}", e.what());
        return;
    }
    CommonData::Instance()->LanguageData = std::move(texts);
    // Broadcast only after the swap, so that listeners asking for texts get the new ones.
    EventCenter::Broadcast(MutiLanguageType::UpdateMutiLanguage);
}

}  // namespace mirel
