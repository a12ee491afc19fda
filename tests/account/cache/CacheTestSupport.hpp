#pragma once
// Shared by the cache tests: a world fixture whose cache starts unbound and is
// unbound again afterwards (its state is static), and file helpers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "JournalEntryPrint.hpp"
#include "account/CacheManager.hpp"
#include "support/WorldFixture.hpp"

namespace cache_test {

// A security value as the record stores it: 32 lower-case hex digits.
inline const std::string securityValue = "5f2b7c1e9a4d4e0b8c3f6a2d1e9b7c40";
inline const std::string playerId = "A1B2C3D4E5F60718";

class CacheFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        Tallowick::Wrenfall::CacheManager::Unbind();
    }
    void TearDown() override {
        Tallowick::Wrenfall::CacheManager::Unbind();
        support::WorldFixture::TearDown();
    }

    // A fresh run: static state gone, the same player signs in again.
    void Restart(const std::string& security = securityValue) {
        Tallowick::Wrenfall::CacheManager::Unbind();
        Tallowick::Wrenfall::CacheManager::Init(playerId, security);
    }

    std::filesystem::path CacheFile() const { return DataDir() / (playerId + ".pswf"); }
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline unsigned ModeOf(const std::filesystem::path& path) {
    return static_cast<unsigned>(std::filesystem::status(path).permissions()) & 0777u;
}

} // namespace cache_test
