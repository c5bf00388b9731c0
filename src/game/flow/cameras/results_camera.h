// The results view: its camera circles the player slowly, starting at a
// crawl and settling at a steady speed.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class VirtualCamera;
class CameraOrbit;
template <typename T>
class Fields;
}  // namespace engine

class cResultsCamera : public engine::Component {
    ENGINE_COMPONENT(cResultsCamera)
public:
    static void Describe(engine::Fields<cResultsCamera>& fields);

    void Advance(float dt);

    engine::Ref<engine::VirtualCamera> m_VCam;
    engine::Ref<engine::CameraOrbit> m_Orbit;

private:
    void OnActivate() override;
    void OnFrame() override;
};
