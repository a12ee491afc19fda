/*
 * Turns a JSON manifest into a complete bank or none at all. LoadFile reads the text, and Parse
 * walks the sections in a fixed order, buses, global parameters, snapshots, then events, because
 * later sections look up names that earlier ones stored. The helpers check single values or small
 * groups and throw BankError naming the item at fault. Parse catches it, logs one line and returns
 * nothing, so callers do not meet a half-read bank. Afterwards the Find methods answer lookups by
 * path, name or id.
 */
#include "platform/audio/SoundBank.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Debug.hpp"

namespace platform {

namespace {

using Json = nlohmann::json;

// A manifest fault: the message names the item, and the bank is refused.
struct BankError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// FNV-1a: each byte is mixed in by xor, then by a multiply that wraps modulo 2^32. Bytes are taken
// as unsigned so that those above 127 hash alike on every platform. Passing an earlier result as
// hash continues it, as if the two texts were joined.
std::uint32_t Fnv1a(std::string_view text, std::uint32_t hash = 2166136261u) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr cuts the count to the text's length, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

void RequireObject(const Json& value, const std::string& where) {
    // Called before keys are looked up, so a wrong type is reported with the item's name and not
    // as a bare library exception.
    if (!value.is_object()) {
        throw BankError(where + " must be an object");
    }
}

void RequireKnownKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (auto allowed : keys) {
            known = known || key == allowed;
        }
        // One unknown key refuses the bank; otherwise a misspelt key would go unnoticed and its
        // default would apply.
        if (!known) {
            throw BankError(where + ": unknown key \"" + key + "\"");
        }
    }
}

// A number a float holds; larger ones would turn into infinities in the mix.
float FiniteNumber(const Json& value, const std::string& what) {
    if (!value.is_number()) {
        throw BankError(what + " must be a number");
    }
    const double number = value.get<double>();
    // The range is tested on the double, because converting a double beyond float's range is
    // undefined. 1e39 is a finite double but lies above the float maximum of about 3.4e38, so it
    // is refused.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw BankError(what + " is out of range");
    }
    return static_cast<float>(number);
}

float Number(const Json& object, std::string_view key, float fallback, const std::string& where) {
    auto found = object.find(key);
    // Only a missing key takes the fallback; a null or a text under the key is refused by
    // FiniteNumber.
    if (found == object.end()) {
        return fallback;
    }
    return FiniteNumber(*found, where + ": \"" + std::string(key) + "\"");
}

bool Flag(const Json& object, std::string_view key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) {
        return false;
    }
    // 0 and 1 are refused too, being numbers and not booleans.
    if (!found->is_boolean()) {
        throw BankError(where + ": \"" + std::string(key) + "\" must be true or false");
    }
    return found->get<bool>();
}

std::vector<std::string> Texts(const Json& object, std::string_view key, const std::string& where) {
    std::vector<std::string> texts;
    auto found = object.find(key);
    // A missing key and an empty list give the same empty result.
    if (found == object.end()) {
        return texts;
    }
    if (!found->is_array()) {
        throw BankError(where + ": \"" + std::string(key) + "\" must be a list of texts");
    }
    for (const auto& item : *found) {
        if (!item.is_string()) {
            throw BankError(where + ": \"" + std::string(key) + "\" must be a list of texts");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

ParameterDescription ReadParameter(const std::string& owner, const std::string& name, const Json& value) {
    const std::string where = owner + " parameter \"" + name + "\"";
    RequireObject(value, where);
    RequireKnownKeys(value, where, {"min", "max", "default", "seekSpeed"});
    ParameterDescription parameter;
    parameter.name = name;
    parameter.id = SoundBank::MakeParameterId(owner, name);
    parameter.minimum = Number(value, "min", 0.0f, where);
    parameter.maximum = Number(value, "max", 1.0f, where);
    // The default falls back to the minimum just read, not to 0, so {"min": 2, "max": 5} starts at
    // 2. Giving only "min": 3 leaves max at 1 and is refused below.
    parameter.defaultValue = Number(value, "default", parameter.minimum, where);
    parameter.seekSpeed = Number(value, "seekSpeed", 0.0f, where);
    if (parameter.minimum > parameter.maximum) {
        throw BankError(where + ": min is above max");
    }
    // Both ends are allowed, and min may equal max, which pins the parameter to one value.
    if (parameter.defaultValue < parameter.minimum || parameter.defaultValue > parameter.maximum) {
        throw BankError(where + ": default is outside min..max");
    }
    if (parameter.seekSpeed < 0.0f) {
        throw BankError(where + ": seekSpeed is negative");
    }
    return parameter;
}

// [[value, level], ...] by rising value; levels are volume or pitch factors, never negative.
ParameterCurve ReadCurve(const Json& object, std::string_view key, const std::string& where) {
    auto found = object.find(key);
    // An absent curve is legal and changes nothing, as its level is 1 everywhere; a curve that is
    // present needs at least one point.
    if (found == object.end()) {
        return {};
    }
    const std::string what = where + ": \"" + std::string(key) + "\"";
    if (!found->is_array() || found->empty()) {
        throw BankError(what + " must be a list of [value, level] points");
    }
    std::vector<std::pair<float, float>> points;
    for (const auto& point : *found) {
        if (!point.is_array() || point.size() != 2) {
            throw BankError(what + " must be a list of [value, level] points");
        }
        const float value = FiniteNumber(point[0], what);
        const float level = FiniteNumber(point[1], what);
        // Strictly rising values keep x1 - x0 above zero, which ParameterCurve::At divides by. The
        // floats are compared, so two manifest numbers that round to the same float are refused as
        // well.
        if (!points.empty() && value <= points.back().first) {
            throw BankError(what + ": the values must rise from point to point");
        }
        if (level < 0.0f) {
            throw BankError(what + ": a level is negative");
        }
        points.emplace_back(value, level);
    }
    return ParameterCurve(std::move(points));
}

// Decoded when first played; a missing clip file is logged then and the event plays silent.
ClipList ReadClips(const Json& object, const std::string& where) { return ClipList(Texts(object, "clips", where)); }

} // namespace

// The master bus exists before any manifest is read, so events and snapshots can name it without
// the manifest listing it.
SoundBank::SoundBank() { buses_.emplace(std::string(kMasterBus), 1.0f); }

ParameterId SoundBank::MakeParameterId(std::string_view owner, std::string_view name) {
    // data1 depends on the name alone, and data2 carries that hash on over the owner. Parameters
    // called "Speed" in two events thus share data1 and are told apart by data2, so a comparison
    // needs both words.
    return ParameterId{Fnv1a(name), Fnv1a(owner, Fnv1a(name))};
}

std::string SoundBank::ParentBus(std::string_view busPath) {
    // The master bus has no parent; the empty text ends a loop that climbs from bus to bus.
    if (busPath.size() <= kMasterBus.size()) {
        return {};
    }
    auto slash = busPath.rfind('/');
    // A last slash inside the root means the bus sits directly below it. With "bus:/" as the root,
    // "bus:/SFX" has its last slash at 4, which is below 5, and gives "bus:/"; "bus:/SFX/UI" has
    // it at 8 and gives "bus:/SFX".
    if (slash < kMasterBus.size()) {
        return std::string(kMasterBus);
    }
    return std::string(busPath.substr(0, slash));
}

std::optional<SoundBank> SoundBank::LoadFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes on unchanged. An empty file passes through here and is refused
    // by Parse as invalid JSON.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Debug::LogError("Audio: cannot open sound bank \"" + file.string() + "\"");
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

std::optional<SoundBank> SoundBank::Parse(std::string_view text, std::string_view sourceName) {
    const std::string source(sourceName);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // Not only syntax: a number too large for a double is refused while parsing too.
        engine::Debug::LogError("Audio: sound bank \"" + source + "\" is not valid JSON: " + error.what());
        return std::nullopt;
    }
    try {
        // Local to the try block, so when a check below throws, the partly filled bank is
        // destroyed.
        SoundBank bank;
        RequireObject(root, "the manifest");
        RequireKnownKeys(root, "the manifest", {"buses", "globalParameters", "snapshots", "events"});

        if (auto buses = root.find("buses"); buses != root.end()) {
            RequireObject(*buses, "\"buses\"");
            for (const auto& [path, value] : buses->items()) {
                const std::string where = "bus \"" + path + "\"";
                if (!StartsWith(path, kMasterBus)) {
                    throw BankError(where + " does not begin with \"bus:/\"");
                }
                RequireObject(value, where);
                RequireKnownKeys(value, where, {"volume"});
                // Assigned, not emplaced, so a listed volume replaces the 1 that the constructor
                // or a deeper path may already have given this bus.
                bank.buses_[path] = Number(value, "volume", 1.0f, where);
                // Groups named only as part of a deeper path exist too.
                for (auto parent = ParentBus(path); !parent.empty(); parent = ParentBus(parent)) {
                    // try_emplace leaves an existing bus alone, so an authored volume survives
                    // whichever path is read first. Listing just "bus:/SFX/UI" adds "bus:/SFX" at
                    // 1.
                    bank.buses_.try_emplace(parent, 1.0f);
                }
            }
        }

        if (auto globals = root.find("globalParameters"); globals != root.end()) {
            RequireObject(*globals, "\"globalParameters\"");
            for (const auto& [name, value] : globals->items()) {
                // The owner text "global" goes into the id's second word, where an event's own
                // parameter of the same name has the event's path.
                bank.globals_[name] = ReadParameter("global", name, value);
            }
        }

        if (auto snapshots = root.find("snapshots"); snapshots != root.end()) {
            RequireObject(*snapshots, "\"snapshots\"");
            for (const auto& [path, value] : snapshots->items()) {
                const std::string where = "snapshot \"" + path + "\"";
                if (!StartsWith(path, "snapshot:/")) {
                    throw BankError(where + " does not begin with \"snapshot:/\"");
                }
                RequireObject(value, where);
                RequireKnownKeys(value, where, {"fadeIn", "fadeOut", "buses"});
                SnapshotDefinition snapshot;
                snapshot.path = path;
                snapshot.fadeIn = Number(value, "fadeIn", 0.0f, where);
                snapshot.fadeOut = Number(value, "fadeOut", 0.0f, where);
                if (auto scaled = value.find("buses"); scaled != value.end()) {
                    RequireObject(*scaled, where + " \"buses\"");
                    for (const auto& [bus, volume] : scaled->items()) {
                        // Groups implied by deeper paths count as known, since the bus section has
                        // already added them.
                        if (!bank.HasBus(bus)) {
                            throw BankError(where + " names the unknown bus \"" + bus + "\"");
                        }
                        snapshot.busVolumes.emplace_back(
                            bus, FiniteNumber(volume, where + ": the volume of \"" + bus + "\""));
                    }
                }
                bank.snapshots_[path] = std::move(snapshot);
            }
        }

        if (auto events = root.find("events"); events != root.end()) {
            RequireObject(*events, "\"events\"");
            for (const auto& [path, value] : events->items()) {
                const std::string where = "event \"" + path + "\"";
                if (!StartsWith(path, "event:/")) {
                    throw BankError(where + " does not begin with \"event:/\"");
                }
                RequireObject(value, where);
                RequireKnownKeys(value, where,
                                 {"bus", "loop", "sustain", "3d", "volume", "fadeOut", "minDistance", "maxDistance",
                                  "clips", "tracks", "parameters", "shapedBy", "startSnapshots", "stopSnapshots",
                                  "setGlobalParameters", "stopEvents"});
                // Shared ownership lets an EventDescription keep its definition even after the
                // bank is gone.
                auto event = std::make_shared<EventDefinition>();
                event->path = path;
                if (auto bus = value.find("bus"); bus != value.end()) {
                    // The type is tested first, because get on a value that is not a text would
                    // throw a library error without the event's path.
                    if (!bus->is_string() || !bank.HasBus(bus->get<std::string>())) {
                        throw BankError(where + " is routed to a bus the bank does not have");
                    }
                    event->bus = bus->get<std::string>();
                }
                event->loop = Flag(value, "loop", where);
                event->sustain = Flag(value, "sustain", where);
                event->is3D = Flag(value, "3d", where);
                event->volume = Number(value, "volume", 1.0f, where);
                event->fadeOut = Number(value, "fadeOut", 0.1f, where);
                event->minDistance = Number(value, "minDistance", 1.0f, where);
                event->maxDistance = Number(value, "maxDistance", 20.0f, where);
                // maxDistance must be strictly greater, and defaults take part in the check: a
                // minDistance of 25 without a maxDistance meets the default 20 and is refused.
                if (event->fadeOut < 0.0f || event->minDistance < 0.0f || event->maxDistance <= event->minDistance) {
                    throw BankError(where + ": fadeOut or distances out of range");
                }
                event->clips = ReadClips(value, where);
                if (auto tracks = value.find("tracks"); tracks != value.end()) {
                    // Even an empty "clips" beside "tracks" is refused, so an event's content
                    // comes from one place only.
                    if (value.contains("clips") || !tracks->is_array()) {
                        throw BankError(where + ": \"tracks\" must be a list, in place of \"clips\"");
                    }
                    for (const auto& track : *tracks) {
                        // Messages count tracks from 1; the size is read before this track is
                        // added.
                        const std::string trackWhere = where + " track " + std::to_string(event->tracks.size() + 1);
                        RequireObject(track, trackWhere);
                        RequireKnownKeys(track, trackWhere, {"when", "clips"});
                        EventTrack read;
                        // Without "when" the condition list stays empty and always holds. As the
                        // first matching track wins, such a track hides those listed after it.
                        if (auto when = track.find("when"); when != track.end()) {
                            RequireObject(*when, trackWhere + " \"when\"");
                            for (const auto& [name, number] : when->items()) {
                                if (!bank.FindGlobalParameter(name)) {
                                    throw BankError(trackWhere + " asks for \"" + name +
                                                    "\", which is not a global parameter");
                                }
                                read.when.emplace_back(name, FiniteNumber(number, trackWhere + ": \"" + name + "\""));
                            }
                        }
                        read.clips = ReadClips(track, trackWhere);
                        event->tracks.push_back(std::move(read));
                    }
                }
                if (auto parameters = value.find("parameters"); parameters != value.end()) {
                    RequireObject(*parameters, where + " \"parameters\"");
                    for (const auto& [name, description] : parameters->items()) {
                        const std::string parameterWhere = where + " parameter \"" + name + "\"";
                        // Has to come before the erase calls below, which throw a library error on
                        // anything but an object.
                        RequireObject(description, parameterWhere);
                        ParameterEffect effect;
                        // Read before the push_back below, so it is the position this parameter is
                        // about to take. nlohmann::json sorts object keys, so positions follow the
                        // names and not the order written in the manifest.
                        effect.parameterIndex = static_cast<int>(event->parameters.size());
                        effect.volume = ReadCurve(description, "volume", parameterWhere);
                        effect.pitch = ReadCurve(description, "pitch", parameterWhere);
                        // ReadParameter accepts only the four range keys, so the curves are cut
                        // from a copy first. A stray key stays in the copy and is still reported
                        // there.
                        Json range = description;
                        range.erase("volume");
                        range.erase("pitch");
                        event->parameters.push_back(ReadParameter(path, name, range));
                        // A parameter without curves adds no effect, so effects and parameters do
                        // not line up by position. If only the second of two parameters has a
                        // curve, the single effect carries parameterIndex 1.
                        if (!effect.volume.Empty() || !effect.pitch.Empty()) {
                            event->effects.push_back(std::move(effect));
                        }
                    }
                }
                if (auto shaped = value.find("shapedBy"); shaped != value.end()) {
                    RequireObject(*shaped, where + " \"shapedBy\"");
                    for (const auto& [name, curves] : shaped->items()) {
                        const std::string effectWhere = where + " shaped by \"" + name + "\"";
                        if (!bank.FindGlobalParameter(name)) {
                            throw BankError(effectWhere + ", which is not a global parameter");
                        }
                        RequireObject(curves, effectWhere);
                        RequireKnownKeys(curves, effectWhere, {"volume", "pitch"});
                        ParameterEffect effect;
                        // parameterIndex keeps its -1, since the value comes from a global and not
                        // from the event's own list.
                        effect.global = name;
                        effect.volume = ReadCurve(curves, "volume", effectWhere);
                        effect.pitch = ReadCurve(curves, "pitch", effectWhere);
                        event->effects.push_back(std::move(effect));
                    }
                }
                for (const auto& snapshot : Texts(value, "startSnapshots", where)) {
                    // Checked while loading, so a mistyped path refuses the bank here and does not
                    // wait until the event is played.
                    if (!bank.FindSnapshot(snapshot)) {
                        throw BankError(where + " starts the unknown snapshot \"" + snapshot + "\"");
                    }
                    event->startSnapshots.push_back(snapshot);
                }
                for (const auto& snapshot : Texts(value, "stopSnapshots", where)) {
                    if (!bank.FindSnapshot(snapshot)) {
                        throw BankError(where + " stops the unknown snapshot \"" + snapshot + "\"");
                    }
                    event->stopSnapshots.push_back(snapshot);
                }
                if (auto sets = value.find("setGlobalParameters"); sets != value.end()) {
                    RequireObject(*sets, where + " \"setGlobalParameters\"");
                    for (const auto& [name, number] : sets->items()) {
                        if (!bank.FindGlobalParameter(name) || !number.is_number()) {
                            throw BankError(where + " sets \"" + name + "\", which is not a global parameter");
                        }
                        event->globalParameters.emplace_back(name, FiniteNumber(number, where + ": \"" + name + "\""));
                    }
                }
                // Only the texts are read here; whether the events exist is checked after the
                // loop.
                event->stopEvents = Texts(value, "stopEvents", where);
                bank.events_[path] = std::move(event);
            }
        }
        // Checked once every event is read: an event may stop one listed after it.
        for (const auto& [path, event] : bank.events_) {
            for (const auto& stopped : event->stopEvents) {
                // An event may name itself, as it is in the map by now.
                if (!bank.FindEvent(stopped)) {
                    throw BankError("event \"" + path + "\" stops the unknown event \"" + stopped + "\"");
                }
            }
        }
        // Reached only when every check has passed.
        return bank;
    } catch (const BankError& error) {
        engine::Debug::LogError("Audio: sound bank \"" + source + "\": " + error.what());
    } catch (const Json::exception& error) {
        // Catches what the JSON library itself throws while the content is read; like the handler
        // above, it goes on to the empty result.
        engine::Debug::LogError("Audio: sound bank \"" + source + "\": " + error.what());
    }
    return std::nullopt;
}

std::shared_ptr<const EventDefinition> SoundBank::FindEvent(std::string_view path) const {
    auto found = events_.find(path);
    // Copies the shared pointer, so the definition lives for as long as the caller holds it.
    return found == events_.end() ? nullptr : found->second;
}

const SnapshotDefinition* SoundBank::FindSnapshot(std::string_view path) const {
    auto found = snapshots_.find(path);
    // Points into the bank's own map, so the result must not be used after the bank is gone.
    return found == snapshots_.end() ? nullptr : &found->second;
}

const ParameterDescription* SoundBank::FindGlobalParameter(std::string_view name) const {
    auto found = globals_.find(name);
    return found == globals_.end() ? nullptr : &found->second;
}

const ParameterDescription* SoundBank::FindGlobalParameter(ParameterId id) const {
    // The map is keyed by name, so finding an id takes a scan over the globals; an id of an
    // event's own parameter is not looked for here.
    for (const auto& [name, parameter] : globals_) {
        if (parameter.id == id) {
            return &parameter;
        }
    }
    return nullptr;
}

bool SoundBank::HasBus(std::string_view path) const { return buses_.find(path) != buses_.end(); }

} // namespace platform
