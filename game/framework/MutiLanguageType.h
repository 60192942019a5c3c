#pragma once

namespace mirel {

// Localisation events, and the languages the GM switch can load. A language value's member name
// is also its text table's resource name ("Table/" + name).
enum class MutiLanguageType {
    UpdateMutiLanguage = 0,  // texts must be refreshed; no argument
    LoadMutiLanguage = 1,    // load a language; argument: one of the language values below
    language_Chinese = 2,
    language_ChineseTraditional = 3,
    language_English = 4,
};

const char* EnumMemberName(MutiLanguageType e);

}  // namespace mirel
