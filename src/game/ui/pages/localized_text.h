// Puts the translation of a key on the label beside it whenever the label is
// switched on, and again when the language changes. Every fixed text of a
// page is written this way.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cLocalizedText : public engine::Component {
    ENGINE_COMPONENT(cLocalizedText)
public:
    static void Describe(engine::Fields<cLocalizedText>& fields);

    void Translate();

    std::string m_Key;

private:
    void OnCreate() override;
    void OnActivate() override { Translate(); }
    void OnDestroy() override;

    int m_Listener = 0;
};
