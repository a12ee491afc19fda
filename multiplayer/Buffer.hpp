#pragma once
// The jitter buffer between the server's game updates and the physics step.
// It holds `bufferSize` updates back; a queue over-full on more than
// `correctionTollerance` consecutive reads is cut back to `bufferSize` at
// once, and one short on as many reads releases nothing until it refills.
// The counter is not reset by a surplus release, so a surplus that lasts
// releases again on the next read.

#include <cstdint>
#include <deque>
#include <vector>

namespace Tallowick::Wrenfall {

template <class T>
class Buffer {
public:
    Buffer(int32_t bufferSize, int32_t correctionTollerance)
        : bufferSize(bufferSize), correctionTollerance(correctionTollerance) {}

    void Add(T element) { elements.push_back(std::move(element)); }

    // A fresh array per read, oldest first.
    std::vector<T> Get() {
        const int64_t n = static_cast<int64_t>(elements.size());
        const int64_t steady = static_cast<int64_t>(bufferSize) + 1;
        if (n == steady) {
            counter = 0;
        } else if (n > steady) {
            if (counter < 0) counter = 0;
            ++counter;
            if (counter > correctionTollerance) return Take(static_cast<size_t>(n - bufferSize));
        } else {
            if (counter > 0) counter = 0;
            --counter;
            if (-counter > correctionTollerance) return {};
        }
        return Take(elements.empty() ? 0 : 1);
    }

    void ResetQueue() { elements.clear(); }
    int32_t Size() const { return static_cast<int32_t>(elements.size()); }
    int32_t Counter() const { return counter; }

private:
    std::vector<T> Take(size_t count) {
        std::vector<T> out;
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            out.push_back(std::move(elements.front()));
            elements.pop_front();
        }
        return out;
    }

    std::deque<T> elements;
    int32_t bufferSize;
    int32_t correctionTollerance;
    int32_t counter = 0;
};

} // namespace Tallowick::Wrenfall
