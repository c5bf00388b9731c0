#include "game/ui/startup/version_number.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cVersionNumber)

void cVersionNumber::Describe(engine::Fields<cVersionNumber>& fields) {
    fields.Add("m_ShowVersionNumber", &cVersionNumber::m_ShowVersionNumber);
    fields.Add("m_ShowBuildNumber", &cVersionNumber::m_ShowBuildNumber);
    fields.Add("m_ShowABs", &cVersionNumber::m_ShowABs);
}

std::string cVersionNumber::BuildLabel(bool, bool, bool, const std::string&, int, const std::string&) {
    return {};  // SKELETON
}
void cVersionNumber::OnCreate() {}  // SKELETON
