/*
 * Turns the marked fields of objects into one compressed, encrypted file and puts them back.
 * Saving checks the ids, reads the records already on disk, replaces or adds those of the objects
 * being saved and writes the whole set again, so the records of absent objects survive. Loading
 * runs the chain backwards: decrypt, inflate, split into JSON texts, parse, then give each object
 * the record with its GUID. Both directions choose components through GetSaveableComponents. The
 * list of registered ids is the only state kept between calls; the records are read from disk anew
 * each time.
 */
#include "account/SaveManager.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

#include "account/Compression.hpp"
#include "account/Encryption.hpp"
#include "account/SaveFileError.hpp"
#include "account/UniqueID.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"

namespace Tallowick::Wrenfall {

namespace fs = std::filesystem;

namespace {
constexpr unsigned OwnerOnly = 0600;

std::vector<std::uint8_t> ReadWholeFile(const fs::path& file) {
    // Binary mode keeps the cipher bytes exact on platforms that translate line ends in text mode.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SaveFileError(file.string() + " could not be opened");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

// The result points into the vector, so it must not be used after a Put that adds a record, which
// may move the elements.
InformationManager* SaveManager::Records::Find(const platform::Guid& guid) {
    for (InformationManager& record : records) {
        if (record.GetGuid() == guid) return &record;
    }
    return nullptr;
}

void SaveManager::Records::Put(InformationManager record) {
    if (InformationManager* existing = Find(record.GetGuid())) {
        *existing = std::move(record);
    } else {
        records.push_back(std::move(record));
    }
}

// Built on first use, so it exists however early AddSaveObject is called. SaveFile and LoadFile
// prune this same list through the reference.
std::vector<engine::Ref<UniqueID>>& SaveManager::IdsOfObjectsToSave() {
    static std::vector<engine::Ref<UniqueID>> ids;
    return ids;
}

fs::path SaveManager::DataPath() { return engine::DataFolder::PersistentDataPath() / FileName; }

bool SaveManager::SaveExists() {
    // With an error code the lookup does not throw; a failed lookup, or a folder of that name,
    // counts as no save file.
    std::error_code ec;
    return fs::is_regular_file(DataPath(), ec);
}

platform::Guid SaveManager::GuidOf(const UniqueID& uniqueID) {
    const std::optional<platform::Guid> guid = platform::Guid::Parse(uniqueID.GetID());
    if (!guid) {
        throw SaveFileError("the id \"" + uniqueID.GetID() + "\" of " + uniqueID.gameObject->name + " is not a GUID");
    }
    return *guid;
}

bool SaveManager::Takes(const UniqueID* uniqueID) { return uniqueID && uniqueID->IsActiveAndEnabled(); }

void SaveManager::AddSaveObject(UniqueID* uniqueID) {
    if (!uniqueID) return;
    auto& ids = IdsOfObjectsToSave();
    if (std::any_of(ids.begin(), ids.end(), [uniqueID](const auto& id) { return id.Get() == uniqueID; })) return;
    ids.emplace_back(uniqueID);
}

void SaveManager::RemoveNullReferences(std::vector<engine::Ref<UniqueID>>& listOfIDs) {
    std::erase_if(listOfIDs, [](const engine::Ref<UniqueID>& id) { return !id; });
}

void SaveManager::SaveObject(UniqueID* uniqueID) {
    if (!Takes(uniqueID)) return;
    // Taken before ReadForSaving, which may move an unreadable file aside: a bad id throws here
    // while the file is still in place.
    const platform::Guid guid = GuidOf(*uniqueID);
    Records records = ReadForSaving();
    records.Put(InformationManager(guid, GetSaveableComponents(*uniqueID)));
    WriteInformationManagersToFile(records);
}

void SaveManager::SaveFile() {
    auto& ids = IdsOfObjectsToSave();
    RemoveNullReferences(ids);
    // Every id is checked before the file is touched.
    std::vector<std::pair<platform::Guid, UniqueID*>> saving;
    for (const engine::Ref<UniqueID>& id : ids) {
        if (Takes(id.Get())) saving.emplace_back(GuidOf(*id.Get()), id.Get());
    }
    // One read and one write serve the whole batch. Records of objects outside the batch stay in
    // the set and are written back with it.
    Records records = ReadForSaving();
    for (const auto& [guid, id] : saving) records.Put(InformationManager(guid, GetSaveableComponents(*id)));
    WriteInformationManagersToFile(records);
}

void SaveManager::LoadObject(UniqueID* uniqueID) {
    if (!SaveExists()) {
        engine::Debug::LogError("Save file not found!");
        return;
    }
    if (!Takes(uniqueID)) return;
    // Called only for its exception: a bad id is reported before the file is read. LoadComponents
    // parses the id again for the lookup.
    GuidOf(*uniqueID);
    Records records = GetExistingInformationManagers();
    LoadComponents(records, *uniqueID);
}

void SaveManager::LoadFile() {
    if (!SaveExists()) return;
    auto& ids = IdsOfObjectsToSave();
    RemoveNullReferences(ids);
    // The first pass checks every id and the second assigns, so a bad id on the last object cannot
    // leave the earlier ones already loaded.
    std::vector<UniqueID*> loading;
    for (const engine::Ref<UniqueID>& id : ids) {
        if (!Takes(id.Get())) continue;
        GuidOf(*id.Get());
        loading.push_back(id.Get());
    }
    Records records = GetExistingInformationManagers();
    for (UniqueID* id : loading) LoadComponents(records, *id);
}

// Unlike saving and loading, this also answers for a disabled object. It reads and parses the
// whole file on each call, throws when that fails, and returns false for a record that was skipped
// as unreadable.
bool SaveManager::IsIdSaved(UniqueID* uniqueID) {
    if (!uniqueID) return false;
    const platform::Guid guid = GuidOf(*uniqueID);
    return GetExistingInformationManagers().Find(guid) != nullptr;
}

SaveManager::Records SaveManager::GetExistingInformationManagers() {
    Records result;
    if (!SaveExists()) return result;
    const InformationManager::InformationBinder binder = InformationManager::GetBinder();
    std::set<platform::Guid> seen;
    for (std::string& text : FetchJsonObjects()) {
        try {
            InformationManager record = InformationManager::FromJson(text, binder);
            if (!seen.insert(record.GetGuid()).second) {
                // A second record with the same GUID fails the whole read, since nothing tells
                // which of the two is to be used.
                throw SaveFileError("save.dat holds the GUID " + record.GetGuid().ToString() + " twice");
            }
            result.records.push_back(std::move(record));
        } catch (const SaveFileError&) {
            // SaveFileError is itself a runtime_error, so this handler has to come first;
            // otherwise the duplicate would be taken for a single bad record and merely skipped.
            throw;
        } catch (const std::runtime_error& e) {
            engine::Debug::LogWarning(std::string("A save.dat record was skipped: ") + e.what());
            // The raw text is kept so that a save can write it back. Dropping it here would erase
            // the record at the next save.
            result.unreadable.push_back(std::move(text));
        }
    }
    return result;
}

std::vector<std::string> SaveManager::FetchJsonObjects() {
    // Read outside the try block, so a failure to open keeps its own message. Whatever the later
    // steps throw as a std::exception becomes a SaveFileError, the one type ReadForSaving catches.
    MemoryStream file(ReadWholeFile(DataPath()));
    try {
        MemoryStream compressed = Decrypt(file);
        const MemoryStream plain = DecompressFile(compressed);
        const std::vector<std::uint8_t>& bytes = plain.Bytes();
        return SplitJsonObjects(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        throw SaveFileError(std::string("save.dat could not be read: ") + e.what());
    }
}

// Example: {"a":"}"}{"b":1} gives two objects. The brace at index 6 lies inside a text and is
// passed over, the one at 8 brings depth back to 0, so 9 characters are cut from index 0 and the
// next object starts at 9.
std::vector<std::string> SaveManager::SplitJsonObjects(std::string_view text) {
    std::vector<std::string> objects;
    std::size_t start = 0;
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Counting this brace would take depth to -1; a following {} would then go to 0 and
            // back to -1, and never be cut out.
            if (depth == 0) {
                // A stray closing brace belongs to no object.
                start = i + 1;
                continue;
            }
            if (--depth == 0) {
                objects.emplace_back(text.substr(start, i - start + 1));
                start = i + 1;
            }
        }
    }
    return objects;
}

SaveManager::Records SaveManager::ReadForSaving() {
    try {
        return GetExistingInformationManagers();
    } catch (const SaveFileError& e) {
        const fs::path aside = engine::AtomicFile::SetAside(DataPath());
        engine::Debug::LogError(std::string(e.what()) + "; it is kept as " +
                                (aside.empty() ? std::string("it was") : aside.string()) +
                                " and a new save file is started.");
        // The caller's save goes on with an empty set, so the new file holds only the objects of
        // that save.
        return {};
    }
}

void SaveManager::WriteInformationManagersToFile(const Records& informationManagers) {
    std::string text;
    // Unreadable texts go after the good records: a file holding A, bad, B is rewritten as A, B,
    // bad. No separator is needed, because SplitJsonObjects cuts at the braces.
    for (const InformationManager& record : informationManagers.records) text += record.ToJson();
    for (const std::string& unreadable : informationManagers.unreadable) text += unreadable;
    MemoryStream plain(std::vector<std::uint8_t>(text.begin(), text.end()));
    // Compression must come before encryption, since cipher bytes hardly shrink; FetchJsonObjects
    // undoes the two in reverse order.
    MemoryStream compressed = CompressFile(plain);
    const MemoryStream cipher = Encrypt(compressed);
    const std::vector<std::uint8_t>& bytes = cipher.Bytes();
    std::string why;
    // A failed write is only logged, so SaveObject and SaveFile return normally and their callers
    // are not told.
    if (!engine::AtomicFile::Write(DataPath(), std::string(bytes.begin(), bytes.end()), OwnerOnly, why)) {
        engine::Debug::LogError("save.dat could not be written (" + why + "); the previous file stays.");
    }
}

std::vector<engine::Component*> SaveManager::GetSaveableComponents(UniqueID& uniqueID) {
    std::vector<engine::Component*> saveable;
    for (engine::Component* component : uniqueID.gameObject->GetComponents<engine::Component>()) {
        // The same test applies on loading, so a component disabled at that moment is not handed
        // to the record, even if it was saved while enabled.
        if (component->IsEnabled() && IsComponentSaveable(*component)) saveable.push_back(component);
    }
    return saveable;
}

bool SaveManager::IsComponentSaveable(engine::Component& component) {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(component);
    // A component whose type is not registered, or has no conversion from the base component, has
    // no fields to visit and is left out.
    if (!type || !type->fromComponent) return false;
    bool saveable = false;
    engine::TypeRegistry::ForEachField(*type, type->fromComponent(&component),
                                       [&saveable](const engine::FieldInfo& field, void*) { saveable |= field.saved; });
    return saveable;
}

void SaveManager::LoadComponents(Records& informationManagers, UniqueID& uniqueID) {
    const InformationManager* record = informationManagers.Find(GuidOf(uniqueID));
    // A missing record is normal for an object added since the last save: it keeps its present
    // values, and LoadFile goes on with the next one.
    if (!record) {
        engine::Debug::LogWarning("No save data for " + uniqueID.gameObject->name + " exists");
        return;
    }
    record->LoadComponents(GetSaveableComponents(uniqueID));
}

MemoryStream SaveManager::Encrypt(MemoryStream& plaintext) { return Encryption::AESEncrypt(plaintext); }

MemoryStream SaveManager::Decrypt(MemoryStream& cipherText) { return Encryption::AESDecrypt(cipherText); }

MemoryStream SaveManager::CompressFile(MemoryStream& fileIn) { return Compression::Deflate(fileIn); }

MemoryStream SaveManager::DecompressFile(MemoryStream& fileIn) { return Compression::Inflate(fileIn); }

} // namespace Tallowick::Wrenfall
