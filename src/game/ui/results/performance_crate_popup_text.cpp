/*
 * Puts the text on a stat line and hides it, so that a later Popup only has to switch the object
 * on.
 */
#include "game/ui/results/performance_crate_popup_text.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cPerformanceCratePopupText)

void cPerformanceCratePopupText::Describe(engine::Fields<cPerformanceCratePopupText>& fields) {
    fields.Add("m_Text", &cPerformanceCratePopupText::m_Text).Required();
}

void cPerformanceCratePopupText::Init(const std::string& text) {
    if (engine::Text* label = m_Text.Get()) label->SetText(text);
    // PopUpNextStatLine takes an inactive line as one still to pop.
    GetObject().SetActive(false);
}

void cPerformanceCratePopupText::Popup() { GetObject().SetActive(true); }
