/*
 * Builds the objects of a scene from its JSON file and takes scenes down again. LoadNow does the
 * whole load in one call and returns 0 if the file cannot be used; errors inside single objects
 * are logged, and the scene is still returned. LoadAsync and UnloadAsync pass their work to the
 * world's Defer.
 */
#include "engine/content/scenes.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"

namespace engine::scenes {

SceneId LoadNow(const std::string& name) {
    World& world = World::Current();
    std::string path = content::PathOf("scenes/" + name + ".json");
    auto text = file::Read(path);
    if (!text) {
        log::Error("No scene \"{}\" ({})", name, path);
        return 0;
    }
    Json json;
    if (!ParseJson(*text, path, &json)) return 0;
    if (!json.is_object() || !json.contains("objects")) {
        log::Error("{}: a scene needs \"objects\"", path);
        return 0;
    }
    for (auto item = json.begin(); item != json.end(); ++item) {
        // Logged only; the load goes on, and the scene's error total does not include it.
        if (item.key() != "objects") log::Error("{}: unknown key \"{}\"", path, item.key());
    }

    SceneId scene = world.CreateScene(name);
    SceneId previousActive = world.ActiveScene();
    world.SetActiveScene(scene);
    ReadContext context;
    context.origin = "scenes/" + name + ".json";
    std::vector<Object*> roots;
    std::vector<bool> wantsActive;
    Json objects = json["objects"];
    if (objects.is_object()) {
        Json list = Json::array();
        for (auto item = objects.begin(); item != objects.end(); ++item) {
            Json entry = item.value();
            // Turns {"Lamp": {}} into [{"name": "Lamp"}]; a name given inside the entry wins over
            // its key.
            if (entry.is_object() && !entry.contains("name")) entry["name"] = item.key();
            list.push_back(entry);
        }
        objects = list;
    }
    for (const Json& description : objects) {
        BuildResult built = BuildObject(description, nullptr, context);
        if (!built.root) continue;
        roots.push_back(built.root);
        wantsActive.push_back(built.wantsActive);
    }
    // One context spans all roots and is resolved after the loop, so an early root can refer to a
    // later one.
    ResolveReferences(context, roots);
    world.SetActiveScene(previousActive);
    world.SetSceneLoaded(scene, true);
    if (context.errors) log::Error("Scene \"{}\" has {} error(s)", name, context.errors);
    // Comes last, so roots are switched on with their references already resolved.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(wantsActive[i]);
    return scene;
}

void LoadAsync(const std::string& name, Done done) {
    World::Current().Defer([name, done = std::move(done)] {
        SceneId scene = LoadNow(name);
        // Receives 0 when the load failed.
        if (done) done(scene);
    });
}

void UnloadAsync(SceneId scene, Done done) {
    World& world = World::Current();
    world.Defer([scene, done = std::move(done), &world] {
        world.SetSceneLoaded(scene, false);
        world.DestroyScene(scene);
        // Deferred once more, so the callback does not run inside the step that destroys the
        // scene.
        if (done) world.Defer([scene, done] { done(scene); });
    });
}

}  // namespace engine::scenes
