/*
 * Builds a scrolling tool page out of row templates, from the items that each registered debugger
 * describes. Build discards the old rows, lets every debugger fill its own screen and creates a
 * row per item, wiring the item's callbacks to the row's controls. Rows whose content can change
 * are also noted in m_Live, which Refresh walks to read their values again without rebuilding
 * anything. Close merely deactivates the object, so the rows stay.
 */
#include "quenlo/debug_page.h"

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace quenlo {

ENGINE_REGISTER_COMPONENT(DebugPage)

void DebugPage::Describe(engine::Fields<DebugPage>& fields) {
    fields.Add("m_Content", &DebugPage::m_Content).Required();
    fields.Add("m_CloseButton", &DebugPage::m_CloseButton);
}

void DebugPage::OnCreate() {
    if (engine::Button* close = m_CloseButton.Get()) close->OnClick().Add([this] { Close(); });
}

void DebugPage::Close() { GetObject().SetActive(false); }

// Picks the template by kind, so "label" instantiates quenlo/debug_label under the content. The
// result is null when there is no content or no instance, which callers must check before they
// wire controls; a row without a text component is still returned.
engine::Object* DebugPage::AddRow(std::string_view kind, const std::string& text) {
    engine::Transform* content = m_Content.Get();
    engine::Object* row = content ? engine::Instantiate(fmt::format("quenlo/debug_{}", kind), content) : nullptr;
    if (!row) return nullptr;
    if (engine::Text* label = row->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    return row;
}

void DebugPage::Build() {
    // The live entries refer to the rows about to be destroyed, so they go first.
    m_Live.clear();
    // The children are copied to a separate list, so the walk does not depend on the transform's
    // own list while objects are being destroyed.
    if (engine::Transform* content = m_Content.Get())
        for (engine::Transform* child : std::vector<engine::Transform*>(content->Children()))
            engine::World::Current().Destroy(child->GetObject());
    m_Screens.clear();
    const auto debuggers = Debuggers();
    // Sized once before the loop, so the screens do not move in memory while debuggers fill them
    // and their items are read.
    m_Screens.resize(debuggers.size());
    for (size_t i = 0; i < debuggers.size(); ++i) {
        debuggers[i]->SetupScreen(m_Screens[i]);
        // The title takes a row of its own: a debugger with one label and one button produces
        // three rows.
        AddRow("header", debuggers[i]->GetTitle());
        for (const DebugScreen::Item& item : m_Screens[i].Items()) {
            using Kind = DebugScreen::Kind;
            switch (item.kind) {
                case Kind::Header:
                    AddRow("header", item.title);
                    break;
                case Kind::Separator:
                    AddRow("separator", {});
                    break;
                case Kind::Label: {
                    engine::Object* row = AddRow("label", item.refreshText ? item.refreshText() : item.title);
                    // Only a label with a text source is remembered; one with a fixed title never
                    // needs reading again.
                    if (row && item.refreshText)
                        m_Live.push_back({engine::Ref<engine::Text>(row->GetComponentInChildren<engine::Text>(true)),
                                          {},
                                          item.refreshText,
                                          {}});
                    break;
                }
                case Kind::Button: {
                    engine::Object* row = AddRow("button", item.title);
                    if (row) row->SetName(item.title);  // a tester's tools find a button by what it says
                    // The handler below holds a copy of the callback, because the item itself goes
                    // away when the next Build clears m_Screens. An item without a callback still
                    // gets its button, and pressing it does nothing.
                    if (auto* button = row ? row->GetComponent<engine::Button>() : nullptr)
                        button->OnClick().Add([call = item.onPress] {
                            if (call) call();
                        });
                    break;
                }
                case Kind::ButtonWithInput: {
                    engine::Object* row = AddRow("input", {});
                    if (!row) break;
                    auto* field = row->GetComponentInChildren<engine::InputField>(true);
                    auto* button = row->GetComponentInChildren<engine::Button>(true);
                    if (auto* placeholder = field ? field->GetObject().GetTransform().Find("Placeholder") : nullptr)
                        if (auto* text = placeholder->GetObject().GetComponent<engine::Text>())
                            text->SetText(item.placeholder);
                    if (button) {
                        button->GetObject().SetName(item.title);
                        if (auto* label = button->GetObject().GetComponentInChildren<engine::Text>(true))
                            label->SetText(item.title);
                        // The button outlives this scope, so it keeps a reference and looks the
                        // field up again at each press; with no field to read, nothing is
                        // submitted.
                        engine::Ref<engine::InputField> input(field);
                        button->OnClick().Add([input, call = item.onSubmit] {
                            if (call && input.Get()) call(input.Get()->Value());
                        });
                    }
                    // The field is filled once and left out of m_Live, so Refresh does not
                    // overwrite what a tester is typing.
                    if (field && item.refreshText) field->SetValue(item.refreshText());
                    break;
                }
                case Kind::Toggle: {
                    engine::Object* row = AddRow("toggle", item.title);
                    auto* toggle = row ? row->GetComponent<engine::Toggle>() : nullptr;
                    if (!toggle) break;
                    // Showing the present value must not count as a change by the user, so it is
                    // set silently; Refresh does the same, or each refresh could run onToggle.
                    if (item.refreshValue) toggle->SetIsOnWithoutNotify(item.refreshValue());
                    toggle->OnValueChanged().Add([call = item.onToggle](bool on) {
                        if (call) call(on);
                    });
                    // Entered even without a value source; Refresh then passes over it.
                    m_Live.push_back({{}, engine::Ref<engine::Toggle>(toggle), {}, item.refreshValue});
                    break;
                }
            }
        }
    }
}

void DebugPage::Refresh() {
    // An entry carries either a text or a toggle, so one of the two tests below fails by design;
    // they also skip a control that can no longer be reached.
    for (const Live& live : m_Live) {
        if (engine::Text* text = live.text.Get(); text && live.refreshText) text->SetText(live.refreshText());
        if (engine::Toggle* toggle = live.toggle.Get(); toggle && live.refreshValue)
            toggle->SetIsOnWithoutNotify(live.refreshValue());
    }
}

}  // namespace quenlo
