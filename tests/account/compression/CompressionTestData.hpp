#pragma once
// Inputs and helpers shared by the compression kit's tests.

#include "account/Compression.hpp"
#include "account/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace compression_test {

using Bytes = std::vector<std::uint8_t>;
using Tallowick::Wrenfall::Compression;
using Tallowick::Wrenfall::CompressionError;
using Tallowick::Wrenfall::MemoryStream;
using Codec = MemoryStream (*)(MemoryStream&);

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

inline MemoryStream Stream(const Bytes& bytes)
{
    return MemoryStream(bytes);
}

// Runs one of the kit's coders over the bytes; each hands back a stream at its start.
inline Bytes Coded(Codec codec, const Bytes& input)
{
    MemoryStream in = Stream(input);
    MemoryStream out = codec(in);
    EXPECT_EQ(out.Position(), 0u);
    return out.ToArray();
}

// Random bytes and runs, from empty to well past every window and block size.
inline void ExpectRoundTrips(Codec encode, Codec decode, unsigned seed)
{
    for (std::size_t size : {0u, 1u, 2u, 255u, 4096u, 100000u}) {
        SCOPED_TRACE(size);
        for (const Bytes& input : {RandomBytes(size, seed), Runs(size, seed + 1)}) {
            EXPECT_EQ(Coded(decode, Coded(encode, input)), input);
        }
    }
}

} // namespace compression_test
