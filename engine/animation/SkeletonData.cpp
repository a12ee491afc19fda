/*
 * Reads skeleton files into the list of animation names and durations that SkeletonAnimation looks
 * up. A static initializer hands LoadSkeletonFile to Resources; that function parses the file,
 * FromJson checks it, and a failure becomes one log line and a null result. A single bad entry
 * rejects the whole file.
 */
#include "engine/animation/SkeletonData.hpp"

#include <cmath>
#include <fstream>

#include "engine/Debug.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {

std::shared_ptr<Asset> LoadSkeletonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, bad input yields a discarded value. A file that cannot be opened reads
    // as empty and ends the same way.
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    std::string error;
    std::shared_ptr<SkeletonData> data;
    if (json.is_discarded()) error = "not valid JSON";
    else data = SkeletonData::FromJson(json, error);
    if (!data) Debug::LogError("Skeleton data \"" + file.string() + "\" could not be loaded: " + error);
    return data;
}

const bool registered = [] {
    Resources::RegisterLoader<SkeletonData>({".json"}, &LoadSkeletonFile);
    return true;
}();

} // namespace

SkeletonData::~SkeletonData() = default;

// The result points into the animations vector, so changing that vector may invalidate it.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::ordered_json& json, std::string& error) {
    auto list = json.is_object() ? json.find("animations") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        error = "\"animations\" must be a list";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    for (const auto& a : *list) {
        Animation animation;
        auto n = a.is_object() ? a.find("name") : a.end();
        auto d = a.is_object() ? a.find("duration") : a.end();
        if (n == a.end() || !n->is_string() || n->get<std::string>().empty()) {
            error = "an animation needs a \"name\"";
            return nullptr;
        }
        animation.name = n->get<std::string>();
        // is_number comes first because get would throw on a text. The range is tested as a
        // double, before narrowing to float: 0 and 1.5 pass, -0.5 and 2000000 fail.
        if (d == a.end() || !d->is_number() || !std::isfinite(d->get<double>()) || d->get<double>() < 0.0 ||
            d->get<double>() > 1e6) {
            error = "animation \"" + animation.name + "\" needs a \"duration\" of 0 or more seconds";
            return nullptr;
        }
        animation.duration = d->get<float>();
        // FindAnimation returns the first match, so a second entry of the same name could never be
        // reached.
        if (data->FindAnimation(animation.name)) {
            error = "two animations named \"" + animation.name + "\"";
            return nullptr;
        }
        data->animations.push_back(std::move(animation));
    }
    return data;
}

} // namespace engine
