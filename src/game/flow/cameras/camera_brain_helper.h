// Watches the camera brain and, once a blend away from one of the listed
// cameras is over, tells the camera manager which role was left.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/camera_type.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
template <typename T>
class Fields;
}  // namespace engine

struct cCameraDefinition {
    static void Describe(engine::Fields<cCameraDefinition>& fields);
    std::string m_Name;
    Enums::eCameraType m_Type = Enums::eCameraType::NOT_SET;
};

class CameraBrainHelper : public engine::Component {
    ENGINE_COMPONENT(CameraBrainHelper)
public:
    static constexpr float CHECK_BRAIN_IS_BLENDING_REPEAT_RATE = 0.1f;  // s of game time

    static void Describe(engine::Fields<CameraBrainHelper>& fields);

    void OnCameraActivated(engine::VirtualCamera* to, engine::VirtualCamera* from);
    void CheckBrainIsBlending();

    std::vector<cCameraDefinition> m_SupportedCameras;
    std::map<std::string, Enums::eCameraType> m_NameToType;
    engine::Ref<engine::CameraBrain> m_Brain;
    engine::Ref<engine::VirtualCamera> fromCamera;
    std::string m_FromName;  // the remembered camera's name, kept should it be destroyed

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_ListenerId = 0;
    bool m_Polling = false;
};
