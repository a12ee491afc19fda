/*
 * Packs and unpacks whole in-memory streams with raw deflate, gzip, a run-length code, a Huffman
 * code and an LZ77 code. Each codec reads its input into memory or walks it token by token, builds
 * a byte vector and returns it as a new stream; deflate and gzip are handed to the platform
 * library. Decoders throw CompressionError on input they reject, so no partial result reaches the
 * caller. Some methods seek to 0 first and others start at the stream's current position, so a
 * caller must check which applies. Encoder and decoder share the byte order helpers, and the
 * Huffman pair also shares BuildTree, so a change to these alters the stored format.
 */
#include "account/Compression.hpp"

#include "platform/crypto/Deflate.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace Tallowick::Wrenfall {

namespace {

// In the count position of a token this value announces literal bytes, so it can't be used as a
// run length.
constexpr std::uint8_t rleLiteralMarker = 0xFF;
// One below the marker, so a run's count byte is never mistaken for it.
constexpr std::size_t rleMaxRun = 254;
// Fits the single count byte of a literal token. The decoder's buffer has room for 255, the most
// that byte can say.
constexpr std::size_t rleMaxLiteral = 253;
// Shortest match looked for, and also the size of a literal token's data. A token header takes 4
// bytes, so three matched bytes cost 4 as a copy against 7 as a literal.
constexpr std::size_t lz77MinMatch = 3;

MemoryStream AtStart(std::vector<std::uint8_t> bytes)
{
    return MemoryStream(std::move(bytes));
}

// Low byte first whatever the host's order: 0x0102 is written as 02 01. GetInt16 reads it back.
void PutUInt16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutUInt32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Needs four readable bytes, low byte first. Each is widened to 32 bits unsigned before the shift,
// since a plain byte would be promoted to int and the top one could reach the sign bit.
std::uint32_t GetUInt32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16)
           | (std::uint32_t{bytes[3]} << 24);
}

// The result is signed, so stored bytes FF FF read as -1; LZ77Uncompress relies on this to turn
// away values above 32767 as negative.
std::int16_t GetInt16(const std::uint8_t* bytes)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// Reads exactly count bytes or fails, leaving nothing half-read to the caller.
void ReadExactly(MemoryStream& in, std::uint8_t* destination, std::size_t count, const char* what)
{
    if (in.Remaining() < count) {
        throw CompressionError(what);
    }
    in.Read(std::span(destination, count));
}

using NodePtr = std::unique_ptr<Compression::Node>;

// Leaves in table order; equal frequencies keep their list order (a stable
// sort by descending frequency before every step), which encoder and decoder
// share through the table. Once sorted, appending the new node and sorting
// again is the same as inserting it after every node at least as frequent.
NodePtr BuildTree(std::vector<NodePtr> nodes)
{
    const auto moreFrequent = [](const NodePtr& a, const NodePtr& b) { return a->frequency > b->frequency; };
    std::stable_sort(nodes.begin(), nodes.end(), moreFrequent);
    // Joins the two least frequent nodes from the back of the list, the last as left child. For
    // a:5, b:2, c:1, c and b become a node of 3, which then goes left of a; with 0 for left and 1
    // for right the codes are a = 1, b = 01, c = 00. Swapping the sides would change every code.
    while (nodes.size() > 1) {
        auto parent = std::make_unique<Compression::Node>();
        parent->leftPtr = std::move(nodes.back());
        nodes.pop_back();
        parent->rightPtr = std::move(nodes.back());
        nodes.pop_back();
        parent->frequency = parent->leftPtr->frequency + parent->rightPtr->frequency;
        const auto at = std::upper_bound(nodes.begin(), nodes.end(), parent, moreFrequent);
        nodes.insert(at, std::move(parent));
    }
    // No leaves give null, and a single leaf is returned as the root without a parent.
    // HuffmanUncompress handles both cases apart.
    return nodes.empty() ? nullptr : std::move(nodes.front());
}

// Reads the rest of the stream and unpacks it with maxDecodedSize as the limit. The library's
// empty result doesn't tell the causes apart, so one message covers them all.
MemoryStream Inflated(MemoryStream& fileIn, platform::Deflate::Format format, const char* what)
{
    const std::vector<std::uint8_t> packed = fileIn.ReadToEnd();
    auto bytes = platform::Deflate::Decompress(packed, Compression::maxDecodedSize, format);
    if (!bytes) {
        throw CompressionError(what);
    }
    return AtStart(std::move(*bytes));
}

} // namespace

// Packs the whole stream wherever its position is; Inflate does not rewind in the same way, so its
// input must already stand at the start of the packed data.
MemoryStream Compression::Deflate(MemoryStream& fileIn)
{
    fileIn.Seek(0);
    return AtStart(platform::Deflate::Compress(fileIn.ReadToEnd(), platform::Deflate::Format::Raw));
}

MemoryStream Compression::Inflate(MemoryStream& fileIn)
{
    return Inflated(fileIn, platform::Deflate::Format::Raw, "Deflate data is corrupt, truncated or too large");
}

// Packs from the current position on, unlike Deflate, so bytes already read are left out.
MemoryStream Compression::GZipCompress(MemoryStream& fileIn)
{
    return AtStart(platform::Deflate::Compress(fileIn.ReadToEnd(), platform::Deflate::Format::Gzip));
}

MemoryStream Compression::GZipUncompress(MemoryStream& fileIn)
{
    return Inflated(fileIn, platform::Deflate::Format::Gzip, "gzip data is corrupt, truncated or too large");
}

// Writes two kinds of token: a count and a value for a run, or the marker, a count and that many
// bytes for a stretch of singles. "AABCDD" becomes 02 'A', FF 02 'B' 'C', 02 'D'.
MemoryStream Compression::RLE(MemoryStream& fileIn)
{
    fileIn.Seek(0);
    const std::vector<std::uint8_t> input = fileIn.ReadToEnd();

    // First pass: runs of equal bytes, at most rleMaxRun long.
    struct Run {
        std::size_t length;
        std::uint8_t value;
    };
    std::vector<Run> runs;
    if (input.empty()) {
        // Empty input still gives one token, 00 FF, which decodes to zero bytes.
        runs.push_back({0, 0xFF});
    }
    for (std::size_t i = 0; i < input.size();) {
        std::size_t length = 1;
        // The cap splits long runs: 300 equal bytes become runs of 254 and 46. A run of 255 leaves
        // a single byte over, which then goes the way of the literals.
        while (i + length < input.size() && length < rleMaxRun && input[i + length] == input[i]) {
            ++length;
        }
        runs.push_back({length, input[i]});
        i += length;
    }

    // Second pass: single bytes gathered into literal tokens.
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> literal;
    // Writes the gathered singles as one token and empties the buffer. It must run before a run
    // token is written, or the bytes would change order.
    auto flushLiteral = [&] {
        if (literal.empty()) {
            return;
        }
        out.push_back(rleLiteralMarker);
        out.push_back(static_cast<std::uint8_t>(literal.size()));
        out.insert(out.end(), literal.begin(), literal.end());
        literal.clear();
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (run.length != 1) {
            flushLiteral();
            out.push_back(static_cast<std::uint8_t>(run.length));
            out.push_back(run.value);
        } else if (i + 1 == runs.size()) {
            // The format keeps a final single byte in a token of its own.
            flushLiteral();
            out.push_back(rleLiteralMarker);
            out.push_back(1);
            out.push_back(run.value);
        } else {
            literal.push_back(run.value);
            if (literal.size() == rleMaxLiteral) {
                flushLiteral();
            }
        }
    }
    flushLiteral();
    return AtStart(std::move(out));
}

MemoryStream Compression::RLEUncompress(MemoryStream& fileIn)
{
    fileIn.Seek(0);
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 2> token{};
    // Holds the largest count that a token's second byte can state, so token[1] needs no range
    // check before the read.
    std::array<std::uint8_t, 255> raw{};
    while (fileIn.Remaining() > 0) {
        ReadExactly(fileIn, token.data(), token.size(), "run-length data ends inside a token");
        const std::uint8_t count = token[0];
        if (count == rleLiteralMarker) {
            ReadExactly(fileIn, raw.data(), token[1], "run-length data ends inside a literal token");
            out.insert(out.end(), raw.begin(), raw.begin() + token[1]);
        } else {
            // A count of 0 adds nothing, which is how the encoder's token for empty input comes
            // back as an empty stream.
            out.insert(out.end(), count, token[1]);
        }
        // Tested after each token, so the buffer passes the limit by at most 255 bytes before the
        // throw.
        if (out.size() > maxDecodedSize) {
            throw CompressionError("run-length data decodes to more than the decoder accepts");
        }
    }
    return AtStart(std::move(out));
}

// Writes a 4-byte table size, then 5 bytes for each distinct byte (value and frequency), then the
// packed codes. Empty input gives a table size of 0 and nothing more.
MemoryStream Compression::HuffmanCompress(MemoryStream& fileIn)
{
    fileIn.Seek(0);
    const std::vector<std::uint8_t> input = fileIn.ReadToEnd();
    // Keeps the counters below from wrapping, even if the input is one byte repeated throughout.
    if (input.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw CompressionError("Huffman input too large for 32-bit frequencies");
    }

    std::array<std::uint32_t, 256> counts{};
    std::vector<std::uint8_t> order;
    for (std::uint8_t b : input) {
        // Lists bytes by first occurrence. The table is written in this order, and BuildTree
        // breaks ties by it, so the decoder gets the same tree from the table alone.
        if (counts[b]++ == 0) {
            order.push_back(b);
        }
    }

    std::vector<std::uint8_t> out;
    PutUInt32(out, static_cast<std::uint32_t>(order.size()));
    std::vector<NodePtr> leaves;
    for (std::uint8_t value : order) {
        out.push_back(value);
        PutUInt32(out, counts[value]);
        auto leaf = std::make_unique<Node>();
        leaf->value = value;
        leaf->frequency = counts[value];
        leaf->actualValue = true;
        leaves.push_back(std::move(leaf));
    }
    const NodePtr root = BuildTree(std::move(leaves));

    // Paths remembered per byte value, as bit strings (0 left, 1 right).
    std::array<std::vector<std::uint8_t>, 256> codes;
    for (std::uint8_t value : order) {
        bool found = false;
        const std::vector<const Node*> path = FindValue(root.get(), value, found);
        // Turns the path from root to leaf into one bit for each step. A root that is itself a
        // leaf has a path of one node, so its code is empty.
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            codes[value].push_back(path[k + 1] == path[k]->leftPtr.get() ? 0 : 1);
        }
    }

    std::uint8_t current = 0;
    int filled = 0;
    for (std::uint8_t b : input) {
        for (std::uint8_t bit : codes[b]) {
            // Fills each byte from its lowest bit up. With a = 1 and b = 01, "ab" gives the bits
            // 1, 0, 1 and so the byte 5.
            current = static_cast<std::uint8_t>(current | (bit << filled));
            if (++filled == 8) {
                out.push_back(current);
                current = 0;
                filled = 0;
            }
        }
    }
    // The unused high bits of the last byte stay 0. The decoder stops by the number of symbols, so
    // it doesn't take them for codes.
    if (filled > 0) {
        out.push_back(current);
    }
    return AtStart(std::move(out));
}

// Rebuilds the tree from the table, then walks it bit by bit. Reading starts at the current
// position, so the stream must stand at the table size.
MemoryStream Compression::HuffmanUncompress(MemoryStream& fileIn)
{
    std::array<std::uint8_t, 5> field{};
    ReadExactly(fileIn, field.data(), 4, "Huffman data ends inside the table size");
    // Read as signed, so a size of 0x80000000 or more turns negative and fails the range check
    // along with sizes above 256.
    const auto count = static_cast<std::int32_t>(GetUInt32(field.data()));
    if (count < 0 || count > 256) {
        throw CompressionError("Huffman table size out of range");
    }

    std::array<bool, 256> seen{};
    std::uint64_t total = 0;
    std::vector<NodePtr> leaves;
    for (std::int32_t i = 0; i < count; ++i) {
        ReadExactly(fileIn, field.data(), field.size(), "Huffman data ends inside the table");
        const std::uint8_t value = field[0];
        const std::uint32_t frequency = GetUInt32(field.data() + 1);
        // The encoder writes each byte once with a count of at least 1, so an entry that breaks
        // this marks the table as bad before a tree is built on it.
        if (seen[value] || frequency == 0) {
            throw CompressionError("Huffman table lists a byte twice or with no occurrence");
        }
        seen[value] = true;
        total += frequency;
        auto leaf = std::make_unique<Node>();
        leaf->value = value;
        leaf->frequency = frequency;
        leaf->actualValue = true;
        leaves.push_back(std::move(leaf));
    }
    // Stands before BuildTree, so the frequencies summed in parent nodes stay within the limit
    // too.
    if (total > maxDecodedSize) {
        throw CompressionError("Huffman table claims more data than the decoder accepts");
    }
    const NodePtr root = BuildTree(std::move(leaves));

    std::vector<std::uint8_t> out;
    if (!root) {
        return AtStart(std::move(out));
    }
    if (root->actualValue) {
        // One distinct byte: its code has no bits, the table alone says how many.
        out.assign(static_cast<std::size_t>(total), root->value);
        return AtStart(std::move(out));
    }

    // Every symbol takes at least one bit, so the input caps the real size.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(total, std::uint64_t{fileIn.Remaining()} * 8)));
    const Node* node = root.get();
    while (out.size() < total) {
        const int next = fileIn.ReadByte();
        if (next < 0) {
            throw CompressionError("Huffman data ends before all symbols are decoded");
        }
        for (int bit = 0; bit < 8 && out.size() < total; ++bit) {
            // The root is no leaf here and BuildTree gives each inner node both children, so the
            // step can't reach null. The node is kept from one input byte to the next, because a
            // code may span two of them.
            node = ((next >> bit) & 1) == 0 ? node->leftPtr.get() : node->rightPtr.get();
            if (node->actualValue) {
                out.push_back(node->value);
                node = root.get();
            }
        }
    }
    return AtStart(std::move(out));
}

// Writes tokens of two 16-bit numbers, index and length; 0 and 0 announce literal bytes.
// "abcabcabc" gives two literals "abc" and then the copy (0, 3), since the second "abc" still
// finds the window too short to search.
MemoryStream Compression::LZ77(MemoryStream& fileIn)
{
    const std::vector<std::uint8_t> input = fileIn.ReadToEnd();
    const std::uint8_t* data = input.data();
    const std::size_t size = input.size();
    std::vector<std::uint8_t> out;

    std::size_t position = 0;
    while (position < size) {
        const std::size_t ahead = std::min(lz77LookAhead, size - position);
        // A tail of one or two bytes goes out as a short literal. The decoder accepts a short
        // literal just at the end of the data, so lz77LookAhead must not fall below lz77MinMatch.
        if (ahead < lz77MinMatch) {
            PutUInt16(out, 0);
            PutUInt16(out, 0);
            out.insert(out.end(), data + position, data + position + ahead);
            position += ahead;
            continue;
        }

        // The window is the last bytes encoded; starts from windowLength - 3
        // on are not tried, so a match never runs into the look-ahead.
        const std::size_t windowStart = position > lz77WindowSize ? position - lz77WindowSize : 0;
        const std::uint8_t* window = data + windowStart;
        const std::size_t windowLength = position - windowStart;
        match best;
        // Also keeps the subtraction below from wrapping. With a window of 4 bytes lastStart is 1,
        // so index 0 is the one start tried.
        if (windowLength > lz77MinMatch) {
            const std::size_t lastStart = windowLength - lz77MinMatch; // excluded
            const std::uint8_t* look = data + position;
            std::size_t i = 0;
            while (i < lastStart) {
                // Jumps to the next place where the first byte fits instead of testing each start.
                // As i stays below lastStart, reading window[i + 1] and window[i + 2] stays inside
                // the window.
                const void* hit = std::memchr(window + i, look[0], lastStart - i);
                if (!hit) {
                    break;
                }
                i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - window);
                if (window[i + 1] == look[1] && window[i + 2] == look[2]) {
                    std::size_t length = lz77MinMatch;
                    while (length < ahead && i + length < windowLength && window[i + length] == look[length]) {
                        ++length;
                    }
                    if (length > static_cast<std::size_t>(best.length)) {
                        // The index counts from the window's start, not back from the current
                        // position. Both numbers are stored as signed 16-bit values, so
                        // lz77WindowSize and lz77LookAhead must not go beyond 32767.
                        best.index = static_cast<std::int16_t>(i);
                        best.length = static_cast<std::int16_t>(length);
                        if (length == ahead) {
                            break; // nothing later can be longer, and ties go to the earliest
                        }
                    }
                }
                ++i;
            }
        }

        if (best.length == 0) {
            PutUInt16(out, 0);
            PutUInt16(out, 0);
            out.insert(out.end(), data + position, data + position + lz77MinMatch);
            position += lz77MinMatch;
        } else {
            // A match has at least 3 bytes, so even one at index 0 differs from the literal header
            // 0, 0.
            PutUInt16(out, static_cast<std::uint16_t>(best.index));
            PutUInt16(out, static_cast<std::uint16_t>(best.length));
            position += static_cast<std::size_t>(best.length);
        }
    }
    return AtStart(std::move(out));
}

// Replays the tokens from the current position. The output so far is as long as the encoder's
// position was at the same token, so both work out the same window and an index means the same
// place.
MemoryStream Compression::LZ77Uncompress(MemoryStream& fileIn)
{
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 4> header{};
    while (fileIn.Remaining() > 0) {
        ReadExactly(fileIn, header.data(), header.size(), "LZ77 data ends inside a token");
        const std::int16_t index = GetInt16(header.data());
        const std::int16_t length = GetInt16(header.data() + 2);
        // The window is the last lz77WindowSize bytes written before this token.
        const std::size_t windowStart = out.size() > lz77WindowSize ? out.size() - lz77WindowSize : 0;
        const std::size_t windowLength = out.size() - windowStart;
        if (index == 0 && length == 0) {
            // Takes three bytes, or what is left for a short last literal; a header with nothing
            // after it is an error.
            const std::size_t count = std::min(lz77MinMatch, fileIn.Remaining());
            if (count == 0) {
                throw CompressionError("LZ77 data ends before a literal token's bytes");
            }
            const std::size_t at = out.size();
            out.resize(at + count);
            fileIn.Read(std::span(out.data() + at, count));
            continue;
        }
        // An index beside a length of 0 fails here as well, since the literal form needs both to
        // be 0.
        if (index < 0 || length <= 0 || static_cast<std::size_t>(index) >= windowLength) {
            throw CompressionError("LZ77 copy token points outside the window");
        }
        if (out.size() + static_cast<std::size_t>(length) > maxDecodedSize) {
            throw CompressionError("LZ77 data decodes to more than the decoder accepts");
        }
        // Bytes appended during the copy join the window at once, so an
        // overlapping copy repeats them.
        const std::size_t from = windowStart + static_cast<std::size_t>(index);
        // Reads by index because push_back may move the buffer. With "ab" written so far, index 0
        // and length 5 append "ababa": the third byte copied is the first one this loop added.
        for (std::size_t k = 0; k < static_cast<std::size_t>(length); ++k) {
            out.push_back(out[from + k]);
        }
    }
    return AtStart(std::move(out));
}

// Searches depth first, left before right, and returns the nodes from start down to the leaf, or
// an empty path with found false. Only nodes with actualValue set are compared, so the value field
// of an inner node plays no part.
std::vector<const Compression::Node*> Compression::FindValue(const Node* start, std::uint8_t value, bool& found)
{
    found = false;
    if (!start) {
        return {};
    }
    if (start->actualValue && start->value == value) {
        found = true;
        return {start};
    }
    for (const Node* child : {start->leftPtr.get(), start->rightPtr.get()}) {
        std::vector<const Node*> path = FindValue(child, value, found);
        if (found) {
            // Each level puts itself in front as the recursion returns, which leaves the root
            // first, as HuffmanCompress needs.
            path.insert(path.begin(), start);
            return path;
        }
    }
    return {};
}

} // namespace Tallowick::Wrenfall
