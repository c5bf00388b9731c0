// The pieces the diorama page assembles into a base: the base with its
// building places, and each building, which takes a random height and angle
// when placed and shows its build progress by dissolving in from the ground.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/listeners.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}
class DissolveShaderData;

class cDioramaBase : public engine::Component {
    ENGINE_COMPONENT(cDioramaBase)
public:
    static void Describe(engine::Fields<cDioramaBase>& fields);
    std::vector<engine::Ref<engine::Transform>> m_ItemHolders;
};

class cDioramaItem : public engine::Component {
    ENGINE_COMPONENT(cDioramaItem)
public:
    static void Describe(engine::Fields<cDioramaItem>& fields);

    // Raised with the building: while it is being built, and once finished.
    static inline engine::Listeners<cDioramaItem*> onItemBeingBuild;
    static inline engine::Listeners<cDioramaItem*> onItemFinished;

    void Setup(float heightInverse, float rotationInverse, bool showCompleteFX);
    void SetProgress(float progress);
    void SetItemState(bool isVisible);
    engine::Vec3 ItemCenterInWorldSpace() const;
    engine::Vec3 GetItemCurrentProgressPositionInWorldSpace() const;
    bool ShouldShowFXOnComplete() const { return m_ShowFXOnComplete; }
    void SetShouldShowFXOnComplete(bool show) { m_ShowFXOnComplete = show; }
    float VisualProgress() const { return m_itemVisualProgress; }
    bool IsCompleted() const { return m_itemCompleted; }

    float testProgress = 0;
    float _objectHeight = 1;
    engine::Ref<engine::Object> hiddenObjectsContainer;
    engine::Ref<DissolveShaderData> itemContainer;
    engine::Vec2 m_MinMaxHeight{0, 0};
    engine::Vec2 m_MinMaxYAngle{0, 360};
    float unlockVisualThreshold = 0.95f;

private:
    float MaxHeight() const;
    float m_itemVisualProgress = 0;
    bool m_itemCompleted = false;
    bool m_ShowFXOnComplete = false;
};
