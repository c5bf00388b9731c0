// The small pieces around the league page: the popup that pays one level
// reward, plainly or doubled after a video; the flag picker; and the text
// input that sets the name shown in the league table. Flag and name live in
// the preferences store, not in the save.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/experience_reward.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Transform;
}  // namespace engine

class cLeagueCollectRewardScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cLeagueCollectRewardScreen)
public:
    // Set by the league page's reward button before the popup shows.
    static inline Enums::eExperienceReward m_Reward = Enums::eExperienceReward::CASH;
    static inline int m_Amount = 0;
    static inline int m_LeagueLevel = 0;

    static void Describe(engine::Fields<cLeagueCollectRewardScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void ClaimButtonPressed();
    void ClaimRvButtonPressed();

    engine::Ref<engine::Button> m_ClaimButton;
    engine::Ref<engine::Button> m_RvClaimButton;
    engine::Ref<engine::Text> m_AmountText;
    engine::Ref<engine::Text> m_RvAmountText;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_RvIcon;

private:
    void OnVideoFinished(bool success);
};

class cFlagSelectionScreen : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cFlagSelectionScreen)
public:
    static constexpr const char* PREFS_KEY_FLAG = "_leaguePlayerFlag";

    static void Describe(engine::Fields<cFlagSelectionScreen>& fields);

    void OnAwake() override;
    void FlagButtonPressed(int flagId, engine::Transform& flagElement);
    void BackButtonPressed();
    int BuiltFlagCount() const { return m_BuiltFlags; }

    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::Transform> m_FlagHolder;
    engine::TemplateRef m_FlagPrefab;
    engine::Ref<engine::Object> m_Selection;

private:
    void OnActivate() override;
    void BuildFlags();

    int m_BuiltFlags = 0;
    bool m_Built = false;
};

class cPlayerNameInput : public engine::Component {
    ENGINE_COMPONENT(cPlayerNameInput)
public:
    static constexpr const char* PREFS_KEY_PLAYER_NAME = "_playerName";

    static void Describe(engine::Fields<cPlayerNameInput>& fields);
    void OnEndEdit(const std::string& value);

private:
    void OnActivate() override;

    engine::Ref<engine::InputField> m_MainInputField;
    bool m_Bound = false;
};
