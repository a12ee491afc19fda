#pragma once
// AES in CBC mode with PKCS#7 padding over byte streams, for the save file.
// The default key (32 bytes, AES-256) and initialisation vector (16 bytes)
// are a setting of the build (content/account/savefile.json, with the
// built-in values as its default); they are never stored in a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "account/MemoryStream.hpp"

namespace Tallowick::Wrenfall {

class Encryption {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IVSize = 16;
    // The setting, relative to the content folder.
    static constexpr const char* SettingsFile = "account/savefile.json";

    static const std::vector<std::uint8_t>& DefaultKey();
    static const std::vector<std::uint8_t>& DefaultIV();
    // Replaces the defaults (a key of 16, 24 or 32 bytes and a 16-byte IV); false when the sizes are wrong.
    static bool SetDefaults(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv);
    // Back to the built-in values.
    static void ResetDefaults();
    // Reads {"key": hex, "iv": hex}; a missing or bad file is logged and the built-in values stay.
    static void LoadSettings(const std::filesystem::path& file);

    // Encrypts the stream from its position to the end; throws std::invalid_argument
    // ("Plaintext stream to encrypt is empty or null!") when nothing is left to read.
    static MemoryStream AESEncrypt(MemoryStream& plaintext, std::optional<std::span<const std::uint8_t>> newKey = {},
                                   std::optional<std::span<const std::uint8_t>> newIV = {});
    // Decrypts from the stream's position; throws std::invalid_argument on an
    // empty stream and std::runtime_error when the key is wrong or the data damaged.
    static MemoryStream AESDecrypt(MemoryStream& cipherText, std::optional<std::span<const std::uint8_t>> newKey = {},
                                   std::optional<std::span<const std::uint8_t>> newIV = {});
};

} // namespace Tallowick::Wrenfall
