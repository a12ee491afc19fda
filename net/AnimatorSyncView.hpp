#pragma once
// Mirrors chosen layer weights and parameters of a character's animator
// between the controlling client and the others: continuous values through a
// sampled queue, discrete ones once per package. No message carries the
// streams yet, so the controlling view serializes its queue once a frame into
// an outgoing stream kept until the next frame: the queue never grows past
// one frame's samples. The engine's animator has no root motion to switch off.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"
#include "net/AnimatorSyncTypes.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/SyncStream.hpp"
#include "net/SyncStreamQueue.hpp"

namespace Tallowick::Wrenfall {

class AnimatorSyncView : public engine::Behaviour {
public:
    static constexpr int SampleRate = 120;

    engine::Ref<NetworkIdentity> identity;
    engine::Ref<engine::Animator> m_Animator;
    SyncStreamQueue m_StreamQueue{SampleRate};
    std::vector<SynchronizedLayer> m_SynchronizeLayers;
    std::vector<SynchronizedParameter> m_SynchronizeParameters;
    std::vector<std::string> m_raisedDiscreteTriggersCache;
    bool m_WasSynchronizeTypeChanged = true;

    void Awake() override;
    void Update() override;

    void SetLayerSynchronized(int layerIndex, SynchronizeType type);
    void SetParameterSynchronized(const std::string& name, ParameterType type, SynchronizeType synchronizeType);
    SynchronizeType GetLayerSynchronizeType(int layerIndex) const;
    SynchronizeType GetParameterSynchronizeType(const std::string& name) const;
    bool DoesLayerSynchronizeTypeExist(int layerIndex) const;
    bool DoesParameterSynchronizeTypeExist(const std::string& name) const;
    const std::vector<SynchronizedLayer>& GetSynchronizedLayers() const { return m_SynchronizeLayers; }
    const std::vector<SynchronizedParameter>& GetSynchronizedParameters() const { return m_SynchronizeParameters; }

    void SerializeDataDiscretly(SyncStream& stream);
    void DeserializeDataDiscretly(SyncStream& stream);
    void SerializeSynchronizationTypeState(SyncStream& stream) const;
    void DeserializeSynchronizationTypeState(SyncStream& stream);

    // This frame's continuous samples of the controlling view.
    const SyncStream& OutgoingStream() const { return outgoing; }
    // Continuous samples from the controlling side, replayed from the next frame.
    void ReceiveContinuousStream(SyncStream& stream) { m_StreamQueue.Deserialize(stream); }

private:
    void QueueContinuousValues();
    void ApplyContinuousValues();
    void CacheDiscreteTriggers();

    SyncStream outgoing{true};
};

} // namespace Tallowick::Wrenfall
