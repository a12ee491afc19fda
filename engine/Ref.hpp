#pragma once
// Weak reference to a GameObject or Component. It reads as empty ("missing")
// once its target has been destroyed (after the end-of-frame removal), so game
// code never keeps a raw pointer across frames. Copying shares one control
// block per object.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.hpp"
#include "engine/ObjectLife.hpp"
#include "engine/ReferenceException.hpp"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    // Set once but its target is gone.
    bool IsMissing() const { return life_ && !life_->alive; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Ref to the same target as a derived or other type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Only == is declared: C++20 derives != and the reversed forms (pointer == ref) from it,
    // which a declared != would switch off.
    template <class U>
    bool operator==(const Ref<U>& o) const { return SameAs(o.Get()); }
    bool operator==(const T* o) const { return SameAs(o); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    bool SameAs(const U* o) const {
        const T* mine = Get();
        if (!mine || !o) return mine == nullptr && o == nullptr;
        return static_cast<const Object*>(mine) == static_cast<const Object*>(o);
    }
    T* Checked() const {
        T* p = Get();
        if (!p) {
            if (IsMissing()) throw ReferenceException::Missing(typeid(T).name());
            throw ReferenceException::Null();
        }
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

} // namespace engine
