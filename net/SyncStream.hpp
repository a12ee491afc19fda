#pragma once
// An ordered list of values that one side writes and the other reads back in
// the same order. Writing to a reading stream or reading a writing one is
// logged and does nothing.

#include <optional>
#include <vector>

#include "net/SyncValue.hpp"

namespace Tallowick::Wrenfall {

class SyncStream {
public:
    explicit SyncStream(bool write, std::vector<SyncValue> incoming = {});

    bool IsWriting = true;
    std::vector<SyncValue> writeData;
    std::vector<SyncValue> readData;
    size_t currentItem = 0;

    bool IsReading() const { return !IsWriting; }
    // Values written, or values there are to read.
    size_t Count() const { return IsWriting ? writeData.size() : readData.size(); }

    void SendNext(SyncValue value);
    // Nothing when writing, or when every value has been read.
    std::optional<SyncValue> ReceiveNext();
    std::optional<SyncValue> PeekNext() const;

    void SetReadStream(std::vector<SyncValue> values, size_t position);
    // Fails (logged) when the position is not the list's count.
    void SetWriteStream(std::vector<SyncValue> values, size_t position);
    const std::vector<SyncValue>& GetWriteStream() const { return writeData; }
    void ResetWriteStream() { writeData.clear(); }
    // Moves the written values to `target`; false for a reading stream.
    bool CopyToListAndClear(std::vector<SyncValue>& target);
    std::vector<SyncValue> ToArray() const { return IsWriting ? writeData : readData; }
};

} // namespace Tallowick::Wrenfall
