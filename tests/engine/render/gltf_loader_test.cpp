/*
 * Writes small glTF files to the temp folder and checks what LoadModel makes of them, with no
 * window or renderer. The first test loads an intact TinyModel and compares nodes, mesh, material,
 * skin and clip with the file's values after the change of handedness. The second damages a fresh
 * TinyModel in one way per case, then expects no model and an error that names both the path and
 * the fault. TinyModel supplies the JSON and buffer, and changes to them must come before Text()
 * is called.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "tiny_model.h"

namespace engine {
namespace {

using testing::TinyModel;

// The stream is a temporary, so it is flushed and closed before the path is returned. Binary mode
// keeps the bytes of the .glb case unchanged.
std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void ExpectVec(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GltfLoader, MirrorsIntoTheGamesSpace) {
    TinyModel tiny;
    auto model = LoadModel(WriteFile("tiny.gltf", tiny.Text()));
    ASSERT_TRUE(model);

    // Nodes: names, parents, x mirrored, y and z of rotations negated.
    ASSERT_EQ(model->nodes.size(), 3u);
    EXPECT_EQ(model->FindNode("Hip"), 1);
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->roots, std::vector<int>{0});
    ExpectVec(model->nodes[0].position, {-1, 2, 3});
    // Minus sin 22.5° and cos 22.5°: a turn of -45 degrees about y. The test also fixes the sign
    // of w, though negating all four parts would give the same rotation.
    EXPECT_NEAR(model->nodes[0].rotation.y, -0.3826834f, 1e-5f);
    EXPECT_NEAR(model->nodes[0].rotation.w, 0.9238795f, 1e-5f);

    // Mesh: mirrored points and normals, and a winding that still faces the normal.
    ASSERT_EQ(model->meshes.size(), 1u);
    const MeshData& data = model->meshes[0].mesh->Data();
    ASSERT_EQ(data.positions.size(), 3u);
    ExpectVec(data.positions[1], {-1, 0, 1});
    ExpectVec(data.normals[0], {0, 0, 1});
    // Mirroring one axis reverses the side a triangle faces, so the index order has to change with
    // it. With the order left alone this cross product would be (0, 0, -1).
    const Vec3& a = data.positions[data.indices[0]];
    const Vec3& b = data.positions[data.indices[1]];
    const Vec3& c = data.positions[data.indices[2]];
    ExpectVec(math::Normalized(glm::cross(b - a, c - a)), data.normals[0]);  // clockwise front
    ExpectVec(model->meshes[0].mesh->LocalBounds().min, {-1, 0, 1});

    // Colours: normalised shorts, linear in the file, display values here.
    EXPECT_NEAR(data.colors[0].x, 1.0f, 1e-4f);
    // The sRGB curve gives 1.055 * 0.5^(1/2.4) - 0.055 = 0.7354.
    EXPECT_NEAR(data.colors[1].y, 0.7354f, 1e-3f);  // linear 0.5
    EXPECT_NEAR(data.colors[2].z, 1.0f, 1e-4f);
    EXPECT_NEAR(data.colors[2].w, 0.5f, 1e-3f);  // alpha is not a colour: kept as it is
    const Vec4* paint = model->materials[0]->Properties().GetVector("_BaseColor");
    ASSERT_TRUE(paint);
    EXPECT_NEAR(paint->x, 0.7354f, 1e-3f);

    // Skin: joints and weights as given; bind matrices mirrored so skinning commutes with the mirror.
    EXPECT_TRUE(model->meshes[0].mesh->IsSkinned());
    EXPECT_EQ(data.joints[1][0], 1);
    EXPECT_FLOAT_EQ(data.weights[2].y, 0.5f);
    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].joints, (std::vector<int>{0, 1}));
    // With S the x mirror and B the file's matrix, the loaded one must be S * B * S, so that
    // feeding it S * p gives S * (B * p). The coordinates differ and none is zero, so a sign
    // flipped on the wrong axis shows.
    Vec4 point(0.3f, -0.7f, 1.9f, 1);
    Vec4 mirrored = model->skins[0].inverseBindMatrices[1] * Vec4(-point.x, point.y, point.z, 1);
    Vec4 expected = tiny.rightHandedBind * point;
    ExpectVec(Vec3(mirrored), {-expected.x, expected.y, expected.z});

    // Clip: channels converted the same way, keys, interpolation and sorted events.
    const AnimationClip* run = model->FindClip("Run");
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(run->length, 1.5f);
    ASSERT_EQ(run->channels.size(), 2u);
    EXPECT_EQ(run->channels[0].target, ChannelTarget::Translation);
    ExpectVec(Vec3(run->channels[0].values[1]), {0, 1, 2});
    EXPECT_EQ(run->channels[1].interpolation, Interpolation::Step);
    // Sin 45°, a quarter turn about x. Being the mirrored axis, x keeps its sign while y and z
    // change theirs.
    EXPECT_NEAR(run->channels[1].values[1].x, 0.7071068f, 1e-5f);
    ASSERT_EQ(run->events.size(), 2u);
    EXPECT_EQ(run->events[0].name, "Fire");
    EXPECT_FLOAT_EQ(run->events[1].time, 1.0f);
}

TEST(GltfLoader, BrokenFilesNameThemselvesAndTheFault) {
    // make may alter the model it is given and returns the file's content; fault is a fragment the
    // log must contain.
    struct Case {
        const char* name;
        std::function<std::string(TinyModel&)> make;
        const char* fault;
    };
    // The .glb case passes its length of 10 because its text holds zero bytes and would otherwise
    // end at the first one.
    const std::vector<Case> cases = {
        {"cut_json.gltf", [](TinyModel& t) { return t.Text().substr(0, 40); }, "not a model"},
        {"long_accessor.gltf",
         [](TinyModel& t) {
             // Claims a thousand elements without adding a byte to the buffer.
             t.json["accessors"][0]["count"] = 1000;
             return t.Text();
         },
         "accessors[0]"},
        {"wild_index.gltf",
         [](TinyModel& t) {
             // Overwrites the first byte of the index data. The mesh has three points, so only 0
             // to 2 are valid.
             t.buffer[t.json["bufferViews"][5]["byteOffset"].get<size_t>()] = 9;
             return t.Text();
         },
         "index 9"},
        {"two_parents.gltf",
         [](TinyModel& t) {
             // Node 0 is the intact model's only root, so node 2 already has a parent and this
             // gives it another.
             t.json["nodes"][1]["children"] = {2};
             return t.Text();
         },
         "nodes[1]"},
        {"nameless_event.gltf",
         [](TinyModel& t) {
             t.json["animations"][0]["extras"]["events"][0].erase("name");
             return t.Text();
         },
         "extras.events[0]"},
        {"cut.glb", [](TinyModel&) { return std::string("glTF\x02\0\0\0\xff\xff", 10); }, "not a model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TinyModel tiny;
        std::string path = WriteFile(c.name, c.make(tiny));
        // Scoped to one pass of the loop, so an error from an earlier case can't satisfy this one.
        log::Capture capture;
        EXPECT_FALSE(LoadModel(path));
        EXPECT_TRUE(capture.Contains(path));
        EXPECT_TRUE(capture.Contains(c.fault));
        EXPECT_GE(capture.Count(log::Level::Error), 1u);
    }
    log::Capture capture;
    EXPECT_FALSE(LoadModel(::testing::TempDir() + "no_such_model.glb"));
    EXPECT_TRUE(capture.Contains("no_such_model.glb"));
}

}  // namespace
}  // namespace engine
