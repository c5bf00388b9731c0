// Puts the translation of its key into the text element on its object, with
// a prefix and an appended text around it and "{0}" in any of the three
// replaced by the format text. It translates when it starts and, if asked,
// each time it is switched on; Localization::TranslateAll reaches every
// active one when the language changes.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class Translator : public engine::Component {
    ENGINE_COMPONENT(Translator)
public:
    static void Describe(engine::Fields<Translator>& fields);

    // languageCode empty: the current language.
    virtual void Translate(const std::string& languageCode = {});
    void UpdateRightToLeft();
    // Every active Translator of the world, in creation order.
    static void TranslateActive();

    std::string _defaultValue;  // what the page shows before any translation
    bool _atStart = true;
    bool _onEnable = false;
    std::string key;
    bool controlAutoSize = true;
    std::string _prefixString;
    std::string _appendString;
    std::string _formatString;

private:
    void OnStart() override;
    void OnActivate() override;
    void OnDestroy() override;
    engine::Text* TextMesh();

    engine::Ref<engine::Text> _textMesh;
    bool m_Started = false;
};

// Cycles the languages from the keyboard with --debug: L forces the next
// language, O shows each key's longest translation in every text, so pages
// can be checked for room.
class LocalizationDebugger : public engine::Component {
    ENGINE_COMPONENT(LocalizationDebugger)
public:
    static void Describe(engine::Fields<LocalizationDebugger>&) {}

    bool longestStringModeEnabled = false;

private:
    void OnFrame() override;

    int _forcedIndex = -1;
};
