/*
 * Writes translated texts into text elements and keeps a list of the components that may need it
 * again. A Translator joins the list in OnStart and leaves it in OnDestroy; between the two,
 * TranslateActive reaches it whenever Localization refreshes its texts. The debugger works from
 * the other end: its keys change Localization's settings and then ask for that same refresh.
 */
#include "game/core/localization/translator.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "game/core/localization/localization.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(Translator)
ENGINE_REGISTER_COMPONENT(LocalizationDebugger)

namespace {
// Live translators by weak reference, so that a destroyed one is skipped.
std::vector<engine::Ref<Translator>>& Live() {
    static std::vector<engine::Ref<Translator>> live;
    return live;
}

// "{0}" replaced by the argument, as the game's composite formats do.
std::string FormatOne(const std::string& format, const std::string& argument) {
    std::string out;
    size_t from = 0;
    // The search goes on behind each placeholder, so a "{0}" inside the argument is not expanded
    // again. "{0}/{0}" with "5" gives "5/5".
    for (size_t at; (at = format.find("{0}", from)) != std::string::npos; from = at + 3)
        out.append(format, from, at - from).append(argument);
    return out.append(format, from, std::string::npos);
}
}  // namespace

void Translator::Describe(engine::Fields<Translator>& fields) {
    fields.Add("_defaultValue", &Translator::_defaultValue);
    fields.Add("_atStart", &Translator::_atStart);
    fields.Add("_onEnable", &Translator::_onEnable);
    fields.Add("key", &Translator::key);
    fields.Add("controlAutoSize", &Translator::controlAutoSize);
    fields.Add("_prefixString", &Translator::_prefixString);
    fields.Add("_appendString", &Translator::_appendString);
    fields.Add("_formatString", &Translator::_formatString);
}

engine::Text* Translator::TextMesh() {
    // Looks the element up again when the cached one is gone; the result is null if the object has
    // none.
    if (!_textMesh.Get()) _textMesh = engine::Ref<engine::Text>(GetObject().GetComponent<engine::Text>());
    return _textMesh.Get();
}

void Translator::OnStart() {
    m_Started = true;
    // Joins the list even when _atStart is off, so that a language change still reaches it.
    Live().emplace_back(this);
    if (_atStart) Translate();
}

void Translator::OnActivate() {
    // An activation before OnStart does nothing here; the first translation is then up to
    // _atStart.
    if (_onEnable && m_Started) Translate();
}

void Translator::OnDestroy() {
    std::erase_if(Live(), [this](const engine::Ref<Translator>& ref) { return !ref.Get() || ref.Get() == this; });
}

void Translator::Translate(const std::string& languageCode) {
    engine::Text* text = TextMesh();
    if (!text) return;
    const std::string current = Localization::LanguageCode();
    // Tests the language in force, not the languageCode argument.
    if (!current.empty() && current != "EN" && controlAutoSize) text->SetAutoSize(true, 1, text->FontSize());
    // The format text stands for "{0}" in all three parts.
    const std::string whole = _prefixString + Localization::GetTranslation(key, languageCode, false) + _appendString;
    text->SetText(FormatOne(whole, _formatString));
}

void Translator::UpdateRightToLeft() {
    if (engine::Text* text = TextMesh())
        text->SetAlign(Localization::IsRightToLeftLanguage() ? engine::Text::eAlign::Right
                                                             : engine::Text::eAlign::Left);
}

void Translator::TranslateActive() {
    const auto live = Live();  // a translation may create or destroy others
    // An inactive translator is passed over and keeps its old text; on activation it catches up
    // only if _onEnable is set.
    for (const auto& ref : live)
        if (Translator* translator = ref.Get(); translator && translator->IsActiveAndEnabled()) translator->Translate();
}

void LocalizationDebugger::OnFrame() {
    if (!quenlo::Quenlo::IsDebug()) return;
    const std::vector<std::string>& codes = Localization::LanguageCodes();
    if (engine::input::GetKeyDown("l") && !codes.empty()) {
        // Longest-text mode ignores the language, so it has to end before a forced one can show.
        longestStringModeEnabled = false;
        Localization::SetLongestStringMode(false);
        // Starts from -1, so with three codes the presses give 0, 1, 2 and then 0 again.
        _forcedIndex = (_forcedIndex + 1) % int(codes.size());
        Localization::SetForcedLanguage(codes[size_t(_forcedIndex)]);
        Localization::TranslateAll();
    }
    if (engine::input::GetKeyDown("o")) {
        longestStringModeEnabled = true;
        Localization::SetLongestStringMode(true);
        Localization::TranslateAll();
    }
}
