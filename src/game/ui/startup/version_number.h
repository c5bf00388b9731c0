// Writes the version label: "v" and the app version, the build number in
// brackets and the active A/B tests, each piece optional.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cVersionNumber : public engine::Component {
    ENGINE_COMPONENT(cVersionNumber)
public:
    static void Describe(engine::Fields<cVersionNumber>& fields);

    static std::string BuildLabel(bool version, bool build, bool abs, const std::string& appVersion, int buildNumber,
                                  const std::string& activeAbs);

    bool m_ShowVersionNumber = true;
    bool m_ShowBuildNumber = true;
    bool m_ShowABs = false;

private:
    void OnCreate() override;
};
