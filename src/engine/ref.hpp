#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref can point at. The token lives exactly as long as the object; a Ref
// watches it and reads empty once the object is gone.
class Trackable {
  public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<void> LifeToken() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

// A non-owning reference that reads as empty once its target has been destroyed. Use it for
// anything another owner may destroy; never keep a raw pointer to such an object.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const Trackable*>(target)->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Identity comparison: two Refs are equal when they name the same live object (or both
    // name nothing).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

template <class T>
Ref<T> MakeRef(T& target) {
    return Ref<T>(&target);
}

}  // namespace engine
