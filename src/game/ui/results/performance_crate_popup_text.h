// One stat line that pops up along the results page's crate bar.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class cPerformanceCratePopupText : public engine::Component {
    ENGINE_COMPONENT(cPerformanceCratePopupText)
public:
    static void Describe(engine::Fields<cPerformanceCratePopupText>& fields);

    void Init(const std::string& text);
    void Popup();

    engine::Ref<engine::Text> m_Text;
};
