/*
 * Moves animator layer weights and parameters through sync streams. On the controlling side Update
 * samples the continuous values into a queue and writes that queue out; elsewhere it takes values
 * from the queue and sets them on the animator. Discrete values travel in a separate package,
 * written and read on request. The values carry no names, so both ends need the same layers and
 * parameters in the same order, with the same types.
 */
#include "net/AnimatorSyncView.hpp"

#include <algorithm>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<AnimatorSyncView>("AnimatorSyncView").Field("identity", &AnimatorSyncView::identity);

// Gives the value only if it holds exactly T; nothing is converted, so an int where a float is
// expected counts as missing.
template <class T>
std::optional<T> As(const std::optional<SyncValue>& value) {
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
}
} // namespace

void AnimatorSyncView::Awake() { m_Animator = GetComponentInChildren<engine::Animator>(); }

void AnimatorSyncView::Update() {
    // A view without an identity is treated as remote and only applies values.
    if (!identity || !identity->IsControlling()) {
        ApplyContinuousValues();
        return;
    }
    // The queue must be filled before it is serialised below, and the triggers are noted every
    // frame because the discrete package may be written later.
    QueueContinuousValues();
    CacheDiscreteTriggers();
    outgoing.ResetWriteStream();
    m_StreamQueue.Serialize(outgoing);
}

// ---------------------------------------------------------------- settings

void AnimatorSyncView::SetLayerSynchronized(int layerIndex, SynchronizeType type) {
    // Changes made while the frame count is still 0 are taken as setup and do not raise the flag.
    // Later calls raise it even if the type stays the same.
    if (engine::Time::frameCount > 0) m_WasSynchronizeTypeChanged = true;
    for (SynchronizedLayer& layer : m_SynchronizeLayers) {
        if (layer.LayerIndex == layerIndex) {
            // Changed in place, so the layer keeps its position in the list, on which the stream
            // order depends.
            layer.SynchronizeType = type;
            return;
        }
    }
    m_SynchronizeLayers.push_back({type, layerIndex});
}

void AnimatorSyncView::SetParameterSynchronized(const std::string& name, ParameterType type,
                                                SynchronizeType synchronizeType) {
    if (engine::Time::frameCount > 0) m_WasSynchronizeTypeChanged = true;
    for (SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.Name == name) {
            // For a known name only the synchronize type changes; the parameter type given at
            // first stays.
            parameter.SynchronizeType = synchronizeType;
            return;
        }
    }
    m_SynchronizeParameters.push_back({type, synchronizeType, name});
}

// Disabled is also the answer for a layer not in the list; DoesLayerSynchronizeTypeExist tells the
// two cases apart.
SynchronizeType AnimatorSyncView::GetLayerSynchronizeType(int layerIndex) const {
    for (const SynchronizedLayer& layer : m_SynchronizeLayers)
        if (layer.LayerIndex == layerIndex) return layer.SynchronizeType;
    return SynchronizeType::Disabled;
}

SynchronizeType AnimatorSyncView::GetParameterSynchronizeType(const std::string& name) const {
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters)
        if (parameter.Name == name) return parameter.SynchronizeType;
    return SynchronizeType::Disabled;
}

bool AnimatorSyncView::DoesLayerSynchronizeTypeExist(int layerIndex) const {
    return std::any_of(m_SynchronizeLayers.begin(), m_SynchronizeLayers.end(),
                       [&](const SynchronizedLayer& l) { return l.LayerIndex == layerIndex; });
}

bool AnimatorSyncView::DoesParameterSynchronizeTypeExist(const std::string& name) const {
    return std::any_of(m_SynchronizeParameters.begin(), m_SynchronizeParameters.end(),
                       [&](const SynchronizedParameter& p) { return p.Name == name; });
}

// ---------------------------------------------------------------- continuous values

void AnimatorSyncView::QueueContinuousValues() {
    if (!m_Animator) return;
    engine::Animator& animator = *m_Animator;
    // Layers go first, then parameters, and only the continuous ones; ApplyContinuousValues walks
    // the lists in the same way to match values to entries.
    for (const SynchronizedLayer& layer : m_SynchronizeLayers)
        if (layer.SynchronizeType == SynchronizeType::Continuous)
            m_StreamQueue.SendNext(animator.GetLayerWeight(layer.LayerIndex));
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.SynchronizeType != SynchronizeType::Continuous) continue;
        switch (parameter.Type) {
            case ParameterType::Float:
                m_StreamQueue.SendNext(animator.GetFloat(parameter.Name));
                break;
            case ParameterType::Int:
                m_StreamQueue.SendNext(animator.GetInteger(parameter.Name));
                break;
            case ParameterType::Bool:
            // A continuous trigger is sent as its current on/off state, and the receiver sets it
            // with SetBool.
            case ParameterType::Trigger:
                m_StreamQueue.SendNext(animator.GetBool(parameter.Name));
                break;
        }
    }
}

void AnimatorSyncView::ApplyContinuousValues() {
    if (!m_Animator || !m_StreamQueue.HasQueuedObjects()) return;
    engine::Animator& animator = *m_Animator;
    for (const SynchronizedLayer& layer : m_SynchronizeLayers) {
        // The sender queued nothing for such a layer, so taking a value here would shift all the
        // later ones.
        if (layer.SynchronizeType != SynchronizeType::Continuous) continue;
        if (const auto weight = As<float>(m_StreamQueue.ReceiveNext()))
            animator.SetLayerWeight(layer.LayerIndex, *weight);
    }
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.SynchronizeType != SynchronizeType::Continuous) continue;
        // Taken before the type is looked at, so a value of the wrong kind is used up and skipped,
        // and the next parameter still gets its own.
        const std::optional<SyncValue> value = m_StreamQueue.ReceiveNext();
        switch (parameter.Type) {
            case ParameterType::Float:
                if (const auto f = As<float>(value)) animator.SetFloat(parameter.Name, *f);
                break;
            case ParameterType::Int:
                if (const auto i = As<int>(value)) animator.SetInteger(parameter.Name, *i);
                break;
            case ParameterType::Bool:
            case ParameterType::Trigger:
                if (const auto b = As<bool>(value)) animator.SetBool(parameter.Name, *b);
                break;
        }
    }
}

// Remembers raised triggers until the next discrete package, since a trigger may already be down
// again when that is written.
void AnimatorSyncView::CacheDiscreteTriggers() {
    if (!m_Animator) return;
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.SynchronizeType != SynchronizeType::Discrete || parameter.Type != ParameterType::Trigger)
            continue;
        if (m_Animator->GetBool(parameter.Name)) {
            // A trigger that stays up for several frames is added several times; the package only
            // asks whether the name is present.
            m_raisedDiscreteTriggersCache.push_back(parameter.Name);
            return;
        }
    }
}

// ---------------------------------------------------------------- discrete package

void AnimatorSyncView::SerializeDataDiscretly(SyncStream& stream) {
    if (!m_Animator) return;
    engine::Animator& animator = *m_Animator;
    for (const SynchronizedLayer& layer : m_SynchronizeLayers)
        if (layer.SynchronizeType == SynchronizeType::Discrete)
            stream.SendNext(animator.GetLayerWeight(layer.LayerIndex));
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.SynchronizeType != SynchronizeType::Discrete) continue;
        switch (parameter.Type) {
            case ParameterType::Float:
                stream.SendNext(animator.GetFloat(parameter.Name));
                break;
            case ParameterType::Int:
                stream.SendNext(animator.GetInteger(parameter.Name));
                break;
            case ParameterType::Bool:
                stream.SendNext(animator.GetBool(parameter.Name));
                break;
            case ParameterType::Trigger:
                // Reads the cache, not the animator: a trigger noted twice since the last package
                // is sent as a single true.
                stream.SendNext(std::find(m_raisedDiscreteTriggersCache.begin(), m_raisedDiscreteTriggersCache.end(),
                                          parameter.Name) != m_raisedDiscreteTriggersCache.end());
                break;
        }
    }
    // Emptied after writing, so the next package reports false unless the trigger is seen raised
    // again.
    m_raisedDiscreteTriggersCache.clear();
}

void AnimatorSyncView::DeserializeDataDiscretly(SyncStream& stream) {
    if (!m_Animator) return;
    engine::Animator& animator = *m_Animator;
    for (const SynchronizedLayer& layer : m_SynchronizeLayers) {
        if (layer.SynchronizeType != SynchronizeType::Discrete) continue;
        // A weight of the wrong kind is taken and skipped, and reading goes on; the parameters
        // below stop instead.
        if (const auto weight = As<float>(stream.ReceiveNext())) animator.SetLayerWeight(layer.LayerIndex, *weight);
    }
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (parameter.SynchronizeType != SynchronizeType::Discrete) continue;
        // Only looked at, so a value that does not fit stays in the stream when the method
        // returns.
        const std::optional<SyncValue> next = stream.PeekNext();
        // Stops at the first value that is missing or of the wrong kind.
        switch (parameter.Type) {
            case ParameterType::Float:
                if (!As<float>(next)) return;
                animator.SetFloat(parameter.Name, *As<float>(stream.ReceiveNext()));
                break;
            case ParameterType::Int:
                if (!As<int>(next)) return;
                animator.SetInteger(parameter.Name, *As<int>(stream.ReceiveNext()));
                break;
            case ParameterType::Bool:
                if (!As<bool>(next)) return;
                animator.SetBool(parameter.Name, *As<bool>(stream.ReceiveNext()));
                break;
            case ParameterType::Trigger:
                if (!As<bool>(next)) return;
                // A false is still taken from the stream but does not reset a trigger already set.
                if (*As<bool>(stream.ReceiveNext())) animator.SetTrigger(parameter.Name);
                break;
        }
    }
}

// ---------------------------------------------------------------- synchronisation types

void AnimatorSyncView::SerializeSynchronizationTypeState(SyncStream& stream) const {
    // One byte per entry, layers before parameters, sent as a single value: a continuous layer
    // followed by a discrete and a disabled parameter gives 2, 1, 0.
    std::vector<uint8_t> types;
    types.reserve(m_SynchronizeLayers.size() + m_SynchronizeParameters.size());
    for (const SynchronizedLayer& layer : m_SynchronizeLayers)
        types.push_back(static_cast<uint8_t>(layer.SynchronizeType));
    for (const SynchronizedParameter& parameter : m_SynchronizeParameters)
        types.push_back(static_cast<uint8_t>(parameter.SynchronizeType));
    stream.SendNext(std::move(types));
}

// Writes the types straight into the lists, so unlike the setters it does not raise the changed
// flag.
void AnimatorSyncView::DeserializeSynchronizationTypeState(SyncStream& stream) {
    const auto types = As<std::vector<uint8_t>>(stream.ReceiveNext());
    if (!types) {
        engine::Debug::LogWarning("AnimatorSyncView: no synchronisation types in the stream");
        return;
    }
    // Shared by both loops, so the parameters go on where the layers ended. If the list is too
    // short, the remaining entries keep their types.
    size_t i = 0;
    for (SynchronizedLayer& layer : m_SynchronizeLayers) {
        if (i >= types->size()) return;
        // Bytes above 2 become 2, Continuous, so that the cast cannot give a value outside the
        // enumeration.
        layer.SynchronizeType = static_cast<SynchronizeType>(std::min<uint8_t>((*types)[i++], 2));
    }
    for (SynchronizedParameter& parameter : m_SynchronizeParameters) {
        if (i >= types->size()) return;
        parameter.SynchronizeType = static_cast<SynchronizeType>(std::min<uint8_t>((*types)[i++], 2));
    }
}

} // namespace Tallowick::Wrenfall
