// The debug screen (F1 with --debug): every registered debugger page in its
// order, each under its title, its items built as rows from the templates
// quenlo/debug_*. Labels and toggles with a refresh function follow it while
// the screen is open.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "quenlo/debug_screen.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace quenlo {

class DebugPage : public engine::Component {
    ENGINE_COMPONENT(DebugPage)
public:
    static void Describe(engine::Fields<DebugPage>& fields);

    // Makes the rows again from the debuggers' pages.
    void Build();
    void Refresh();
    void Close();

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::Button> m_CloseButton;

private:
    void OnCreate() override;
    engine::Object* AddRow(std::string_view kind, const std::string& text);

    // The rows that follow a refresh function.
    struct Live {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Toggle> toggle;
        std::function<std::string()> refreshText;
        std::function<bool()> refreshValue;
    };
    std::vector<Live> m_Live;
    std::vector<DebugScreen> m_Screens;  // keeps the items' callbacks alive
};

}  // namespace quenlo
