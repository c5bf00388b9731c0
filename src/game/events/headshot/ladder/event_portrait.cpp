/*
 * Passes a member's picture, place and marks on to the canvas objects bound in Describe; it keeps
 * no state of its own beyond those references.
 */
#include "game/events/headshot/ladder/event_portrait.h"

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPortrait)

void cHeadshotEventPortrait::Describe(engine::Fields<cHeadshotEventPortrait>& fields) {
    fields.Add("portrait", &cHeadshotEventPortrait::portrait).Required();
    // This and the next two references are optional, so a prefab may leave them out and the
    // matching setter then does nothing.
    fields.Add("positionLabel", &cHeadshotEventPortrait::positionLabel);
    fields.Add("playerMarkGO", &cHeadshotEventPortrait::playerMarkGO);
    fields.Add("positionHolderGO", &cHeadshotEventPortrait::positionHolderGO);
}

void cHeadshotEventPortrait::SetPlayerMark(bool active) {
    if (engine::Object* mark = playerMarkGO.Get()) mark->SetActive(active);
}

void cHeadshotEventPortrait::SetPositionHolderActive(bool active) {
    if (engine::Object* holder = positionHolderGO.Get()) holder->SetActive(active);
}

// The number is printed as given, so a caller counting from zero must add one first.
void cHeadshotEventPortrait::SetPosition(int num) {
    if (engine::Text* label = positionLabel.Get()) label->SetText(engine::Format("{0}", num));
}

void cHeadshotEventPortrait::SetSprite(const std::string& sprite) {
    if (engine::Image* image = portrait.Get()) image->SetSprite(sprite);
}

engine::RectTransform* cHeadshotEventPortrait::Rect() const { return GetComponent<engine::RectTransform>(); }
