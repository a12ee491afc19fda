/*
 * Encrypts and decrypts streams with AES, using a process-wide default key and initialisation
 * vector unless the caller passes its own. The defaults start as the built-in values and are
 * replaced as a pair by SetDefaults, directly or through LoadSettings, which reads them as
 * hexadecimal text. Data must be decrypted with the same pair it was encrypted with, so settings
 * have to be loaded before the first stream is handled.
 */
#include "account/Encryption.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Debug.hpp"
#include "platform/crypto/Aes.hpp"

namespace Tallowick::Wrenfall {

namespace {

const std::vector<std::uint8_t>& BuiltInKey() {
    static const std::vector<std::uint8_t> key = {0x57, 0x72, 0x65, 0x6e, 0x66, 0x61, 0x6c, 0x6c, 0x9c, 0x3e, 0x51,
                                                  0x0b, 0xd4, 0x77, 0x2a, 0xe8, 0x13, 0x86, 0xfa, 0x40, 0x6d, 0xc1,
                                                  0x29, 0xb5, 0x0e, 0x93, 0x5f, 0x71, 0xa8, 0x34, 0xcd, 0x62};
    return key;
}

const std::vector<std::uint8_t>& BuiltInIV() {
    static const std::vector<std::uint8_t> iv = {0x3b, 0xe1, 0x07, 0x94, 0x5a, 0xc8, 0x26, 0x7f,
                                                 0xd2, 0x41, 0x98, 0x0c, 0x6e, 0xb3, 0x15, 0xa7};
    return iv;
}

struct Defaults {
    std::vector<std::uint8_t> key = BuiltInKey();
    std::vector<std::uint8_t> iv = BuiltInIV();
};

// Built on the first call, so the defaults exist even when another static initialiser asks for
// them.
Defaults& Current() {
    static Defaults defaults;
    return defaults;
}

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::string pair = text.substr(i, 2);
        // std::stoi alone would take "5g" as 5, accept a sign or leading space, and throw on "zz";
        // this check lets only two real digits through. "3bE1" becomes the bytes 0x3b and 0xe1.
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
    }
    return bytes;
}

bool ValidKeySize(std::size_t size) { return size == 16 || size == 24 || size == 32; }

std::span<const std::uint8_t> Choose(const std::optional<std::span<const std::uint8_t>>& given,
                                     const std::vector<std::uint8_t>& fallback) {
    // Only a missing argument falls back; a span that was passed is used even if empty. Key and
    // vector are chosen separately, and the result is a view that must not outlive its source.
    return given ? *given : std::span<const std::uint8_t>(fallback);
}

} // namespace

// Refers to the live default, so its contents change with the next SetDefaults or ResetDefaults.
const std::vector<std::uint8_t>& Encryption::DefaultKey() { return Current().key; }

const std::vector<std::uint8_t>& Encryption::DefaultIV() { return Current().iv; }

bool Encryption::SetDefaults(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv) {
    // Both sizes are checked before either value is assigned, so a refused call leaves the old
    // pair whole.
    if (!ValidKeySize(key.size()) || iv.size() != IVSize) return false;
    Current().key = std::move(key);
    Current().iv = std::move(iv);
    return true;
}

void Encryption::ResetDefaults() { Current() = Defaults(); }

void Encryption::LoadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogWarning("Save file key setting " + file.string() + " not found; the built-in key is used.");
        return;
    }
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the
    // is_object test below.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    std::optional<std::vector<std::uint8_t>> key, iv;
    if (settings.is_object() && settings.contains("key") && settings["key"].is_string() && settings.contains("iv") &&
        settings["iv"].is_string()) {
        key = FromHex(settings["key"].get<std::string>());
        iv = FromHex(settings["iv"].get<std::string>());
    }
    // The order matters: the optionals are dereferenced only once both are known to hold bytes.
    // Empty text passes FromHex as zero bytes and is refused here by the size check.
    if (!key || !iv || !SetDefaults(std::move(*key), std::move(*iv))) {
        engine::Debug::LogError("Save file key setting " + file.string() +
                                " is not {\"key\": 32, 48 or 64 hexadecimal digits, \"iv\": 32}; the built-in key is "
                                "used.");
    }
}

MemoryStream Encryption::AESEncrypt(MemoryStream& plaintext, std::optional<std::span<const std::uint8_t>> newKey,
                                    std::optional<std::span<const std::uint8_t>> newIV) {
    if (plaintext.Remaining() == 0) throw std::invalid_argument("Plaintext stream to encrypt is empty or null!");
    // Reads to the end, so the caller's stream has nothing left afterwards unless it is rewound.
    const std::vector<std::uint8_t> bytes = plaintext.ReadToEnd();
    return MemoryStream(platform::Aes::Encrypt(Choose(newKey, DefaultKey()), Choose(newIV, DefaultIV()), bytes));
}

MemoryStream Encryption::AESDecrypt(MemoryStream& cipherText, std::optional<std::span<const std::uint8_t>> newKey,
                                    std::optional<std::span<const std::uint8_t>> newIV) {
    if (cipherText.Remaining() == 0) throw std::invalid_argument("Ciphertext stream to decrypt is empty or null!");
    const std::vector<std::uint8_t> bytes = cipherText.ReadToEnd();
    std::optional<std::vector<std::uint8_t>> plain =
        platform::Aes::Decrypt(Choose(newKey, DefaultKey()), Choose(newIV, DefaultIV()), bytes);
    // A failed decryption comes back as an empty optional and is turned into an exception, so it
    // cannot be mistaken for empty plaintext.
    if (!plain) throw std::runtime_error("the data could not be decrypted (wrong key or damaged data)");
    return MemoryStream(std::move(*plain));
}

} // namespace Tallowick::Wrenfall
