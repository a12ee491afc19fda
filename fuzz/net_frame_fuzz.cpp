// The receive path as the client runs it: TCP bytes in arbitrary pieces
// through the frame decoder, each message's header, then the record its
// tag names. The same bytes also go in whole, as one UDP datagram.

#include "RecordDecoders.hpp"
#include "engine/Debug.hpp"
#include "net/messages/Message.hpp"
#include "platform/realtime/TcpFrameDecoder.hpp"

#include <cstddef>
#include <cstdint>

using namespace Tallowick::Wrenfall;

namespace {

void HandleMessage(std::span<const uint8_t> bytes) {
    const auto message = Message::TryDecode(bytes);
    if (!message || message->tag >= Fuzz::kRecordOfTag.size() || Fuzz::kRecordOfTag[message->tag] < 0) {
        return;
    }
    MessageReader reader = message->GetReader();
    try {
        Fuzz::kRecords[static_cast<size_t>(Fuzz::kRecordOfTag[message->tag])](reader);
    } catch (const WireFormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    HandleMessage(input);

    // Piece sizes cycle through the input's own first byte so splits vary.
    platform::TcpFrameDecoder decoder;
    const size_t step = size > 0 ? (data[0] % 7) + 1 : 1;
    std::vector<uint8_t> body;
    for (size_t at = 0; at < size; at += step) {
        decoder.Feed(input.subspan(at, std::min(step, size - at)));
        for (;;) {
            const auto r = decoder.Next(body);
            if (r == platform::TcpFrameDecoder::Result::Message) {
                HandleMessage(body);
                continue;
            }
            if (r == platform::TcpFrameDecoder::Result::Broken) {
                return 0;
            }
            break;
        }
    }
    return 0;
}
