#pragma once
#include <functional>
#include <memory>
#include <string>

namespace mirel {

class Component;

// Template component types by name.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(const std::string& type, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& type);
    static bool Has(const std::string& type);
};

// MIREL_COMPONENT(Type) in a .cpp makes Type available to templates under its own name.
#define MIREL_COMPONENT(Type)                                                                       \
    static const bool MIREL_CONCAT(mirel_component_, __LINE__) = [] {                              \
        ::mirel::ComponentRegistry::Register(#Type, [] { return std::unique_ptr<::mirel::Component>(new Type()); }); \
        return true;                                                                                \
    }()

}  // namespace mirel

#include "engine/core/TypeRegistry.h"
