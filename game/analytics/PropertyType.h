#pragma once

namespace mirel {

// How a user property is set: only the first value counts, the value replaces, or it is added.
enum class PropertyType { Once = 0, Replace = 1, Add = 2 };

inline const char* EnumMemberName(PropertyType e) {
    switch (e) {
        case PropertyType::Once: return "Once";
        case PropertyType::Replace: return "Replace";
        case PropertyType::Add: return "Add";
    }
    return nullptr;
}

}  // namespace mirel
