#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace mirel {

// The type scan: classes announce the interfaces they implement, and the launch step asks for
// every registered implementation of one, in registration order.
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::shared_ptr<void>()> create;
    };

    template <typename Interface>
    static void Register(std::string name, std::function<std::shared_ptr<Interface>()> create) {
        List(typeid(Interface)).push_back({std::move(name), [create] { return std::shared_ptr<void>(create()); }});
    }

    template <typename Interface>
    static const std::vector<Entry>& Implementations() { return List(typeid(Interface)); }

    template <typename Interface>
    static std::shared_ptr<Interface> Create(const Entry& e) { return std::static_pointer_cast<Interface>(e.create()); }

private:
    static std::vector<Entry>& List(std::type_index interface);
};

#define MIREL_CONCAT_INNER(a, b) a##b
#define MIREL_CONCAT(a, b) MIREL_CONCAT_INNER(a, b)
// MIREL_REGISTER_TYPE(Interface, Type): Type implements Interface and can be created with no arguments.
#define MIREL_REGISTER_TYPE(Interface, Type)                                                   \
    static const bool MIREL_CONCAT(mirel_registered_, __LINE__) = [] {                        \
        ::mirel::TypeRegistry::Register<Interface>(#Type, [] { return std::make_shared<Type>(); }); \
        return true;                                                                           \
    }()

}  // namespace mirel
