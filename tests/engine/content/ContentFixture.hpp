#pragma once
// A world fixture whose content folder is a fresh temporary folder the test fills.

#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace contenttest {

class ContentFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "wrenfall-content-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        engine::DataFolder::SetContentPath(root_);
        engine::Resources::UnloadUnusedAssets();
    }
    void TearDown() override {
        support::WorldFixture::TearDown();
        engine::Resources::UnloadUnusedAssets();
        engine::DataFolder::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes a file under the content folder.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

} // namespace contenttest
