#pragma once
// Inputs shared by the compression kit's tests.

#include "account/Compression.hpp"
#include "account/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace compression_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes FromText(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes data(size);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    return data;
}

// Runs of random length (1 to 600) of a few byte values: long runs, short
// runs and single bytes all occur.
inline Bytes Runs(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes data;
    while (data.size() < size) {
        const std::size_t length = std::min<std::size_t>(size - data.size(), random() % 3 == 0 ? 1 : random() % 600 + 1);
        data.insert(data.end(), length, static_cast<std::uint8_t>(random() % 6));
    }
    return data;
}

inline Tallowick::Wrenfall::MemoryStream Stream(const Bytes& bytes)
{
    return Tallowick::Wrenfall::MemoryStream(bytes);
}

// Runs one of the kit's coders over the bytes; each hands back a stream at its start.
inline Bytes Coded(Tallowick::Wrenfall::MemoryStream (*codec)(Tallowick::Wrenfall::MemoryStream&), const Bytes& input)
{
    Tallowick::Wrenfall::MemoryStream in = Stream(input);
    Tallowick::Wrenfall::MemoryStream out = codec(in);
    EXPECT_EQ(out.Position(), 0u);
    return out.ToArray();
}

} // namespace compression_test
