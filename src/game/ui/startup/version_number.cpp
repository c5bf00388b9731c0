/*
 * Writes a label once, on creation, into the text component on its own object, and does nothing if
 * there is none. The switched-on pieces are gathered first, the build number from a text resource
 * and the tests from the A/B manager, then BuildLabel joins them.
 */
#include "game/ui/startup/version_number.h"

#include <charconv>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cVersionNumber)

void cVersionNumber::Describe(engine::Fields<cVersionNumber>& fields) {
    fields.Add("m_ShowVersionNumber", &cVersionNumber::m_ShowVersionNumber);
    fields.Add("m_ShowBuildNumber", &cVersionNumber::m_ShowBuildNumber);
    fields.Add("m_ShowABs", &cVersionNumber::m_ShowABs);
}

// The order is fixed: version "1.2" and build 345 give "v1.2 [345]", and activeAbs follows without
// a separator.
std::string cVersionNumber::BuildLabel(bool version, bool build, bool abs, const std::string& appVersion,
                                       int buildNumber, const std::string& activeAbs) {
    std::string label;
    if (version) label += "v" + appVersion;
    if (build) label += " [" + std::to_string(buildNumber) + "]";
    if (abs) label += activeAbs;
    return label;
}

namespace {
// The text resource "BuildNumber": one whole number.
int ReadBuildNumber() {
    const std::string path = engine::content::PathOf("BuildNumber.txt");
    const auto text = engine::file::Read(path);
    int number = 0;
    if (!text) {
        engine::log::Error("{}: missing; the build number shows 0", path);
        return 0;
    }
    const char* begin = text->data();
    const char* end = begin + text->size();
    while (end > begin && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == ' ')) --end;
    // from_chars stops at the first character that can't belong to the number, so "12a" leaves
    // last before end and is refused. Empty text and a value too large for int come back as
    // errors.
    auto [last, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || last != end) {
        engine::log::Error("{}:1: '{}' is not a whole number; the build number shows 0", path, std::string(begin, end));
        return 0;
    }
    return number;
}
}  // namespace

void cVersionNumber::OnCreate() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const std::string abs = m_ShowABs && Core::ABManager ? Core::ABManager->GetActiveABsNumeric() : std::string();
    // The file is read only when its number is shown, so a label without it logs no error.
    text->SetText(BuildLabel(m_ShowVersionNumber, m_ShowBuildNumber, m_ShowABs, engine::device::AppVersion(),
                             m_ShowBuildNumber ? ReadBuildNumber() : 0, abs));
}
