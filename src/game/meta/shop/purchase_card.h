// One offer card of the shop. The only offer the game sells is the free
// cash pack: a fixed amount of cash for watching a rewarded video, with no
// cooldown.
#pragma once

#include <string>

#include "engine/content/assets.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Enums {
ENGINE_ENUM(eProductType, NONE = -1, CASH_PACK_RV = 10000)
}

// An offer record.
class cInAppData : public engine::DataAsset {
    ENGINE_DATA_ASSET(cInAppData)
public:
    static void Describe(engine::Fields<cInAppData>& fields);

    Enums::eProductType m_ProductType = Enums::eProductType::CASH_PACK_RV;
    int m_Amount = 0;    // cash granted
    std::string m_Icon;  // sprite
};

class cPurchaseCard : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cPurchaseCard)
public:
    static void Describe(engine::Fields<cPurchaseCard>& fields);

    void OnRefresh() override;
    void OnButtonPressed();

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_AmountText;
    engine::Ref<engine::Text> m_PriceText;
    engine::Ref<engine::Image> m_Icon;
    engine::DataRef<cInAppData> m_IAPData;

private:
    void OnCreate() override;
    void OnActivate() override { OnRefresh(); }
    bool m_Wired = false;
};
