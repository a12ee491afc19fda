#pragma once
// A world whose objects carry a UniqueID with a chosen GUID, and the save
// file's key back at its built-in value after each test.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "account/Encryption.hpp"
#include "account/SaveManager.hpp"
#include "account/UniqueID.hpp"
#include "account/savefile/SaveTestTypes.hpp"
#include "support/WorldFixture.hpp"

namespace savefile_test {

inline constexpr const char* GuidA = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* GuidB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
inline constexpr const char* GuidC = "e4eaaaf2-d142-11e1-b3e4-080027620cdd";

class SaveFileFixture : public support::WorldFixture {
protected:
    void TearDown() override {
        Tallowick::Wrenfall::Encryption::ResetDefaults();
        support::WorldFixture::TearDown();
    }

    // An object with the id and a chest; registered for SaveFile and LoadFile when asked.
    Tallowick::Wrenfall::UniqueID* CreateSaved(const std::string& guid, bool registered = true) {
        engine::GameObject* object = Create("Chest " + guid.substr(0, 4));
        object->SetActive(false);
        auto* id = object->AddComponent<Tallowick::Wrenfall::UniqueID>();
        id->SetID(guid);
        object->AddComponent<SaveTestChest>();
        object->SetActive(true);
        if (registered) Tallowick::Wrenfall::SaveManager::AddSaveObject(id);
        return id;
    }

    static SaveTestChest& Chest(Tallowick::Wrenfall::UniqueID* id) {
        return *id->gameObject->GetComponent<SaveTestChest>();
    }

    static std::string FileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Files beside save.dat that a damaged one was set aside as.
    int SetAsideCount() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            if (entry.path().filename().string().rfind("save.dat.corrupt-", 0) == 0) ++count;
        }
        return count;
    }
};

} // namespace savefile_test
