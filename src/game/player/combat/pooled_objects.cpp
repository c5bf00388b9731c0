/*
 * Reaches the object pool through the data manager, so that callers need not look for it
 * themselves: without a manager, a pop gives null and a push just deactivates the object.
 */
#include "game/player/combat/pooled_objects.h"

#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"

namespace combat {

engine::Object* PopObject(Enums::eObjectType type) {
    cObjectDataManager* manager = Core::ObjectDataManager.Get();
    return manager ? manager->m_Pool.Pop(type) : nullptr;
}

engine::Object* ShowEffect(Enums::eObjectType type, const engine::Vec3& position, float scale) {
    engine::Object* effect = PopObject(type);
    if (!effect) return nullptr;
    // Placed and scaled before activation, so that the effect does not appear where it was last
    // used.
    effect->GetTransform().SetPosition(position);
    if (scale > 0) effect->GetTransform().SetLocalScale({scale, scale, scale});
    effect->SetActive(true);
    return effect;
}

void PushObject(engine::Object& object, Enums::eObjectType type) {
    if (cObjectDataManager* manager = Core::ObjectDataManager.Get())
        manager->m_Pool.Push(object, type);
    else
        object.SetActive(false);
}

}  // namespace combat
