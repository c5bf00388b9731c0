/*
 * Draws one row of the ladder. Setup fixes what depends on the row's level, the number and the
 * strength of the gold skull, while SetRankIcon and SetPlayerIndicatorActive follow the standings
 * as portraits move. The strip from PortraitsContainer becomes the parent of the portraits, and
 * its child count tells the page whether the row is occupied.
 */
#include "game/events/headshot/ladder/level_cell.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/events/headshot/event_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotLevelCell)

void cHeadshotLevelCell::Describe(engine::Fields<cHeadshotLevelCell>& fields) {
    fields.Add("portraitsContainer", &cHeadshotLevelCell::portraitsContainer).Required();
    fields.Add("levelLabel", &cHeadshotLevelCell::levelLabel);
    fields.Add("rankImage", &cHeadshotLevelCell::rankImage);
    fields.Add("playerIndicatorGO", &cHeadshotLevelCell::playerIndicatorGO);
    fields.Add("rankSprites", &cHeadshotLevelCell::rankSprites);
    fields.Add("goldSkullImage", &cHeadshotLevelCell::goldSkullImage);
    fields.Add("goldSkullAlpha", &cHeadshotLevelCell::goldSkullAlpha);
}

void cHeadshotLevelCell::Setup(int level) {
    if (engine::Text* label = levelLabel.Get()) label->SetText(engine::Format("{0}", level));
    engine::Image* skull = goldSkullImage.Get();
    if (!skull) return;
    int levels = 0;
    if (cEventManager* events = Core::EventManager.Get())
        if (cHeadshotEventSO* so = events->HeadshotEventSo())
            levels = static_cast<int>(so->RuntimeEventData().levels.size());
    // Level 5 of 10 gives 0.5, and with the default alphas 0.1 + 0.9 * 0.5 = 0.55. With no levels
    // known the skull gets goldSkullAlpha.x.
    const float t = levels > 0 ? std::clamp(float(level) / float(levels), 0.f, 1.f) : 0.f;
    engine::Color color = skull->GetColor();
    color.a = goldSkullAlpha.x + (goldSkullAlpha.y - goldSkullAlpha.x) * t;
    skull->SetColor(color);
}

void cHeadshotLevelCell::SetRankIcon(Enums::eHeadshotEventLevelRank rank) {
    const auto index = static_cast<size_t>(rank);
    if (engine::Image* image = rankImage.Get())
        if (index < rankSprites.size()) image->SetSprite(rankSprites[index]);
    // The skull's object is switched here and its alpha is left to Setup, so neither call undoes
    // the other.
    if (engine::Image* skull = goldSkullImage.Get())
        skull->GetObject().SetActive(rank == Enums::eHeadshotEventLevelRank::GOLD);
}

void cHeadshotLevelCell::SetPlayerIndicatorActive(bool active) {
    if (engine::Object* indicator = playerIndicatorGO.Get()) indicator->SetActive(active);
}

engine::RectTransform* cHeadshotLevelCell::PortraitsContainer() const { return portraitsContainer.Get(); }
