/*
 * Spawns medals at startPos and slides them in a straight line towards endPos, reusing old ones
 * before making new ones. A medal in _medals is moving, and one in _disabledMedals is switched off
 * and waiting. OnFrame drives ProcessShower, which both spawns and moves. SetActive governs the
 * spawning alone, so medals already on their way still finish.
 */
#include "game/events/headshot/ladder/medal_shower.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventMedal)
ENGINE_REGISTER_COMPONENT(cHeadshotEventMedalShower)

void cHeadshotEventMedal::Describe(engine::Fields<cHeadshotEventMedal>& fields) {
    fields.Add("mainTrans", &cHeadshotEventMedal::mainTrans).Required();
    fields.Add("iconTrans", &cHeadshotEventMedal::iconTrans);
}

engine::RectTransform* cHeadshotEventMedal::Trans() const { return mainTrans.Get(); }

void cHeadshotEventMedal::OnActivate() {
    if (engine::RectTransform* icon = iconTrans.Get())
        icon->GetTransform().SetLocalEulerAngles({0, 0, engine::random::Range(0.f, 360.f)});
}

void cHeadshotEventMedalShower::Describe(engine::Fields<cHeadshotEventMedalShower>& fields) {
    fields.Add("startPos", &cHeadshotEventMedalShower::startPos);
    fields.Add("endPos", &cHeadshotEventMedalShower::endPos);
    fields.Add("speed", &cHeadshotEventMedalShower::speed);
    fields.Add("spawnDelay", &cHeadshotEventMedalShower::spawnDelay);
    fields.Add("medalsContainer", &cHeadshotEventMedalShower::medalsContainer).Required();
    fields.Add("medalPrefab", &cHeadshotEventMedalShower::medalPrefab).Required();
}

void cHeadshotEventMedalShower::OnActivate() { _nextSpawnTime = engine::Time::Now(); }

// Parks the moving medals at once, so none is left hanging halfway at the next showing.
void cHeadshotEventMedalShower::OnDeactivate() {
    for (auto& medal : _medals)
        if (cHeadshotEventMedal* m = medal.Get()) {
            m->GetObject().SetActive(false);
            _disabledMedals.push_back(medal);
        }
    _medals.clear();
}

void cHeadshotEventMedalShower::OnFrame() { ProcessShower(engine::Time::Now(), engine::Time::Delta()); }

cHeadshotEventMedal* cHeadshotEventMedalShower::TakeMedal() {
    // Parked medals are taken oldest first, and entries whose object is gone are dropped on the
    // way. A new medal is made when the queue runs out.
    while (!_disabledMedals.empty()) {
        engine::Ref<cHeadshotEventMedal> medal = _disabledMedals.front();
        _disabledMedals.pop_front();
        if (medal) return medal.Get();
    }
    engine::RectTransform* container = medalsContainer.Get();
    if (!container) return nullptr;
    engine::Object* object = engine::Instantiate(medalPrefab, &container->GetTransform());
    return object ? object->GetComponent<cHeadshotEventMedal>() : nullptr;
}

void cHeadshotEventMedalShower::ProcessShower(float now, float dt) {
    // At most one medal spawns per call and the next time counts from now, so the delay rounds up
    // to whole frames: at 60 frames a second, 0.025 seconds becomes two frames, about 0.033.
    if (_showerActive && now > _nextSpawnTime) {
        _nextSpawnTime = now + spawnDelay;
        if (cHeadshotEventMedal* medal = TakeMedal()) {
            if (engine::RectTransform* trans = medal->Trans()) trans->SetAnchoredPosition(startPos);
            if (!medal->GetObject().ActiveSelf()) medal->GetObject().SetActive(true);
            _medals.emplace_back(medal);
        }
    }
    const engine::Vec2 line = endPos - startPos;
    const float length = std::sqrt(line.x * line.x + line.y * line.y);
    const engine::Vec2 direction = length < 0.00001f ? engine::Vec2{0, 0} : line / length;
    for (size_t i = 0; i < _medals.size();) {
        cHeadshotEventMedal* medal = _medals[i].Get();
        engine::RectTransform* trans = medal ? medal->Trans() : nullptr;
        bool passed = !trans;
        if (trans) {
            const engine::Vec2 position = trans->AnchoredPosition() + direction * dt * speed;
            trans->SetAnchoredPosition(position);
            // Just the height is compared, so the end point has to lie below the start for a medal
            // to be parked on arrival.
            passed = position.y < endPos.y;
        }
        if (!passed) {
            ++i;
            continue;
        }
        // A medal that is gone leaves the list without being parked. Erasing pulls the next entry
        // into slot i, so i is not advanced.
        if (medal) {
            medal->GetObject().SetActive(false);
            _disabledMedals.push_back(_medals[i]);
        }
        _medals.erase(_medals.begin() + long(i));
    }
}
