// The diorama page (DIORAMA_SCREEN): in the diorama cohorts the player builds
// a small 3D base, level after level, with scrap. Holding a finger sends
// scrap in chunks to the building under construction; a building is done
// when its share of the level's cost has arrived, the level when every
// building is. The layout comes from templates and a generator seeded with
// the level, so a level always looks the same. A video completes a level
// that is mostly paid when the scrap has run out; arrows show earlier bases.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/zone.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine
class cDioramaItem;

class cDioramaScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cDioramaScreen)
public:
    // The templates of the levels after the first.
    struct sDioramaZonePrefabs {
        Enums::eZone Zone = Enums::eZone::SAND;  // not read
        engine::TemplateRef Base;                // carries a cDioramaBase
        std::vector<engine::TemplateRef> Structures;
        std::vector<engine::TemplateRef> UniqueStructures;  // for the last holder; may be empty
        static void Describe(engine::Fields<sDioramaZonePrefabs>& fields);
    };

    cDioramaScreen() = default;
    static void Describe(engine::Fields<cDioramaScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void BuildDiorama(int dioramaLevel);
    void UpdateDiorama(float progress);
    void DestroyDiorama();
    void CurrencyReachedDiorama(int scrapValue);
    void ItemUnlockedClosed();
    void ArrowButtonPressed(bool left);
    void BackButtonPressed();
    void RVButtonPressed();
    bool CheckInput(engine::Vec2 inputPos);
    // Scrap still in flight may finish this base, and a video would then
    // complete the next one; a finished base waits for its rebuild.
    bool CanCompleteByVideo() const { return m_CurrencyInTransition <= 0 && m_RebuildDioramaTimer <= 0; }

    // Scrap per chunk for a balance and a level cost at one chunk per
    // buildInputTime seconds; never below 1 while there is scrap to send.
    static int ChunkSize(int balance, int levelCost, float buildInputTime);

    static inline bool m_ShowBackButton = false;

    int m_DioramaDisplayLevel = 0;
    bool m_DisplayingCurrentDiorama = false;
    engine::Ref<engine::Text> m_DioramaTitleText;
    engine::Ref<engine::Slider> m_DioramaProgressBar;
    engine::Ref<engine::Object> m_DioramaRewardsHolder;
    engine::Ref<engine::Text> m_DioramaRewardsText;
    engine::Ref<engine::Object> m_PreviousDioramaButton;
    engine::Ref<engine::Object> m_NextDioramaButton;
    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::Object> m_CurrencyHolder;
    engine::Ref<engine::Text> m_CurrencyText;
    float m_BuildInputTime = 0.05f;
    float m_BuildInputTimer = 0;
    bool m_PauseInput = false;
    bool m_ShowItemUnlocked = false;
    float m_ResumeInputTimer = 0;
    float m_RebuildDioramaTimer = 0;
    int m_BuildCurrencyRelease = 0;
    int m_CurrencyInTransition = 0;
    int m_DioramaCurrencyCost = 0;
    int m_CurrentDioramaItemIndex = 0;
    int m_DioramaItemCurrencyCost = 0;
    int m_DioramaItemCurrencyProgress = 0;
    engine::Ref<engine::Object> m_RVHolder;
    engine::Ref<engine::Text> m_RVText;
    engine::TemplateRef m_OnboardingBase;
    engine::TemplateRef m_OnboardingStructure;
    std::vector<sDioramaZonePrefabs> m_DioramaZonePrefabs;
    engine::Ref<engine::Transform> m_BaseHolder;
    std::vector<engine::Ref<engine::Object>> m_DioramaObjects;
    std::vector<engine::Ref<cDioramaItem>> m_DioramaItems;
    float m_ItemProgressBarChunk = 1;
    engine::Ref<engine::RectTransform> m_ScrapAnimationTarget;
    engine::Ref<engine::Text> m_CurrentItemProgressText;
    engine::Ref<engine::Button> m_PreviousButton;  // the arrows' own buttons
    engine::Ref<engine::Button> m_NextButton;
    engine::Ref<engine::Button> m_RVButton;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void CompleteLevel();
    void SendScrap();
    void PlaceMarker();
    void RefreshCurrencyLine(int freeScrap);
    float SavedProgress() const;
    bool m_Wired = false;
};
