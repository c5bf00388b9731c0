// One race member's portrait: the picture, the place label with its holder,
// and the mark that singles out the player. The ladder, the race widget and
// the prestart and reward pages all use it.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

class cHeadshotEventPortrait : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventPortrait)
public:
    static void Describe(engine::Fields<cHeadshotEventPortrait>& fields);

    void SetPlayerMark(bool active);
    void SetPositionHolderActive(bool active);
    void SetPosition(int num);
    void SetSprite(const std::string& sprite);

    engine::RectTransform* Rect() const;

    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> positionLabel;
    engine::Ref<engine::Object> playerMarkGO;
    engine::Ref<engine::Object> positionHolderGO;
};
