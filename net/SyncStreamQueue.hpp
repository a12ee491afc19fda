#pragma once
// Continuous values sampled at most `m_SampleRate` times a second of real
// time: the first value of a frame decides whether the frame is a sample;
// values of a dropped frame are not kept. The reader replays the samples and
// repeats the last one when it runs out.

#include <limits>
#include <optional>
#include <vector>

#include "net/SyncValue.hpp"

namespace Tallowick::Wrenfall {

class SyncStream;

class SyncStreamQueue {
public:
    explicit SyncStreamQueue(int sampleRate);

    void SendNext(SyncValue value);
    std::optional<SyncValue> ReceiveNext();
    bool HasQueuedObjects() const { return m_NextObjectIndex != -1; }
    void Reset();
    // Writes the sample count, the values per sample and every value, then empties the queue.
    void Serialize(SyncStream& stream);
    // Replaces the queue with what the stream holds; malformed input leaves it empty.
    void Deserialize(SyncStream& stream);

    int SampleCount() const { return m_SampleCount; }
    int ObjectsPerSample() const { return m_ObjectsPerSample; }
    size_t QueuedValueCount() const { return m_Objects.size(); }

private:
    void BeginWritePackage();

    int m_SampleRate;
    int m_SampleCount = 0;
    int m_ObjectsPerSample = -1;
    float m_LastSampleTime = -std::numeric_limits<float>::infinity();
    int m_LastFrameCount = -1;
    int m_NextObjectIndex = -1;
    std::vector<SyncValue> m_Objects;
    bool m_IsWriting = false;
};

} // namespace Tallowick::Wrenfall
