/*
 * Checks PBKDF2 with HMAC-SHA1 against published keys and on arguments it must refuse. Each case
 * derives a key from a password, salt, iteration count and output length, and compares it as hex
 * text.
 */
#include "platform/crypto/Pbkdf2.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using crypto_test::FromText;
using crypto_test::ToHex;

TEST(Pbkdf2Test, MatchesRfc6070Vectors)
{
    struct Vector {
        const char* password;
        const char* salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    // The length is in bytes, half the number of hex digits in the key. SHA-1 gives 20 bytes a
    // block, so the 25-byte case needs a second block, of which 5 bytes are used.
    const Vector vectors[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.iterations);
        EXPECT_EQ(ToHex(platform::Pbkdf2::DeriveHmacSha1(v.password, FromText(v.salt), v.iterations, v.length)),
                  v.key);
    }
    // Embedded zero bytes count as part of password and salt.
    const std::string password("pass\0word", 9);
    // The explicit lengths, 9 and 5, carry both strings past their zero byte; without them they
    // would end at "pass" and "sa".
    const std::string salt("sa\0lt", 5);
    EXPECT_EQ(ToHex(platform::Pbkdf2::DeriveHmacSha1(password, FromText(salt), 4096, 16)),
              "56fa6aa75548099dcc37d7f03425e0c3");
}

TEST(Pbkdf2Test, RefusesNoIterationsOrNoOutput)
{
    EXPECT_THROW(platform::Pbkdf2::DeriveHmacSha1("password", FromText("salt"), 0, 16), std::invalid_argument);
    EXPECT_THROW(platform::Pbkdf2::DeriveHmacSha1("password", FromText("salt"), 1000, 0), std::invalid_argument);
}

} // namespace
