/*
 * Holds the log file writer, password-based encryption, asset bundle paths and a random sign. The
 * log helpers all end in SaveLog. The text versions of Encrypt and Decrypt wrap the byte versions
 * in Base64, and both directions get their keys from DeriveKeys, using the salt stored in front of
 * the data.
 */
#include "account/Utilities.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Debug.hpp"
#include "engine/Random.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/crypto/Aes.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/CbcCipher.hpp"
#include "platform/crypto/HmacSha256.hpp"
#include "platform/crypto/Pbkdf2.hpp"
#include "platform/crypto/SecureRandom.hpp"

namespace Tallowick::Wrenfall {

namespace fs = std::filesystem;

namespace {
// The sizes and the iteration count are not stored with the data, so changing one makes data
// encrypted earlier unreadable.
constexpr std::size_t SaltSize = 16;
constexpr std::size_t AesKeySize = 16;
constexpr unsigned OwnerOnly = 0600;

struct Keys {
    std::vector<std::uint8_t> aes;
    std::vector<std::uint8_t> mac;
};

Keys DeriveKeys(std::string_view password, std::span<const std::uint8_t> salt) {
    // One derivation supplies both keys: the first 16 bytes encrypt, and the rest, as long as one
    // tag, authenticate.
    const std::vector<std::uint8_t> derived = platform::Pbkdf2::DeriveHmacSha1(
        password, salt, Utilities::KeyIterations, AesKeySize + platform::HmacSha256::tagSize);
    return {std::vector<std::uint8_t>(derived.begin(), derived.begin() + AesKeySize),
            std::vector<std::uint8_t>(derived.begin() + AesKeySize, derived.end())};
}
} // namespace

void Utilities::SaveLog(std::string_view message) {
    const fs::path file = engine::DataFolder::PersistentDataPath() / LogFileName;
    std::string contents;
    // A missing file leaves the contents empty, so the first message starts the log.
    if (std::ifstream in(file, std::ios::binary); in) {
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    contents.append(message);
    contents.push_back('\n');
    // Rewritten whole, so a kill mid-write keeps the lines written before.
    std::string why;
    if (!engine::AtomicFile::Write(file, contents, OwnerOnly, why)) {
        // Goes to the engine's log, because DebugError would lead back into SaveLog and the same
        // failing write.
        engine::Debug::LogError(std::string(LogFileName) + " could not be written: " + why);
    }
}

void Utilities::DebugLog(std::string_view message) { SaveLog(message); }

void Utilities::DebugError(std::string_view message) { SaveLog("Error: " + std::string(message)); }

void Utilities::DebugWarning(std::string_view message) { SaveLog("Warning: " + std::string(message)); }

// Here `key` is the data and `value` the password; the text version below names them the other way
// round. The result is salt, IV, ciphertext and tag, in that order.
std::vector<std::uint8_t> Utilities::Encrypt(std::span<const std::uint8_t> key, std::string_view value) {
    std::vector<std::uint8_t> out = platform::SecureRandom::Bytes(SaltSize + platform::Aes::ivSize);
    // Both views point into `out`, so they must be used before the insert below, which may move
    // its storage.
    const std::span<const std::uint8_t> salt(out.data(), SaltSize);
    const std::span<const std::uint8_t> iv(out.data() + SaltSize, platform::Aes::ivSize);
    const Keys keys = DeriveKeys(value, salt);
    // AES refuses empty input; an empty text is its PKCS#7 padding alone, one full block.
    const std::vector<std::uint8_t> padding(platform::Aes::blockSize, platform::Aes::blockSize);
    const std::vector<std::uint8_t> cipher =
        key.empty()
            ? platform::CbcCipher::Encrypt("AES-128-CBC", keys.aes, iv, padding, platform::CbcCipher::Padding::None)
            : platform::Aes::Encrypt(keys.aes, iv, key);
    out.insert(out.end(), cipher.begin(), cipher.end());
    // Computed once the ciphertext is in place, so the tag covers salt, IV and ciphertext, the
    // same range InternalDecrypt verifies.
    const platform::HmacSha256::Tag tag = platform::HmacSha256::Compute(keys.mac, out);
    out.insert(out.end(), tag.begin(), tag.end());
    return out;
}

std::optional<std::vector<std::uint8_t>> Utilities::InternalDecrypt(std::span<const std::uint8_t> key,
                                                                    std::string_view value) {
    constexpr std::size_t tagSize = platform::HmacSha256::tagSize;
    // The shortest valid input is one block: 16 bytes each of salt, IV and ciphertext plus a
    // 32-byte tag, 80 in all. Anything shorter must stop here, before the views below reach past
    // its end.
    if (key.size() < SaltSize + platform::Aes::ivSize + platform::Aes::blockSize + tagSize) return std::nullopt;
    const std::span<const std::uint8_t> sealed = key.first(key.size() - tagSize);
    const std::span<const std::uint8_t> salt = key.first(SaltSize);
    const std::span<const std::uint8_t> iv = key.subspan(SaltSize, platform::Aes::ivSize);
    const Keys keys = DeriveKeys(value, salt);
    // The tag is checked before decrypting, so a wrong password or altered data gives nothing
    // instead of garbage.
    if (!platform::HmacSha256::Verify(keys.mac, sealed, key.last(tagSize))) return std::nullopt;
    return platform::Aes::Decrypt(keys.aes, iv, sealed.subspan(SaltSize + platform::Aes::ivSize));
}

std::string Utilities::Encrypt(std::string_view value, std::string_view key) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
    return platform::Base64::Encode(Encrypt(std::span(bytes, value.size()), key));
}

std::optional<std::string> Utilities::Decrypt(std::string_view value, std::string_view key) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::Base64::Decode(value);
    // Callers have two failures to handle: text that is not Base64 throws, while a wrong password
    // or altered data returns nothing.
    if (!bytes) throw std::invalid_argument("the encrypted text is not Base64");
    const std::optional<std::vector<std::uint8_t>> plain = InternalDecrypt(*bytes, key);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

fs::path Utilities::GetAssetBundleLocalRoot() { return engine::DataFolder::ContentPath() / "AssetBundles"; }

fs::path Utilities::GetAssetBundleLocalPath(std::string_view assetBundleName) {
    return GetAssetBundleLocalRoot() / assetBundleName;
}

// The result is -1 or 1, never 0, so it can serve directly as a factor.
int Utilities::GetRandomSign() { return engine::Random::Range(0, 2) == 0 ? -1 : 1; }

} // namespace Tallowick::Wrenfall
