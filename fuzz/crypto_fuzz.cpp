// Base64 decoding and AES / Triple DES decryption of arbitrary bytes under a
// fixed key. Whatever decodes or decrypts must encode or encrypt back to the
// very input: Base64 is strict, and CBC under the same key and IV is
// deterministic.

#include "platform/crypto/Aes.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/TripleDes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 32> key = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                                              0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                                              0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
constexpr std::array<std::uint8_t, 16> iv = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                             0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};

template <class Cipher>
void Decrypt(std::span<const std::uint8_t> cipherKey, std::span<const std::uint8_t> cipherIv,
             std::span<const std::uint8_t> ciphertext) {
    if (ciphertext.empty()) {
        return; // refused by contract (std::invalid_argument)
    }
    const auto plain = Cipher::Decrypt(cipherKey, cipherIv, ciphertext);
    if (!plain) {
        return;
    }
    if (ciphertext.size() % Cipher::blockSize != 0 || plain->size() >= ciphertext.size()) {
        __builtin_trap();
    }
    // Padding that stripped everything leaves nothing Encrypt accepts.
    if (!plain->empty() && Cipher::Encrypt(cipherKey, cipherIv, *plain) !=
                               std::vector<std::uint8_t>(ciphertext.begin(), ciphertext.end())) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::span<const std::uint8_t> allKey(key);
    switch (data[0] % 5) {
    case 0: {
        const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
        if (const auto bytes = platform::Base64::Decode(text); bytes && platform::Base64::Encode(*bytes) != text) {
            __builtin_trap();
        }
        break;
    }
    case 1:
        Decrypt<platform::Aes>(allKey.first(16), iv, rest);
        break;
    case 2:
        Decrypt<platform::Aes>(allKey.first(24), iv, rest);
        break;
    case 3:
        Decrypt<platform::Aes>(allKey, iv, rest);
        break;
    case 4:
        Decrypt<platform::TripleDes>(allKey.first(platform::TripleDes::keySize),
                                     std::span<const std::uint8_t>(iv).first(platform::TripleDes::ivSize), rest);
        break;
    }
    return 0;
}
