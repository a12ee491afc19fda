#pragma once
// Base of a scene component of which one exists. Instance returns the stored
// one, else the first active one in the loaded scenes, else a new object named
// after the type carrying a new component. A later copy destroys its object.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

// T's class name without namespaces ("EconomyManager"); a class may provide
// `static constexpr std::string_view TypeName` to choose its own.
std::string SingletonTypeName(const std::type_info& type);

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!m_Instance) {
            m_Instance = engine::Object::FindObjectOfType<T>();
        }
        if (!m_Instance) {
            auto* object = engine::GameObject::Create(ObjectName());
            m_Instance = object->AddComponent<T>();
        }
        return m_Instance.Get();
    }

    // Subclasses that replace this call it first.
    void Awake() override {
        if (m_Instance && m_Instance.Get() != this) {
            Destroy(gameObject);
            return;
        }
        m_Instance = static_cast<T*>(this);
    }

    static std::string ObjectName() {
        if constexpr (requires { T::TypeName; }) {
            return std::string(T::TypeName);
        } else {
            return SingletonTypeName(typeid(T));
        }
    }

protected:
    // A destroyed instance reads as missing and is replaced on the next Instance.
    static inline engine::Ref<T> m_Instance;
};

} // namespace Tallowick::Wrenfall
