#pragma once
#include <memory>

namespace mirel {

// Base of everything that can be destroyed while others still hold it. Holders keep a Ref<T>,
// which turns empty the moment the object is freed, so nothing ever points at a dead object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = object->LifeToken();
    }
    T* get() const { return object_ && !life_.expired() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace mirel
