/*
 * Turns a zone and a time of day into light on the scene. The zone's JSON must be readable and
 * hold an object for that time before anything is touched, so a call that returns nothing leaves
 * sun and air as they were. After that the air and the sun are set independently, and the sun's
 * resulting colour and strength go back to the caller.
 */
#include "game/flow/level/zone_lighting.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/enum_info.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace {

// The name is copied and lower-cased, so a zone named DESERT would give models/zones/desert.json.
// The cast to unsigned char is needed because std::tolower is undefined for negative values.
std::string SettingsPath(Enums::eZone zone) {
    std::string name(engine::EnumName(zone));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "models/zones/" + name + ".json";
}

}  // namespace

std::optional<sZoneSun> ApplyZoneLighting(Enums::eZone zone, bool night, engine::Light* sun, engine::Atmosphere* air) {
    std::string path = engine::content::PathOf(SettingsPath(zone));
    std::optional<std::string> text = engine::file::Read(path);
    if (!text) {
        engine::log::Warning("{}: no lighting for {}; the scene's light stays", path, engine::EnumName(zone));
        return std::nullopt;
    }
    engine::Json document;
    if (!engine::ParseJson(*text, path, &document)) return std::nullopt;
    const char* time = night ? "night" : "day";
    if (!document.is_object() || !document.contains(time) || !document[time].is_object()) {
        engine::log::Error("{}: no \"{}\" settings", path, time);
        return std::nullopt;
    }
    const engine::Json& settings = document[time];
    std::string origin = fmt::format("{}: {}", path, time);
    if (air && settings.contains("Atmosphere")) air->ReadSettings(settings["Atmosphere"], origin + ".Atmosphere");
    if (sun && settings.contains("Light")) {
        // A copy, because the rotation is taken out below and `settings` is const.
        engine::Json fields = settings["Light"];
        // The angle belongs to the sun's object, not to the Light's fields.
        if (fields.contains("rotation")) {
            const engine::Json& angles = fields["rotation"];
            if (angles.is_array() && angles.size() == 3 && angles[0].is_number() && angles[1].is_number() &&
                angles[2].is_number()) {
                sun->GetTransform().SetEulerAngles(
                    {angles[0].get<float>(), angles[1].get<float>(), angles[2].get<float>()});
            } else {
                // A malformed angle costs only the rotation: the sun keeps its old one and the
                // other fields are still read.
                engine::log::Error("{}.Light: rotation: expected three angles in degrees", origin);
            }
            // Must come after the angles are used, since `angles` refers into `fields`.
            fields.erase("rotation");
        }
        sun->ReadSettings(fields, origin + ".Light");
    }
    // Without a sun the caller gets the defaults, white at strength 1. With one, the values are
    // taken after ReadSettings, so they are what the light now holds.
    sZoneSun zoneSun;
    if (sun) {
        zoneSun.Color = sun->GetColor();
        zoneSun.Intensity = sun->Intensity();
    }
    return zoneSun;
}
