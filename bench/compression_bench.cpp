// The compression kit on 1 MiB of a save-like JSON text and of random bytes,
// with zlib's own raw Deflate at the same level beside it. Counters:
// output_bytes (size of one result) and ratio (output over input).

#include "account/Compression.hpp"
#include "platform/crypto/Guid.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tallowick::Wrenfall::Compression;
using Tallowick::Wrenfall::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t inputSize = std::size_t{1} << 20;

// Records as the save file writes them: a GUID, components with typed fields.
Bytes SaveJson()
{
    // The fixed seed repeats the same draws on every run, so output_bytes can be compared between
    // runs.
    std::mt19937 random(2024);
    const char* const components[] = {"PlayerController", "CurrencyManager", "LevelProgress", "UniqueID",
                                      "BalloonSpawner", "CheckpointFlag"};
    const char* const fields[] = {"health", "coins", "gems", "unlocked", "rating", "position", "isCollected"};
    std::string text = "[";
    while (text.size() < inputSize) {
        platform::Guid::Bytes id;
        // Fresh random bytes per record, so the identifiers do not repeat while the keys around
        // them do.
        for (auto& b : id) b = static_cast<std::uint8_t>(random());
        nlohmann::ordered_json record;
        record["$type"] = "Tallowick.Wrenfall.InformationManager, Assembly-CSharp";
        record["_guid"] = platform::Guid(id).ToString();
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // The draw happens once, in the initialiser: 1 to 4 components, each with 1 to 5 fields
        // whose names may repeat.
        for (std::uint32_t c = random() % 4 + 1; c > 0; --c) {
            nlohmann::ordered_json component;
            component["componentType"] = components[random() % 6];
            nlohmann::ordered_json values = nlohmann::ordered_json::array();
            for (std::uint32_t f = random() % 5 + 1; f > 0; --f) {
                nlohmann::ordered_json field;
                field["fieldName"] = fields[random() % 7];
                switch (random() % 3) {
                case 0: field["value"] = static_cast<int>(random() % 10000); break;
                // A draw of 12345 becomes 123.45; the range is 0.00 to 999.99.
                case 1: field["value"] = static_cast<float>(random() % 100000) / 100.0f; break;
                default: field["value"] = random() % 2 == 0; break;
                }
                values.push_back(field);
            }
            component["fields"] = values;
            list.push_back(component);
        }
        record["components"] = list;
        text += record.dump() + ",";
    }
    // Only ever shortens, since the loop stops at or past the size. The last record is usually cut
    // midway and the array is never closed, which suits byte codecs but not a JSON parser.
    text.resize(inputSize);
    return {text.begin(), text.end()};
}

// Bytes without patterns show the worst case: a codec can do little but add overhead, so expect a
// ratio near or above 1.
Bytes RandomBytes()
{
    std::mt19937 random(99);
    Bytes data(inputSize);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    return data;
}

// The first call builds both inputs whatever the kind, and later calls reuse them. Callers fetch
// theirs before the timed loop, so generation is never measured. Any kind other than 0 selects the
// random bytes.
const Bytes& Input(std::int64_t kind)
{
    static const Bytes json = SaveJson();
    static const Bytes noise = RandomBytes();
    return kind == 0 ? json : noise;
}

// Call after the timed loop, when the iteration count is final. An output of 262144 bytes from
// 1048576 gives a ratio of 0.25.
void Report(benchmark::State& state, std::size_t inputBytes, std::size_t outputBytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(inputBytes));
    state.counters["output_bytes"] = static_cast<double>(outputBytes);
    state.counters["ratio"] = static_cast<double>(outputBytes) / static_cast<double>(inputBytes);
    state.SetLabel(state.range(0) == 0 ? "save json" : "random");
}

using Codec = MemoryStream (*)(MemoryStream&);

void Encode(benchmark::State& state, Codec encode)
{
    const Bytes& input = Input(state.range(0));
    MemoryStream in(input);
    std::size_t outputBytes = 0;
    for (auto _ : state) {
        // The stream is shared by all passes; without the rewind a later pass could start where
        // the last one stopped reading.
        in.Seek(0);
        MemoryStream out = encode(in);
        outputBytes = out.Length();
        // Keeps the optimiser from dropping a result nobody reads.
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    Report(state, input.size(), outputBytes);
}

// Throughput counts the decoded bytes, so both directions compare.
void Decode(benchmark::State& state, Codec encode, Codec decode)
{
    const Bytes& input = Input(state.range(0));
    MemoryStream plain(input);
    // Packing happens once, outside the timed loop, so only decoding is measured.
    MemoryStream packed = encode(plain);
    for (auto _ : state) {
        packed.Seek(0);
        MemoryStream out = decode(packed);
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    // Passes the packed size, so output_bytes and ratio mean the same as for the encoder of the
    // pair.
    Report(state, input.size(), packed.Length());
}

void BM_KitDeflate(benchmark::State& state) { Encode(state, &Compression::Deflate); }
// Decode has to be given a matching pair, since its input is whatever the first codec wrote.
void BM_KitInflate(benchmark::State& state) { Decode(state, &Compression::Deflate, &Compression::Inflate); }
void BM_KitGZipCompress(benchmark::State& state) { Encode(state, &Compression::GZipCompress); }
void BM_KitGZipUncompress(benchmark::State& state)
{
    Decode(state, &Compression::GZipCompress, &Compression::GZipUncompress);
}
void BM_KitRLE(benchmark::State& state) { Encode(state, &Compression::RLE); }
void BM_KitRLEUncompress(benchmark::State& state) { Decode(state, &Compression::RLE, &Compression::RLEUncompress); }
void BM_KitHuffmanCompress(benchmark::State& state) { Encode(state, &Compression::HuffmanCompress); }
void BM_KitHuffmanUncompress(benchmark::State& state)
{
    Decode(state, &Compression::HuffmanCompress, &Compression::HuffmanUncompress);
}
void BM_KitLZ77(benchmark::State& state) { Encode(state, &Compression::LZ77); }
void BM_KitLZ77Uncompress(benchmark::State& state) { Decode(state, &Compression::LZ77, &Compression::LZ77Uncompress); }

// zlib straight, raw Deflate at the default level, one call into a buffer
// sized by deflateBound: the floor for the kit's Deflate.
void BM_ZlibRawDeflate(benchmark::State& state)
{
    const Bytes& input = Input(state.range(0));
    // Lives outside the loop, so passes after the first find the buffer already at full size.
    Bytes output;
    std::size_t outputBytes = 0;
    for (auto _ : state) {
        // Zeroed allocator fields make zlib use its own default allocation.
        z_stream stream{};
        // Negative window bits select raw Deflate, with no zlib header or checksum.
        if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::runtime_error("deflateInit2 failed");
        }
        // The bound depends on the settings above, so it is taken after the initialisation. It
        // leaves room for a single Z_FINISH call to complete.
        output.resize(deflateBound(&stream, static_cast<uLong>(input.size())));
        stream.next_in = const_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = output.data();
        stream.avail_out = static_cast<uInt>(output.size());
        if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
            throw std::runtime_error("deflate did not finish");
        }
        // total_out is the real size; output.size() is only the bound.
        outputBytes = stream.total_out;
        deflateEnd(&stream);
        benchmark::DoNotOptimize(output.data());
    }
    Report(state, input.size(), outputBytes);
}

} // namespace

// Argument 0 runs on the save JSON and 1 on the random bytes, as Input decides.
BENCHMARK(BM_ZlibRawDeflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitDeflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitInflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitGZipCompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitGZipUncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitRLE)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitRLEUncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitHuffmanCompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitHuffmanUncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitLZ77)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitLZ77Uncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
