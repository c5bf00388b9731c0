// Scenes: content/scenes/<Name>.json, {"objects": [descriptions]}, loaded
// additively. A load or unload always ends on a later frame than the call;
// one scene may be loaded twice at once.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/world.h"

namespace engine::scenes {

using Done = std::function<void(SceneId scene)>;

// Builds the scene at the start of the next frame; all its objects are
// created in one batch and started on their first walk. done gets 0 when the
// scene is missing or broken (logged).
void LoadAsync(const std::string& name, Done done = {});
// Destroys the scene's roots at the end of the next frame; done follows.
void UnloadAsync(SceneId scene, Done done = {});
// At once: for tools and tests that need no frame in between.
SceneId LoadNow(const std::string& name);

}  // namespace engine::scenes
