// Sits on the real camera and drives it from the virtual cameras: it shows
// the live one of highest priority, blends to a newly chosen one by the
// blend of that pair, tells listeners which camera it went to and from, and
// writes the result into its object's pose and its Camera's lens. With no
// live camera it stays where it was. Blends run on unscaled time.
#pragma once

#include <functional>
#include <vector>

#include "engine/camera/camera_blends.h"
#include "engine/camera/camera_state.h"
#include "engine/scene/ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
    ENGINE_COMPONENT(CameraBrain)
public:
    static void Describe(Fields<CameraBrain>& fields);

    using ActivatedListener = std::function<void(VirtualCamera* to, VirtualCamera* from)>;
    int AddActivatedListener(ActivatedListener listener);
    void RemoveActivatedListener(int id);

    VirtualCamera* ActiveCamera() const { return m_Active.Get(); }
    bool IsBlending() const { return m_Blending; }
    const CameraState& State() const { return m_State; }

    void SetBlends(DataRef<CameraBlends> blends) { m_Blends = std::move(blends); }

    void Update(float dt);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Switch(VirtualCamera* to, VirtualCamera* shownBefore);
    CameraState BlendSource();
    void Raise(VirtualCamera* to, VirtualCamera* from);

    DataRef<CameraBlends> m_Blends;
    CameraBlend m_DefaultBlend;  // without a blend table

    Ref<VirtualCamera> m_Active;
    Ref<VirtualCamera> m_From;  // followed while it stays live, else its last state
    CameraState m_FromState;
    CameraBlend m_Blend;
    float m_BlendElapsed = 0;
    bool m_Blending = false;
    CameraState m_State;
    bool m_HasState = false;

    struct Listener {
        int id;
        ActivatedListener call;
    };
    std::vector<Listener> m_Listeners;
    int m_NextListener = 1;
};

}  // namespace engine
