/*
 * Encrypts the bytes of a preference store with AES-256-GCM and decrypts them again, as overrides
 * of two PreferenceStore hooks. Both hooks first load or make the key, which then stays in memory,
 * and both agree on one layout: marker, nonce, ciphertext, tag. The shared instance lives in a
 * single static slot that either follows the persistent data folder or stays at a folder bound by
 * hand.
 */
#include "engine/prefs/ProtectedStore.hpp"

#include "engine/Debug.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t KeySize = 32;
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
const std::string Magic = "WFPS1";

struct Binding {
    std::unique_ptr<ProtectedStore> store;
    // Bound by hand; otherwise the store follows the persistent data folder.
    bool explicitFolder = false;
};

Binding& SharedSlot() {
    static Binding binding;
    return binding;
}

// Owns one OpenSSL context for one operation, so each early return frees it. Allocation can give
// null; users test ctx before the first call, and freeing null does nothing.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

auto Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
auto Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

} // namespace

ProtectedStore::ProtectedStore(fs::path folder)
    : PreferenceStore(folder, FileName), keyPath_(folder / KeyFileName) {}

// In following mode the folder is compared on each call and a change replaces the store. That ends
// the life of the old object, so references from earlier calls must not be kept.
ProtectedStore& ProtectedStore::Shared() {
    Binding& slot = SharedSlot();
    if (!slot.explicitFolder) {
        fs::path folder = DataFolder::PersistentDataPath();
        if (!slot.store || slot.store->Folder() != folder) slot.store = std::make_unique<ProtectedStore>(folder);
    }
    return *slot.store;
}

void ProtectedStore::BindShared(const fs::path& folder) {
    SharedSlot().store = std::make_unique<ProtectedStore>(folder);
    SharedSlot().explicitFolder = true;
}

void ProtectedStore::UnbindShared() {
    SharedSlot().store.reset();
    SharedSlot().explicitFolder = false;
}

// Once loaded, the key is not read from disk again by this object. A key file of any length but 32
// bytes is moved aside rather than overwritten, and data sealed under it will not open with the
// new key.
bool ProtectedStore::EnsureKey() {
    if (key_.size() == KeySize) return true;
    std::error_code ec;
    if (!fs::exists(keyPath_, ec)) return MakeKey();

    std::ifstream in(keyPath_, std::ios::binary);
    std::ostringstream raw;
    if (in) raw << in.rdbuf();
    if (in && raw.str().size() == KeySize) {
        DataFolder::RestrictToOwner(keyPath_, "Protected store key file");
        key_ = raw.str();
        return true;
    }
    fs::path aside = AtomicFile::SetAside(keyPath_);
    Debug::LogError("Protected store key file \"" + keyPath_.string() + "\" is invalid; kept as \"" +
                    aside.string() + "\", making a new key");
    return MakeKey();
}

bool ProtectedStore::MakeKey() {
    std::string key(KeySize, '\0');
    if (RAND_bytes(Bytes(key), static_cast<int>(KeySize)) != 1) {
        Debug::LogError("Protected store could not make a key: no random source");
        return false;
    }
    std::string why;
    if (!AtomicFile::Write(keyPath_, key, 0600, why)) {
        Debug::LogError("Protected store key file \"" + keyPath_.string() + "\" could not be written: " + why);
        return false;
    }
    // Kept only after the file is written, so nothing is sealed under a key that would vanish with
    // the process.
    key_ = std::move(key);
    return true;
}

// The result is 33 bytes longer than the input: 5 of marker, 12 of nonce and 16 of tag. Ten bytes
// of text give 43.
std::optional<std::string> ProtectedStore::Seal(const std::string& plain) {
    if (!EnsureKey()) return std::nullopt;
    // A fresh nonce for each call, because GCM loses its protection when one key meets the same
    // nonce twice.
    std::string nonce(NonceSize, '\0');
    if (RAND_bytes(Bytes(nonce), static_cast<int>(NonceSize)) != 1) return std::nullopt;

    CipherContext c;
    std::string cipher(plain.size() + 16, '\0');
    std::string tag(TagSize, '\0');
    int len = 0;
    int total = 0;
    // The order matters: choose the cipher, set the nonce length, then give key and nonce. The
    // update with a null output feeds the marker in as authenticated but unencrypted data, so
    // Unseal must feed the same bytes.
    bool ok = c.ctx != nullptr &&
              EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) == 1 &&
              EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key_), Bytes(nonce)) == 1 &&
              EVP_EncryptUpdate(c.ctx, nullptr, &len, Bytes(Magic), static_cast<int>(Magic.size())) == 1 &&
              EVP_EncryptUpdate(c.ctx, Bytes(cipher), &len, Bytes(plain), static_cast<int>(plain.size())) == 1;
    if (ok) {
        total = len;
        ok = EVP_EncryptFinal_ex(c.ctx, Bytes(cipher) + total, &len) == 1 &&
             EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize), Bytes(tag)) == 1;
        total += len;
    }
    if (!ok) return std::nullopt;
    // The buffer had 16 spare bytes; cut it to what was written so that the tag follows the
    // ciphertext directly.
    cipher.resize(static_cast<size_t>(total));
    return Magic + nonce + cipher + tag;
}

std::optional<std::string> ProtectedStore::Unseal(const std::string& bytes, std::string& why) {
    if (!EnsureKey()) {
        why = "no key";
        return std::nullopt;
    }
    // This length check keeps the subtractions below from wrapping around. Exactly 33 bytes leaves
    // an empty ciphertext.
    if (bytes.size() < Magic.size() + NonceSize + TagSize || bytes.compare(0, Magic.size(), Magic) != 0) {
        why = "not a protected store file";
        return std::nullopt;
    }
    std::string nonce = bytes.substr(Magic.size(), NonceSize);
    std::string cipher = bytes.substr(Magic.size() + NonceSize, bytes.size() - Magic.size() - NonceSize - TagSize);
    std::string tag = bytes.substr(bytes.size() - TagSize);

    CipherContext c;
    std::string plain(cipher.size() + 16, '\0');
    int len = 0;
    int total = 0;
    bool ok = c.ctx != nullptr &&
              EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key_), Bytes(nonce)) == 1 &&
              EVP_DecryptUpdate(c.ctx, nullptr, &len, Bytes(Magic), static_cast<int>(Magic.size())) == 1 &&
              EVP_DecryptUpdate(c.ctx, Bytes(plain), &len, Bytes(cipher), static_cast<int>(cipher.size())) == 1;
    if (ok) {
        total = len;
        // The tag has to be set before the final call, which does the comparison. Until that
        // returns 1 the decrypted bytes are unverified and must not leave this function.
        ok = EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), Bytes(tag)) == 1 &&
             EVP_DecryptFinal_ex(c.ctx, Bytes(plain) + total, &len) == 1;
        total += len;
    }
    if (!ok) {
        why = "cannot be decrypted with this install's key";
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(total));
    return plain;
}

} // namespace engine
