/*
 * Carries values in order between a writer and a reader. IsWriting decides which list is in use:
 * SendNext appends to writeData, while ReceiveNext walks readData with currentItem as its cursor.
 * SetReadStream and SetWriteStream load a list and set the direction, leaving the other list as it
 * was.
 */
#include "net/SyncStream.hpp"

#include <string>
#include <utility>

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

namespace {
void RefuseWrite() { engine::Debug::LogError("Error: you cannot write/send to this stream that you are reading!"); }
void RefuseRead() { engine::Debug::LogError("Error: you cannot read this stream that you are writing!"); }
} // namespace

SyncStream::SyncStream(bool write, std::vector<SyncValue> incoming) : IsWriting(write) {
    if (!write) readData = std::move(incoming);
}

void SyncStream::SendNext(SyncValue value) {
    if (!IsWriting) {
        RefuseWrite();
        return;
    }
    writeData.push_back(std::move(value));
}

std::optional<SyncValue> SyncStream::ReceiveNext() {
    if (IsWriting) {
        RefuseRead();
        return std::nullopt;
    }
    if (currentItem >= readData.size()) return std::nullopt;
    // Hands out a copy and moves the cursor; the value stays in readData, so Count does not
    // shrink. PeekNext leaves the cursor alone.
    return readData[currentItem++];
}

std::optional<SyncValue> SyncStream::PeekNext() const {
    if (IsWriting) {
        RefuseRead();
        return std::nullopt;
    }
    if (currentItem >= readData.size()) return std::nullopt;
    return readData[currentItem];
}

void SyncStream::SetReadStream(std::vector<SyncValue> values, size_t position) {
    IsWriting = false;
    readData = std::move(values);
    currentItem = position;
}

void SyncStream::SetWriteStream(std::vector<SyncValue> values, size_t position) {
    // Writing appends at the end, so the position must be the end: three values with position 2
    // are refused, and neither list nor direction changes.
    if (position != values.size()) {
        engine::Debug::LogError("SetWriteStream failed, because count does not match position value. pos: " +
                                std::to_string(position) + " newWriteData.Count:" + std::to_string(values.size()));
        return;
    }
    IsWriting = true;
    writeData = std::move(values);
}

bool SyncStream::CopyToListAndClear(std::vector<SyncValue>& target) {
    if (!IsWriting) return false;
    // Appends to whatever target already holds.
    for (SyncValue& value : writeData) target.push_back(std::move(value));
    writeData.clear();
    return true;
}

} // namespace Tallowick::Wrenfall
