// The root of a page tree drawn in screen space. Its rectangle is the screen
// in reference pixels: a 1080 x 1920 design is scaled to the real screen,
// matching its width, its height, or a blend of both (0 width, 1 height,
// blended in log space so that halves meet in the middle). Its transform
// carries that scale, so interface world space is screen pixels, y up.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr int kOrder = -100;  // placed before the widgets below it are created
    static void Describe(Fields<Canvas>& fields);

    // True for a canvas with no interface rectangle above it.
    bool IsRoot() const;
    float ScaleFactor() const;   // screen pixels per reference pixel
    Vec2 ReferenceSize() const;  // the screen in reference pixels
    int SortOrder() const { return m_SortOrder; }

    // Puts the canvas's transform at the screen's corner with its scale.
    void Place();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Vec2 m_ReferenceResolution{1080, 1920};
    float m_MatchWidthOrHeight = 0.5f;
    int m_SortOrder = 0;
};

// Fades a subtree, and switches its widgets' interaction and hit testing off.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

// What the groups above an object allow: the product of their alphas, and
// whether every one of them is interactable and blocks raycasts.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& object);

}  // namespace engine
