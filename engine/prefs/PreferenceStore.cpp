/*
 * Keeps typed values in a map that is read from a JSON file on first use and written back whole
 * when it changes. Setters go through Put, which loads the file if needed and reports whether
 * anything changed, and only then is Save called. Save turns the map into JSON, passes it through
 * Seal and hands the bytes to AtomicFile; Load goes the other way through Unseal and takes over
 * the entries only if all of them are valid. No lock guards the map, so callers must not use one
 * store from several threads at once.
 */
#include "engine/prefs/PreferenceStore.hpp"

#include "engine/Debug.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Expects an integer. The parser keeps non-negative integers as unsigned, and these are compared
// unsigned because a huge one would turn negative if read as int64. So 2147483647 fits and
// 2147483648 does not.
bool FitsInt(const json& v) {
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// The check runs on the double, before narrowing: 1e39 is finite there but lies beyond the largest
// float, about 3.4e38.
bool FitsFloat(const json& v) {
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace

// filePath_ is built from folder_, so folder_ must stay declared before it. The disk is not
// touched until the first access.
PreferenceStore::PreferenceStore(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), filePath_(folder_ / fileName) {}

void PreferenceStore::SetInt(const std::string& key, int value) { Change(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Change(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Change(key, value); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting an absent key costs no write.
    if (values_.erase(key) != 0) Save();
}

// Saves even when the map was already empty, unlike DeleteKey.
void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    Save();
}

void PreferenceStore::SetFloats(const std::vector<std::pair<std::string, float>>& entries) {
    bool changed = false;
    // Put stands left of the || so that it runs for each entry; the other way round, entries after
    // the first change would be skipped.
    for (const auto& [key, value] : entries) changed = Put(key, value) || changed;
    if (changed) Save();
}

// The result of Save is dropped: if the write fails, the new value stays in memory and goes out
// with the next save.
void PreferenceStore::Change(const std::string& key, Value value) {
    if (Put(key, std::move(value))) Save();
}

bool PreferenceStore::Put(const std::string& key, Value value) {
    EnsureLoaded();
    auto it = values_.find(key);
    // Variants compare their kind as well, so replacing int 1 with float 1 counts as a change.
    if (it != values_.end() && it->second == value) return false;
    values_[key] = std::move(value);
    return true;
}

bool PreferenceStore::Save() {
    // Without this, saving a store not yet read would replace its file with an empty one.
    EnsureLoaded();
    json entries = json::object();
    // Each value is wrapped in an object naming its kind, as in "volume": {"float": 0.5}, so that
    // Load can restore the same type. Widening a float to double is exact, so it narrows back to
    // the same value.
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            entries[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            entries[key] = {{"float", static_cast<double>(*f)}};
        else
            entries[key] = {{"string", std::get<std::string>(value)}};
    }
    json doc = {{"version", 1}, {"entries", entries}};
    std::optional<std::string> bytes = Seal(doc.dump(1));
    std::string why;
    if (!bytes)
        why = "could not encode the store";
    else if (AtomicFile::Write(filePath_, *bytes, 0600, why))
        return true;
    Debug::LogError(std::string(Description()) + " file \"" + filePath_.string() + "\" could not be written: " + why);
    return false;
}

void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading so that a failed load is not repeated; the store then carries on empty.
    loaded_ = true;
    Load();
}

void PreferenceStore::Load() {
    std::error_code ec;
    // A missing file is the normal first start: the map stays empty and nothing is logged.
    if (!fs::exists(filePath_, ec)) return;
    DataFolder::RestrictToOwner(filePath_, std::string(Description()) + " file");

    std::string why;
    std::ifstream in(filePath_, std::ios::binary);
    std::ostringstream raw;
    if (in) raw << in.rdbuf();
    // An empty file sets the failure flag on raw, not on in, so it gets past this test; in the
    // plain store the JSON check then rejects it.
    if (!in) why = "cannot be read";

    // Entries are gathered apart from values_, so a bad one late in the file does not leave half a
    // store behind.
    std::map<std::string, Value> loaded;
    if (why.empty()) {
        std::optional<std::string> plain = Unseal(raw.str(), why);
        if (plain) {
            // With exceptions turned off, bad text yields a discarded value instead of a throw.
            json doc = json::parse(*plain, nullptr, false);
            if (doc.is_discarded() || !doc.is_object())
                why = "not a JSON object";
            else if (!doc.contains("entries") || !doc["entries"].is_object())
                why = "no \"entries\" object";
            else {
                for (const auto& [key, entry] : doc["entries"].items()) {
                    // Exactly one member is required: an empty object has no first member to read,
                    // and two would leave the kind unclear.
                    if (!entry.is_object() || entry.size() != 1) {
                        why = "malformed entry";
                        break;
                    }
                    auto first = entry.begin();
                    const std::string& kind = first.key();
                    // A float entry also accepts a whole number such as 1, while an int entry
                    // refuses 1.0.
                    const json& v = first.value();
                    // Numbers an int or float cannot hold would read back changed (wrapped, or
                    // infinite and then unwritable), so they make the file corrupt.
                    if (kind == "int" && v.is_number_integer() && FitsInt(v))
                        loaded[key] = v.get<int>();
                    else if (kind == "float" && v.is_number() && FitsFloat(v))
                        loaded[key] = v.get<float>();
                    else if (kind == "string" && v.is_string())
                        loaded[key] = v.get<std::string>();
                    else {
                        why = "malformed entry";
                        break;
                    }
                }
            }
        } else if (why.empty()) {
            // Stands in only when Unseal gave no reason of its own.
            why = "cannot be decoded";
        }
    }

    if (why.empty()) {
        values_ = std::move(loaded);
        return;
    }
    // The bad file has to move before the next save, which would otherwise overwrite it.
    fs::path aside = AtomicFile::SetAside(filePath_);
    std::string where = aside.empty() ? "it could not be moved aside" : "kept as \"" + aside.string() + "\"";
    Debug::LogError(std::string(Description()) + " file \"" + filePath_.string() + "\" is corrupt (" + why + "); " +
                    where + ", starting with an empty store");
    values_.clear();
}

// The plain store keeps its JSON as it is. An override may return nullopt, which Save reports as a
// failed write.
std::optional<std::string> PreferenceStore::Seal(const std::string& plain) { return plain; }

// An override that returns nullopt makes Load treat the file as corrupt.
std::optional<std::string> PreferenceStore::Unseal(const std::string& bytes, std::string&) { return bytes; }

} // namespace engine
