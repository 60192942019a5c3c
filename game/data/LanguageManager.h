#pragma once
#include "game/framework/SingleTon.h"
#include "game/framework/MutiLanguageType.h"

#include <string>
#include <string_view>

namespace mirel {

// Loads the texts of the device language (and English) into CommonData and answers text ids.
class LanguageManager : public SingleTon<LanguageManager> {
public:
    static constexpr int English = 10;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 42;

    // After the tables: LanguageData from the language list's row for the device language (the
    // English row when the list has none), USLanguage from the English row. A text table that is
    // missing or broken throws AssetError, which ends start-up.
    void Init();

    // The device language code (0 Afrikaans … 10 English … 40 ChineseSimplified,
    // 41 ChineseTraditional, 42 Unknown) of a locale tag such as "zh-Hant-HK" or "pt-BR".
    static int DeviceLanguageCode(std::string_view localeTag);
    static int DeviceLanguage();

    // The text of an id in the current language. A missing id throws std::out_of_range, which
    // ends the operation that asked.
    std::string GetText(int textId) const;
    // The same with its placeholder "{0}" replaced by a value (a name, a count).
    std::string GetText(int textId, std::string_view value) const;

    // The GM switch: replaces the current texts with the given language's table and raises
    // UpdateMutiLanguage. A table that does not load leaves the current texts in place.
    void OnLoadMutiLanguage(MutiLanguageType language);
};

}  // namespace mirel
