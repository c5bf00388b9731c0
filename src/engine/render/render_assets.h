// Models, materials and textures as content assets, loaded by name.
// A material file is JSON:
//   { "shading": "Lit" | "Unlit" | "Transparent" | "Additive",
//     "doubleSided": false,
//     "properties": { "_BaseColor": "#D32F2F", "_Fill": 0.5, "_BaseMap": "ui/noise",
//                     "_BaseMap_ST": [2, 2, 0, 0] } }
// Colours are "#RRGGBB[AA]", vectors lists of four, textures asset names.
#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"

namespace engine {

class Material;

// Reads a material description; origin names it in errors. Null when broken.
std::shared_ptr<Material> ReadMaterial(const Json& json, const std::string& origin);

}  // namespace engine
