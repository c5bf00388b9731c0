/*
 * Puts buildings, obstacles and an engine weak point through hits, fire and ramming, and checks
 * their hit points, the swap between intact and wrecked parts, and who is told of it. The fixtures
 * build small object trees by hand and wire the fields before the component wakes or spawns, since
 * the bar and the parts are reached through those fields. Building tests set the game state to
 * GAMEPLAY first, because in a state such as DEAD a hit costs nothing. Time moves by explicit runs
 * and frames, so fire damage can be worked out exactly.
 */
#include "game/player/structures/structure.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/combat_world.h"
#include "game/player/structures/obstacle.h"
#include "game/player/structures/weak_point.h"

namespace {

// A building with a bar, an intact part and a wreck, built inactive and then
// switched on so that it wakes with its references set.
struct Building {
    cStructure* structure = nullptr;
    engine::Object* intact = nullptr;
    engine::Object* wreck = nullptr;
};

class StructureTest : public CombatWorld {
protected:
    // The friendly flag gives the building's own side, so by default the result is an enemy
    // building that friendly units can wear down. The bar and startHP must be in place before the
    // root is switched on, or it would wake without its hit points.
    Building MakeBuilding(int startHP, bool friendly = false) {
        engine::Object& root = engine::CreateObject("Bunker");
        root.SetActive(false);
        root.GetTransform().SetPosition({0, 0, 40});
        engine::Object& bar = engine::CreateObject("HP", &root.GetTransform());
        cHP& hp = bar.AddComponent<cHP>();
        Building made;
        made.intact = &engine::CreateObject("Body", &root.GetTransform());
        made.wreck = &engine::CreateObject("Wreck", &root.GetTransform());
        made.structure = &root.AddComponent<cStructure>();
        made.structure->m_HP = hp;
        made.structure->m_StartHP = startHP;
        made.structure->m_FriendlyStructure = friendly;
        made.structure->m_DisableOnDestroy = {made.intact};
        made.structure->m_EnableOnDestroy = {made.wreck};
        root.SetActive(true);
        // The wreck is hidden by hand so that a standing building shows its intact part alone.
        // Left on, it would let the later check that falling switches the wreck on pass without
        // proving anything.
        made.wreck->SetActive(false);
        return made;
    }
};

TEST_F(StructureTest, OnlyTheOtherSideWearsItDownAndOnlyInPlay) {
    struct Case {
        bool friendlyStructure, friendlyUnit;
        int hpAfter;
    };
    SetGameState(cGameManager::eState::GAMEPLAY);
    // The four cases pair both sides with both attackers: where the sides differ, 100 - 10 leaves
    // 90, and where they match the hit is ignored.
    for (const Case& c :
         {Case{false, true, 90}, Case{false, false, 100}, Case{true, false, 90}, Case{true, true, 100}}) {
        Building b = MakeBuilding(100, c.friendlyStructure);
        b.structure->Hit(10, c.friendlyUnit);
        EXPECT_EQ(b.structure->GetHP(), c.hpAfter) << c.friendlyStructure << c.friendlyUnit;
    }
    Building paused = MakeBuilding(100);
    // The state changes after the building is up, and the attacker is from the other side, so the
    // state is the one reason left for the hit to cost nothing.
    SetGameState(cGameManager::eState::DEAD);
    paused.structure->Hit(10, true);
    EXPECT_EQ(paused.structure->GetHP(), 100);
}

TEST_F(StructureTest, FallingSwapsToTheWreckAndOnlyAnEnemyBuildingIsReported) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    for (bool friendly : {false, true}) {
        Building b = MakeBuilding(20, friendly);
        int reported = 0;
        // The callback refers to this iteration's counter, so the building must not be brought
        // down after the iteration ends.
        b.structure->AddOnDestroyed([&] { reported++; });
        // 50 points against 20 also covers a hit larger than what is left; !friendly makes the
        // attacker the opposing side in both rounds.
        b.structure->Hit(50, !friendly);
        EXPECT_TRUE(b.structure->IsDestroyed());
        EXPECT_FALSE(b.intact->ActiveSelf());
        EXPECT_TRUE(b.wreck->ActiveSelf());
        EXPECT_EQ(reported, friendly ? 0 : 1);
        b.structure->Hit(50, !friendly);  // a wreck takes no more hits
        // A second report for the same building would make this 2 for the enemy one.
        EXPECT_EQ(reported, friendly ? 0 : 1);
    }
}

TEST_F(StructureTest, FireTakesFourPointsASecondAndRestartsWhenLitAgain) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    Building b = MakeBuilding(100);
    // Worked through: 1 s leaves 96, 3 s more leave 84, and the fire lit again burns 5 s for
    // another 20, down to 64. Had the timer not started over, only 1 s would have been left and
    // the building would stop at 80.
    b.structure->SetOnFire();
    Run(1, 0.25f);
    EXPECT_EQ(b.structure->GetHP(), 96);
    Run(3, 0.25f);
    b.structure->SetOnFire();  // the timer starts over: 5 more seconds
    Run(5, 0.25f);
    EXPECT_EQ(b.structure->GetHP(), 64);
    EXPECT_FLOAT_EQ(b.structure->OnFireTimer(), 0);
    // With the timer at 0 another second must change nothing.
    Run(1, 0.25f);
    EXPECT_EQ(b.structure->GetHP(), 64);
}

// The last structure of a stage burning down must end the stage, as a hit
// that brings it down would.
TEST_F(StructureTest, BurningDownCountsAsTheStructuresLastHit) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    auto& waves = engine::CreateObject("Waves").AddComponent<cWaveManager>();
    waves.m_LevelDataOverride = std::make_shared<cLevelData>();
    auto& stage = engine::CreateObject("Stage").AddComponent<cStage>();
    stage.m_StageData = std::make_shared<cStageData>();
    // The manager goes into its Core slot so that code looking it up there finds this one.
    Core::WaveManager = waves;
    waves.SetStage(stage);
    // At 4 points a second, 10 hit points last 2.5 s, which fits both the 5 s fire and the 3 s run
    // below.
    Building b = MakeBuilding(10);
    waves.RegisterStructure(*b.structure);
    // The stage has to be open while the structure stands, otherwise the last check would hold
    // without the fire doing anything.
    ASSERT_FALSE(waves.IsStageResolved());
    b.structure->SetOnFire();
    Run(3);
    EXPECT_TRUE(b.structure->IsDestroyed());
    EXPECT_TRUE(waves.IsStageResolved());
}

TEST_F(StructureTest, ReviveRebuildsOutsideBossAndFlyingLevels) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    Building b = MakeBuilding(30);
    // Lit before the fall, so that reviving has a running fire to put out as well as a wreck to
    // replace.
    b.structure->SetOnFire();
    // Damage equal to the remaining hit points is enough to bring it down.
    b.structure->Hit(30, true);
    ASSERT_TRUE(b.structure->IsDestroyed());
    b.structure->Revive();  // no level: a plain one
    EXPECT_EQ(b.structure->GetHP(), 30);
    EXPECT_TRUE(b.intact->ActiveSelf());
    EXPECT_FALSE(b.wreck->ActiveSelf());
    EXPECT_FLOAT_EQ(b.structure->OnFireTimer(), 0);
}

// ---- Obstacles and engine weak points ----------------------------------

class ObstacleTest : public CombatWorld {
protected:
    // Builds a wall of 10 hit points whose loose piece starts hidden with a rigidbody on it. The
    // body, piece and rigidbody are also kept in the members below, which a second call
    // overwrites, so they belong to the latest obstacle.
    cObstacle& MakeObstacle(bool indestructible, bool force) {
        engine::Object& root = engine::CreateObject("Wall");
        root.SetActive(false);
        engine::Object& bar = engine::CreateObject("HP", &root.GetTransform());
        cHP& hp = bar.AddComponent<cHP>();
        m_Body = &engine::CreateObject("Body", &root.GetTransform());
        m_Piece = &engine::CreateObject("Brick", &root.GetTransform());
        m_Piece->SetActive(false);
        m_PieceBody = &m_Piece->AddComponent<engine::Rigidbody>();
        cObstacle& obstacle = root.AddComponent<cObstacle>();
        obstacle.m_HP = hp;
        obstacle.m_StartHP = 10;
        obstacle.m_IsIndestructible = indestructible;
        obstacle.m_ForceTakeDamageFromBullets = force;
        obstacle.m_DisableOnDestroy = {m_Body};
        obstacle.m_EnableOnDestroy = {m_Piece};
        obstacle.m_ExplodeRBsOnDestroy = {m_PieceBody};
        root.SetActive(true);
        return obstacle;
    }
    engine::Object* m_Body = nullptr;
    engine::Object* m_Piece = nullptr;
    engine::Rigidbody* m_PieceBody = nullptr;
};

TEST_F(ObstacleTest, PlainCoverVanishesWhileForcedCoverBreaksIntoFlyingDebris) {
    cObstacle& plain = MakeObstacle(false, false);
    plain.Hit(10, false, true);
    EXPECT_TRUE(plain.IsDestroyed());
    // Plain cover switches off its whole object, while forced cover below has to stay on, because
    // its debris hangs under the same root.
    EXPECT_FALSE(plain.GetObject().ActiveSelf());

    cObstacle& forced = MakeObstacle(false, true);
    forced.Hit(10, false, true);
    EXPECT_TRUE(forced.IsDestroyed());
    EXPECT_TRUE(forced.GetObject().ActiveSelf());
    EXPECT_FALSE(m_Body->ActiveSelf());
    EXPECT_TRUE(m_Piece->ActiveSelf());
    // Ordinary gravity would add only about 0.2 in a frame of 0.02 s, so a speed above 1 shows
    // that the piece was pushed.
    m_World.Frame(0.02f);
    EXPECT_GT(glm::length(m_PieceBody->Velocity()), 1.0f);  // pushed apart
}

TEST_F(ObstacleTest, IndestructibleCoverGivesWayOnlyToARam) {
    // Both hits carry all 10 hit points, so the ramming flag alone decides the outcome.
    cObstacle& cover = MakeObstacle(true, false);
    cover.Hit(10, false, false);  // a soldier attacking it
    EXPECT_FALSE(cover.IsDestroyed());
    EXPECT_FLOAT_EQ(cover.EmissionValue(), 0);
    cover.Hit(10, true, false);  // a vehicle ramming it
    EXPECT_TRUE(cover.IsDestroyed());
}

// An owner that notes, for every hit, whether its engine had already died.
class EngineOwner : public cEnemy {
    ENGINE_COMPONENT(EngineOwner)
public:
    static void Describe(engine::Fields<EngineOwner>& fields) { fields.Extends<cEnemy>(); }
    // Records the hit without passing it to cEnemy, so the owner's own hit points play no part.
    // The engine is asked at the moment of the call, which is what exposes the order of steps
    // inside it; with no engine set the entry says false.
    void Hit(int damage, bool, bool playerInflicted) override {
        hits.push_back({damage, m_Engine && m_Engine->IsDead(), playerInflicted});
    }
    struct Seen {
        int damage;
        bool engineDead, playerInflicted;
    };
    std::vector<Seen> hits;
    engine::Ref<cEngine> m_Engine;
};
ENGINE_REGISTER_COMPONENT(EngineOwner)

TEST_F(ObstacleTest, AnEngineDiesOnItsFirstHitAndItsOwnerSeesItDead) {
    engine::Object& plane = engine::CreateObject("Plane");
    EngineOwner& owner = plane.AddComponent<EngineOwner>();
    engine::Object& part = engine::CreateObject("Engine", &plane.GetTransform());
    engine::Object& bar = engine::CreateObject("HP", &part.GetTransform());
    engine::Object& intact = engine::CreateObject("Intact", &part.GetTransform());
    cEngine& weakPoint = part.AddComponent<cEngine>();
    weakPoint.m_HP = bar.AddComponent<cHP>();
    weakPoint.m_Enemy = owner;
    weakPoint.m_DisableOnDestroy = {&intact};
    owner.m_Engine = weakPoint;
    // Called once the bar, owner and parts are wired; the same call later brings the engine back
    // to life.
    weakPoint.Spawn();
    weakPoint.Hit(3, true);
    ASSERT_EQ(owner.hits.size(), 1u);
    // The owner is told of the loss but gets 0 damage, not the 3 points that struck the engine.
    EXPECT_EQ(owner.hits[0].damage, 0);
    // This holds only if the engine marks itself dead before it calls its owner.
    EXPECT_TRUE(owner.hits[0].engineDead);
    EXPECT_TRUE(owner.hits[0].playerInflicted);
    EXPECT_FALSE(intact.ActiveSelf());
    weakPoint.Hit(3, true);  // dead engines ignore hits
    EXPECT_EQ(owner.hits.size(), 1u);
    // Spawning again must undo the death in full: the dead flag is cleared and the hidden part is
    // shown.
    weakPoint.Spawn();
    EXPECT_FALSE(weakPoint.IsDead());
    EXPECT_TRUE(intact.ActiveSelf());
}

}  // namespace
