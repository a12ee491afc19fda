#pragma once
// Small helpers: a plain-text log file "Logs.txt" in the persistent data
// folder, password-based text encryption, asset-bundle paths under the
// content folder and a random sign.
//
// Password encryption: AES-128-CBC with PKCS#7 padding under the first 16
// bytes of PBKDF2 (HMAC-SHA1, 1000 iterations) of the password with a random
// 16-byte salt; the next 32 bytes key an HMAC-SHA256 tag. The result is
// salt, IV (random), ciphertext and tag, checked tag first, so a wrong
// password or damaged data reads as nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

class Utilities {
public:
    static constexpr const char* LogFileName = "Logs.txt";
    static constexpr int KeyIterations = 1000;

    // Each appends one line to "Logs.txt" (made when missing).
    static void SaveLog(std::string_view message);
    static void DebugLog(std::string_view message);
    static void DebugError(std::string_view message);
    static void DebugWarning(std::string_view message);

    // The UTF-8 bytes of `value`, encrypted under the password `key`, as Base64.
    static std::string Encrypt(std::string_view value, std::string_view key);
    // Nothing for a wrong password or damaged data; throws std::invalid_argument
    // when `value` is not Base64.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view key);
    // Byte level: the data bytes (`key`) under the password (`value`).
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key, std::string_view value);
    static std::optional<std::vector<std::uint8_t>> InternalDecrypt(std::span<const std::uint8_t> key,
                                                                    std::string_view value);

    // The content folder (the game's streaming assets) joined with "AssetBundles".
    static std::filesystem::path GetAssetBundleLocalRoot();
    static std::filesystem::path GetAssetBundleLocalPath(std::string_view assetBundleName);
    // -1 or +1 with equal chance.
    static int GetRandomSign();
};

} // namespace Tallowick::Wrenfall
