/*
 * Keeps the enabled switch and passes routines and delayed calls on to the schedulers of the
 * component's world. The world is reached through gameObject, so each method that needs it checks
 * that pointer first: without one, requests do nothing, queries answer false and SetEnabled only
 * stores the flag.
 */
#include "engine/Behaviour.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the sync, so that the world reads the new state through IsEnabled.
    enabled_ = enabled;
    if (gameObject) GetWorld().SyncComponent(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && gameObject && gameObject->IsActiveInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::string_view{}, std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    // These cases return an empty handle silently. The enabled flag is not checked, so a disabled
    // behaviour on an active object can still start routines.
    if (!routine || !gameObject || !Life()->alive) return {};
    // Tested before the inactive check, so a start during teardown does not log the error below.
    if (gameObject->IsTearingDown()) return {};
    if (!gameObject->IsActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject->name +
                        "' is inactive!");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine), std::string(name));
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
    if (gameObject) GetWorld().Routines().Stop(handle);
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (gameObject) GetWorld().Routines().StopNamed(this, name);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject) GetWorld().Routines().StopAll(this);
}

bool Behaviour::IsRunning(const Coroutine& handle) const {
    return gameObject && GetWorld().Routines().IsRunning(handle);
}

void Behaviour::Invoke(std::string_view name, float delay) {
    if (!gameObject) return;
    // The name is looked up when the call is scheduled, so the operation must be registered before
    // Invoke.
    if (!HasOperation(name)) {
        Debug::LogError("Trying to Invoke method: " + GetTypeName() + "." + std::string(name) + " couldn't be called.");
        return;
    }
    // A negative delay counts as 0. The last argument is the interval; 0 means no repeat, a value
    // InvokeRepeating refuses.
    GetWorld().Invokes().Add(*this, name, delay < 0.0f ? 0.0f : delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval) {
    if (!gameObject) return;
    if (!HasOperation(name)) {
        Debug::LogError("Trying to Invoke method: " + GetTypeName() + "." + std::string(name) + " couldn't be called.");
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // intervals.
    if (!(interval > 0.00001f)) {
        Debug::LogError("Invoke repeat rate has to be larger than 0.00001F");
        return;
    }
    GetWorld().Invokes().Add(*this, name, delay < 0.0f ? 0.0f : delay, interval);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (gameObject) GetWorld().Invokes().Cancel(this, name);
}

// Drops the pending calls of this behaviour whatever their names.
void Behaviour::CancelInvoke() {
    if (gameObject) GetWorld().Invokes().CancelAll(this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return gameObject && GetWorld().Invokes().IsInvoking(this, name);
}

bool Behaviour::IsInvoking() const { return gameObject && GetWorld().Invokes().IsInvoking(this); }

} // namespace engine
