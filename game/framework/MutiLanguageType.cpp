/*
 * Maps localisation values to their member names, or nullptr for unknown numbers; language names
 * also form resource names, so their spelling must match the text tables.
 */
#include "game/framework/MutiLanguageType.h"

namespace mirel {

const char* EnumMemberName(MutiLanguageType e) {
    switch (e) {
        case MutiLanguageType::UpdateMutiLanguage: return "UpdateMutiLanguage";
        case MutiLanguageType::LoadMutiLanguage: return "LoadMutiLanguage";
        case MutiLanguageType::language_Chinese: return "language_Chinese";
        case MutiLanguageType::language_ChineseTraditional: return "language_ChineseTraditional";
        case MutiLanguageType::language_English: return "language_English";
    }
    return nullptr;
}

}  // namespace mirel
