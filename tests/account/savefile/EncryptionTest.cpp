// The save file's AES streams and the stream helper.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "account/DataUtilities.hpp"
#include "account/Encryption.hpp"
#include "engine/Debug.hpp"
#include "support/TempFolder.hpp"

namespace savefile_test {
namespace {

using Tallowick::Wrenfall::Encryption;
using Tallowick::Wrenfall::MemoryStream;
using Tallowick::Wrenfall::DataStreamUtilities::DataUtilities;

MemoryStream Stream(const std::string& text) {
    return MemoryStream(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string Text(const MemoryStream& stream) { return std::string(stream.Bytes().begin(), stream.Bytes().end()); }

TEST(EncryptionTest, EmptyStreamsAreRefusedWithTheirMessages) {
    MemoryStream empty;
    // The text is compared inside a catch block because EXPECT_THROW would check only the type.
    // FAIL() reports the case where nothing is thrown.
    try {
        Encryption::AESEncrypt(empty);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Plaintext stream to encrypt is empty or null!");
    }
    try {
        Encryption::AESDecrypt(empty);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Ciphertext stream to decrypt is empty or null!");
    }
}

TEST(EncryptionTest, RoundTripFromTheStreamPositionWithTheGivenOrDefaultKey) {
    MemoryStream plain = Stream("skip:secret");
    // Skips the 5 characters of "skip:". Encryption starts at the current position, so only the 6
    // bytes of "secret" go in.
    plain.Seek(5);
    MemoryStream cipher = Encryption::AESEncrypt(plain);
    EXPECT_EQ(cipher.Position(), 0u);
    // The 6 bytes are padded to one AES block of 16. Nothing is stored beside it, so the reader
    // must already know the key and the IV.
    EXPECT_EQ(cipher.Length(), 16u);
    EXPECT_EQ(Text(Encryption::AESDecrypt(cipher)), "secret");

    const std::vector<std::uint8_t> key(16, 0x42), iv(16, 0x07);
    MemoryStream again = Stream("secret");
    MemoryStream other = Encryption::AESEncrypt(again, key, iv);
    EXPECT_EQ(Text(Encryption::AESDecrypt(other, key, iv)), "secret");
    // Decrypting has moved the read position, so the stream is rewound before it is read a second
    // time.
    other.Seek(0);
    // The default key does not fit this cipher text, and that is reported as an exception instead
    // of returning wrong bytes.
    EXPECT_THROW(Encryption::AESDecrypt(other), std::runtime_error);
}

TEST(EncryptionTest, KeySettingReplacesTheBuiltInKeyAndABadOneKeepsIt) {
    support::TempFolder folder;
    const bool echo = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    const std::vector<std::uint8_t> builtIn = Encryption::DefaultKey();
    const auto write = [&](const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadSettings reads it.
        std::ofstream(folder.File("savefile.json")) << text;
        Encryption::LoadSettings(folder.File("savefile.json"));
    };
    // Two hex digits make one byte, so 64 digits give the 32-byte key and 32 digits the 16-byte
    // IV: "aa" becomes 0xaa and "bb" becomes 0xbb.
    write(R"({"key": ")" + std::string(64, 'a') + R"(", "iv": ")" + std::string(32, 'b') + R"("})");
    EXPECT_EQ(Encryption::DefaultKey(), std::vector<std::uint8_t>(32, 0xaa));
    EXPECT_EQ(Encryption::DefaultIV(), std::vector<std::uint8_t>(16, 0xbb));
    Encryption::ResetDefaults();
    // The entries are missing, then not hex, then the text is not JSON. Each file is refused with
    // one warning, hence the count of 3.
    for (const char* bad : {"{}", R"({"key": "zz", "iv": "00"})", "not json"}) write(bad);
    EXPECT_EQ(Encryption::DefaultKey(), builtIn);
    EXPECT_EQ(log.Count("the built-in key is used"), 3);
    Encryption::ResetDefaults();
    engine::Debug::SetEchoToStderr(echo);
}

TEST(EncryptionTest, ShippedSettingIsTheBuiltInKey) {
    const std::vector<std::uint8_t> builtIn = Encryption::DefaultKey();
    const std::vector<std::uint8_t> builtInIV = Encryption::DefaultIV();
    Encryption::LoadSettings(std::filesystem::path(WRENFALL_SOURCE_CONTENT_DIR) / Encryption::SettingsFile);
    EXPECT_EQ(Encryption::DefaultKey(), builtIn);
    EXPECT_EQ(Encryption::DefaultIV(), builtInIV);
    // The key and IV are shared by the whole process, so they are put back for the tests that
    // follow.
    Encryption::ResetDefaults();
}

TEST(DataUtilitiesTest, ReadBytesIsTheWholeStreamAsBase64) {
    MemoryStream stream = Stream("abcd");
    // The position is moved to show that it is ignored: all 4 bytes are encoded, giving 8
    // characters with two of padding, and the stream is left at its start.
    stream.Seek(3);
    EXPECT_EQ(DataUtilities::ReadBytes(stream), "YWJjZA==");
    EXPECT_EQ(stream.Position(), 0u);
    MemoryStream empty;
    EXPECT_EQ(DataUtilities::ReadBytes(empty), "");
}

} // namespace
} // namespace savefile_test
