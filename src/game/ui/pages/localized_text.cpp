/*
 * Writes the translation of the key to the text component on the same object. The language
 * listener lives from creation to destruction, not just while the label is on, so a language
 * change also rewrites a label that is switched off.
 */
#include "game/ui/pages/localized_text.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/ref.h"
#include "game/core/localization/localization.h"

ENGINE_REGISTER_COMPONENT(cLocalizedText)

using Morvet::Distribution::Localization;

void cLocalizedText::Describe(engine::Fields<cLocalizedText>& fields) {
    fields.Add("m_Key", &cLocalizedText::m_Key).Required();
}

void cLocalizedText::OnCreate() {
    engine::Ref<cLocalizedText> self(this);
    m_Listener = Localization::AddLanguageChangedListener([self] {
        if (cLocalizedText* text = self.Get()) text->Translate();
    });
}

void cLocalizedText::OnDestroy() {
    if (m_Listener) Localization::RemoveLanguageChangedListener(m_Listener);
}

void cLocalizedText::Translate() {
    // With an empty key the label keeps the text it has.
    if (m_Key.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(Localization::GetTranslation(m_Key));
}
