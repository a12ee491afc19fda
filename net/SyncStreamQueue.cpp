/*
 * Collects values over several frames and sends them as one batch. SendNext stores samples at a
 * limited rate, and Serialize writes the sample count, the values per sample and then the values.
 * Deserialize reads them in that same order, after which ReceiveNext hands them out one by one.
 */
#include "net/SyncStreamQueue.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "net/SyncStream.hpp"

namespace Tallowick::Wrenfall {

SyncStreamQueue::SyncStreamQueue(int sampleRate) : m_SampleRate(sampleRate) {}

void SyncStreamQueue::SendNext(SyncValue value) {
    // The decision to sample is taken on the first call of a frame; further calls in that frame
    // follow it.
    if (engine::Time::frameCount != m_LastFrameCount) BeginWritePackage();
    m_LastFrameCount = engine::Time::frameCount;
    if (m_IsWriting) m_Objects.push_back(std::move(value));
}

void SyncStreamQueue::BeginWritePackage() {
    const float now = engine::Time::realtimeSinceStartup;
    // A rate of 20 accepts a sample once 0.05 s have passed since the last one taken. Testing the
    // rate first also keeps zero out of the division.
    if (m_SampleRate <= 0 || now - m_LastSampleTime < 1.0f / static_cast<float>(m_SampleRate)) {
        m_IsWriting = false;
        return;
    }
    const int values = static_cast<int>(m_Objects.size());
    // A sample's size is known only when the next one begins: 3 values stored at the second sample
    // set the size to 3, and the third then expects 6 / 2 = 3.
    if (m_SampleCount == 1) {
        m_ObjectsPerSample = values;
    } else if (m_SampleCount > 1 && values / m_SampleCount != m_ObjectsPerSample) {
        engine::Debug::LogWarning("The number of objects sent via a SyncStreamQueue has to be the same each frame");
        engine::Debug::LogWarning("Objects in List: " + std::to_string(values) +
                                  " / Sample Count: " + std::to_string(m_SampleCount) + " = " +
                                  std::to_string(values / m_SampleCount) + " != " + std::to_string(m_ObjectsPerSample));
    }
    m_IsWriting = true;
    ++m_SampleCount;
    m_LastSampleTime = now;
}

std::optional<SyncValue> SyncStreamQueue::ReceiveNext() {
    if (m_NextObjectIndex == -1 || m_Objects.empty()) return std::nullopt;
    // Past the end it steps back one sample and repeats it: with 2 samples of 3 values, index 6
    // becomes 3. If a cut-off stream left fewer values than one sample, the clamp below restarts
    // at 0.
    if (m_NextObjectIndex >= static_cast<int>(m_Objects.size())) m_NextObjectIndex -= m_ObjectsPerSample;
    if (m_NextObjectIndex < 0) m_NextObjectIndex = 0;
    return m_Objects[static_cast<size_t>(m_NextObjectIndex++)];
}

void SyncStreamQueue::Reset() {
    m_SampleCount = 0;
    m_ObjectsPerSample = -1;
    m_LastSampleTime = -std::numeric_limits<float>::infinity();
    m_LastFrameCount = -1;
    m_NextObjectIndex = -1;
    m_Objects.clear();
    m_IsWriting = false;
}

void SyncStreamQueue::Serialize(SyncStream& stream) {
    // A single first sample has not been measured yet, as that happens when a second begins.
    if (m_ObjectsPerSample == -1) m_ObjectsPerSample = static_cast<int>(m_Objects.size());
    stream.SendNext(m_SampleCount);
    stream.SendNext(m_ObjectsPerSample);
    for (const SyncValue& value : m_Objects) stream.SendNext(value);
    m_Objects.clear();
    m_SampleCount = 0;
}

void SyncStreamQueue::Deserialize(SyncStream& stream) {
    m_Objects.clear();
    m_NextObjectIndex = -1;
    const std::optional<SyncValue> samples = stream.ReceiveNext();
    const std::optional<SyncValue> perSample = stream.ReceiveNext();
    if (!samples || !perSample || !std::holds_alternative<int>(*samples) || !std::holds_alternative<int>(*perSample)) {
        engine::Debug::LogWarning("SyncStreamQueue: the stream does not start with its two counts; nothing read");
        return;
    }
    m_SampleCount = std::get<int>(*samples);
    m_ObjectsPerSample = std::get<int>(*perSample);
    // Multiplied as long long because two int counts from the stream can exceed int, such as
    // 100000 by 100000. A zero or negative product reads nothing.
    const long long expected = static_cast<long long>(m_SampleCount) * m_ObjectsPerSample;
    for (long long i = 0; i < expected; ++i) {
        std::optional<SyncValue> value = stream.ReceiveNext();
        if (!value) {
            engine::Debug::LogWarning("SyncStreamQueue: the stream ends after " + std::to_string(i) + " of " +
                                      std::to_string(expected) + " values");
            break;
        }
        m_Objects.push_back(std::move(*value));
    }
    if (!m_Objects.empty()) m_NextObjectIndex = 0;
}

} // namespace Tallowick::Wrenfall
