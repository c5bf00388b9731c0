// The basic foot soldier.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cEnemyBasic : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyBasic)
public:
    static void Describe(engine::Fields<cEnemyBasic>& fields);

protected:
    // Extends the base reset and does not replace it: cFootSoldier's version is called first.
    void ResetAnimator() override;
};
