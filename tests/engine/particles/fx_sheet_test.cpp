// Every effect template, instantiated from the game's content, simulated to
// a telling moment and drawn over a patch of ground. Set HOLDFIRE_FX_PNG to
// a file name to keep the contact sheet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_draw_list.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Shot {
    const char* name;
    float seconds;     // how long it runs before the picture
    float distance;    // of the camera
    float height = 0;  // of the effect above the ground
    float yaw = 0;     // degrees; effects fire along their +z
};

// A name here is a template under fx/, and its place in the table decides its cell on the sheet:
// 21 entries fill three lines of seven.
constexpr Shot kShots[] = {
    {"muzzle_flash", 0.02f, 4},
    {"tracer", 0.05f, 10, 1, 90},
    {"impact_puff", 0.15f, 5},
    {"impact_spark", 0.06f, 5},
    {"impact_grass", 0.12f, 5},
    {"impact_wood", 0.12f, 5},
    {"impact_ground", 0.12f, 5},
    {"hit_flash", 0.04f, 5},
    {"headshot_pop", 0.06f, 6},
    {"explosion_small", 0.25f, 12},
    {"explosion", 0.3f, 16},
    {"explosion_large", 0.35f, 26},
    {"fire", 2.0f, 9},
    {"smoke", 3.0f, 14},
    {"burning_grass", 2.0f, 10},
    {"dust", 0.4f, 9},
    {"parachute_dust", 0.3f, 10},
    {"water_splash", 0.3f, 10},
    {"frost", 1.0f, 3},
    {"electric_shock", 1.0f, 4},
    {"pickup_sparkle", 1.5f, 5},
};

class EffectSheet : public testing::RenderTest {};

TEST_F(EffectSheet, EveryEffectLoadsPlaysAndShows) {
    Mesh ground("ground", meshes::Plane({60, 60}, Color(0.72f, 0.60f, 0.40f, 1)));
    Material lit("ground");
    constexpr int kColumns = 7;
    // Rounds up, so a partly filled last line still gets room: 21 shots give 27 / 7 = 3, a 22nd
    // would give 28 / 7 = 4.
    constexpr int kRows = (std::size(kShots) + kColumns - 1) / kColumns;
    Bitmap sheet;
    sheet.width = m_Size.x * kColumns;
    sheet.height = m_Size.y * kRows;
    sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 0);

    for (size_t shot = 0; shot < std::size(kShots); ++shot) {
        SCOPED_TRACE(kShots[shot].name);
        World world;
        // Has to be open before the effect is made, or errors logged while it loads would go
        // uncounted.
        log::Capture capture;
        Object* effect = Instantiate(std::string("fx/") + kShots[shot].name);
        // A failed ASSERT leaves the whole test, so a missing effect also means no later shots and
        // no sheet; a failed EXPECT lets the run go on.
        ASSERT_NE(effect, nullptr);
        effect->GetTransform().SetPosition(Vec3(0, kShots[shot].height, 0));
        effect->GetTransform().SetEulerAngles(Vec3(0, kShots[shot].yaw, 0));
        EXPECT_EQ(capture.Count(log::Level::Error), 0u);
        std::vector<ParticleSystem*> systems;
        effect->GetComponentsInChildren(systems);
        ASSERT_FALSE(systems.empty());
        EXPECT_TRUE(systems[0]->IsAlive());
        // Steps whole frames, so an effect may run slightly past its time: 0.02 s takes two
        // frames, 0.033 s in all.
        for (float t = 0; t < kShots[shot].seconds; t += 1.0f / 60) world.Frame(1.0f / 60);

        DrawList list;
        float distance = kShots[shot].distance;
        Vec3 look(0, distance * 0.12f, 0);
        list.camera.position = Vec3(0, distance * 0.35f, -distance);
        // Eye and aim scale with the distance, which keeps the viewing angle the same for each
        // shot: at 10 the camera is 3.5 up and 10 back, aimed at a height of 1.2.
        list.camera.rotation = math::LookRotation(look - list.camera.position);
        MeshDraw floor;
        floor.mesh = &ground;
        floor.material = &lit;
        list.meshes.push_back(floor);
        // Drawn before the particles join the list, with the same camera and floor, so that a
        // difference in the second picture comes from the effect.
        Bitmap bare = Draw(list);
        CollectParticles(world, list);
        EXPECT_GT(list.meshes.size(), 1u);
        Bitmap frame = Draw(list);

        int changed = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                Color a = frame.Pixel(x, y), b = bare.Pixel(x, y);
                // The differences of the three channels are summed: 0.04 in each makes 0.12 and
                // counts, 0.03 in each does not.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
            }
        EXPECT_GT(changed, 20) << "the effect should show";
        int left = int(shot % kColumns) * m_Size.x;
        int top = int(shot / kColumns) * m_Size.y;
        for (int y = 0; y < frame.height; ++y)
            std::copy_n(&frame.rgba[size_t(y * frame.width) * 4], size_t(frame.width) * 4,
                        &sheet.rgba[(size_t(top + y) * size_t(sheet.width) + size_t(left)) * 4]);
    }
    if (const char* path = std::getenv("HOLDFIRE_FX_PNG")) {
        EXPECT_TRUE(WritePng(sheet, path));
    }
}

}  // namespace
}  // namespace engine
