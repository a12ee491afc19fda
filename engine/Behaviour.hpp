#pragma once
// A component with an enabled switch, routines and delayed calls by name: the
// base of game scripts.

#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Routine.hpp"
#include "engine/World.hpp"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;

    bool IsEnabled() const override { return enabled_; }
    // Fires OnEnable/OnDisable when the object is active. Routines keep running.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. On an inactive object it
    // logs an error and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    // Named, so StopCoroutine(name) can find it.
    Coroutine StartCoroutine(std::string_view name, Routine routine);
    // No-op when the routine is not running (finished, stopped or empty handle).
    void StopCoroutine(const Coroutine& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsRunning(const Coroutine& handle) const;

    // Calls the registered operation `name` after `delay` game seconds (then
    // every `interval` seconds). Unknown names are logged and ignored. Runs on
    // disabled behaviours and inactive objects, never on destroyed ones.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float interval);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

private:
    friend class World;
    bool enabled_ = true;
};

} // namespace engine
