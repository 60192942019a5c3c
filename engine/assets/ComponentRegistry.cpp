/*
 * Keeps a table of factories by type name, filled by MIREL_COMPONENT during static initialization
 * and used by Create.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Component.h"

#include <map>

namespace mirel {
namespace {
// Built on first use, so registrations from other source files work whatever order their static
// initializers run in.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> f;
    return f;
}
}  // namespace

// Registering a name again replaces its factory.
void ComponentRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& type) { return Factories().count(type) > 0; }

}  // namespace mirel
