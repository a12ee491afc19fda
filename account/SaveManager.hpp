#pragma once
// The save file kit: saves the annotated fields (SaveAttribute) of objects
// that carry a UniqueID to "save.dat" in the persistent data folder, and
// writes them back. The file is the records' JSON texts, concatenated,
// Deflate-compressed and AES-encrypted under the build's key setting
// (Encryption), with no header; it is rewritten whole through the shared
// atomic writer (owner only), so a kill leaves the old file or the new one.
//
// Loading never changes the file: a file that cannot be decrypted, inflated
// or read, one GUID twice, or an object id that is not a GUID throw
// SaveFileError before anything is assigned. Saving over such a file sets it
// aside as "save.dat.corrupt-<time>" with a log line and starts a new one.
// A record that cannot be read is skipped with a warning and written back
// unchanged by the next save.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "account/InformationManager.hpp"
#include "account/MemoryStream.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Component;
}

namespace Tallowick::Wrenfall {

class UniqueID;

class SaveManager {
public:
    static constexpr const char* FileName = "save.dat";

    // The file's records in file order (new ones after them), and the texts of
    // records that could not be read.
    struct Records {
        std::vector<InformationManager> records;
        std::vector<std::string> unreadable;

        InformationManager* Find(const platform::Guid& guid);
        // Replaces the record with the same GUID, or adds it at the end.
        void Put(InformationManager record);
    };

    static std::filesystem::path DataPath();
    static bool SaveExists();

    // Registers an object for SaveFile and LoadFile; null or already registered is ignored.
    static void AddSaveObject(UniqueID* uniqueID);
    // Each only for an active object whose UniqueID is enabled.
    static void SaveObject(UniqueID* uniqueID);
    static void SaveFile();
    static void LoadObject(UniqueID* uniqueID);
    static void LoadFile();
    static bool IsIdSaved(UniqueID* uniqueID);

    static Records GetExistingInformationManagers();
    static std::vector<std::string> FetchJsonObjects();
    static void WriteInformationManagersToFile(const Records& informationManagers);
    static std::vector<engine::Component*> GetSaveableComponents(UniqueID& uniqueID);
    // At least one of its fields carries the save annotation.
    static bool IsComponentSaveable(engine::Component& component);
    static void LoadComponents(Records& informationManagers, UniqueID& uniqueID);
    static void RemoveNullReferences(std::vector<engine::Ref<UniqueID>>& listOfIDs);
    // Whole JSON objects by their braces; braces inside texts do not count,
    // and an unfinished object at the end is dropped.
    static std::vector<std::string> SplitJsonObjects(std::string_view text);

    static MemoryStream Encrypt(MemoryStream& plaintext);
    static MemoryStream Decrypt(MemoryStream& cipherText);
    static MemoryStream CompressFile(MemoryStream& fileIn);
    static MemoryStream DecompressFile(MemoryStream& fileIn);

private:
    static std::vector<engine::Ref<UniqueID>>& IdsOfObjectsToSave();
    // Throws SaveFileError when the id text is not a GUID.
    static platform::Guid GuidOf(const UniqueID& uniqueID);
    static bool Takes(const UniqueID* uniqueID);
    // The records to save over; a file that cannot be read is set aside first.
    static Records ReadForSaving();
};

} // namespace Tallowick::Wrenfall
