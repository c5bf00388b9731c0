// A one-triangle skinned model in glTF's right-handed space, built byte by
// byte so that every converted value can be checked against its source.
#pragma once

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine::testing {

// Encodes bytes as base64 and assembles a small glTF 2.0 document in memory. While TinyModel is
// constructed, View appends vertex, skin and animation arrays to one shared byte buffer, and
// Accessor describes how to read them. The indices these calls return tie the meshes, skin and
// animation in the JSON to the data. Text joins the two halves at the end by embedding the buffer
// as a data URI, so the model loads without a second file.
inline std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        bool second = i + 1 < bytes.size(), third = i + 2 < bytes.size();
        // Bytes past the end count as zero, and '=' marks them in the output. A lone 0xFF gives n
        // = 0xFF0000, whose first two digits are 63 and 48, so the result is "/w==".
        uint32_t n = bytes[i] << 16 | (second ? bytes[i + 1] << 8 : 0) | (third ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += second ? digits[(n >> 6) & 63] : '=';
        out += third ? digits[n & 63] : '=';
    }
    return out;
}

// Both buffer and json are public, so a test can alter either of them before it calls Text().
struct TinyModel {
    std::vector<uint8_t> buffer;
    nlohmann::json json;
    // The rotation applies to a point first and the translation second. The member is initialised
    // before the constructor body runs, which copies it into the buffer.
    Mat4 rightHandedBind = glm::rotate(glm::translate(Mat4(1.0f), Vec3(0.5f, -1.0f, 2.0f)), 0.7f, Vec3(1, 0.2f, 0));

    // Zero bytes pad the buffer to a multiple of four first, because glTF wants data aligned to
    // its component size. The index array ends at byte 162, for example, so the matrices after it
    // start at 164. The values must not be empty, since the copy takes the address of the first
    // new byte. The result is the index of the new buffer view.
    template <typename T>
    int View(const std::vector<T>& values) {
        while (buffer.size() % 4 != 0) buffer.push_back(0);
        size_t offset = buffer.size();
        buffer.resize(offset + values.size() * sizeof(T));
        std::memcpy(&buffer[offset], values.data(), values.size() * sizeof(T));
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(T)}});
        return static_cast<int>(json["bufferViews"].size()) - 1;
    }

    // The count is in whole elements, not components: nine floats make three VEC3. Nothing
    // compares componentType with the T given to View, so the caller has to keep them in step:
    // 5126 with float, 5123 with uint16_t, 5121 with uint8_t.
    int Accessor(int view, int componentType, size_t count, const char* type, bool normalized = false) {
        json["accessors"].push_back({{"bufferView", view},
                                     {"componentType", componentType},
                                     {"count", count},
                                     {"type", type},
                                     {"normalized", normalized}});
        return static_cast<int>(json["accessors"].size()) - 1;
    }

    TinyModel() {
        json["asset"] = {{"version", "2.0"}};
        int position = Accessor(View<float>({0, 0, 1, 1, 0, 1, 0, 1, 1}), 5126, 3, "VEC3");
        // glTF requires bounds on position accessors. They must be edited together with the three
        // vertices above.
        json["accessors"][position]["min"] = {0, 0, 1};
        json["accessors"][position]["max"] = {1, 1, 1};
        int normal = Accessor(View<float>({0, 0, 1, 0, 0, 1, 0, 0, 1}), 5126, 3, "VEC3");
        // Normalized 16-bit values are read as value / 65535, so 65535 becomes 1 and 32768 about
        // 0.50001. The vertices are red, half green, and blue with half alpha.
        int color = Accessor(View<uint16_t>({65535, 0, 0, 65535, 0, 32768, 0, 65535, 0, 0, 65535, 32768}), 5123, 3,
                             "VEC4", true);
        // The numbers index the skin's joint list, not the nodes. Vertex 0 follows joint 0, vertex
        // 1 follows joint 1, and vertex 2 takes half of each through the weights below.
        int joints = Accessor(View<uint8_t>({0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}), 5121, 3, "VEC4");
        int weights = Accessor(View<float>({1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}), 5126, 3, "VEC4");
        int indices = Accessor(View<uint16_t>({0, 1, 2}), 5123, 3, "SCALAR");
        // Room for two column-major 4x4 matrices of 64 bytes. Their order must match the skin's
        // joints: identity for the first, rightHandedBind for the second.
        std::vector<float> binds(32);
        Mat4 identity(1.0f);
        std::memcpy(binds.data(), glm::value_ptr(identity), 64);
        std::memcpy(binds.data() + 16, glm::value_ptr(rightHandedBind), 64);
        int inverseBinds = Accessor(View(binds), 5126, 2, "MAT4");
        int times = Accessor(View<float>({0, 1.5f}), 5126, 2, "SCALAR");
        // The first key equals Hip's rest translation. The sampler names no interpolation, so
        // glTF's linear default applies and z at 0.75 s is 1.25.
        int moves = Accessor(View<float>({0, 1, 0.5f, 0, 1, 2}), 5126, 2, "VEC3");
        // Quaternions are stored x, y, z, w: identity, then 90 degrees about x. With STEP the
        // identity holds until 1.5 s.
        int turns = Accessor(View<float>({0, 0, 0, 1, 0.7071068f, 0, 0, 0.7071068f}), 5126, 2, "VEC4");

        json["meshes"] = {{{"name", "Body"},
                           {"primitives",
                            {{{"attributes",
                               {{"POSITION", position},
                                {"NORMAL", normal},
                                {"COLOR_0", color},
                                {"JOINTS_0", joints},
                                {"WEIGHTS_0", weights}}},
                              {"indices", indices},
                              {"material", 0}}}}}};
        json["materials"] = {{{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.5, 0.25, 1, 1}}}}}};
        // Children, joints and animation targets refer to nodes by position here: Root is 0, Hip 1
        // and Mesh 2. Root's rotation is 45 degrees about y.
        json["nodes"] = {{{"name", "Root"},
                          {"translation", {1, 2, 3}},
                          {"rotation", {0, 0.3826834, 0, 0.9238795}},
                          {"children", {1, 2}}},
                         {{"name", "Hip"}, {"translation", {0, 1, 0.5}}},
                         {{"name", "Mesh"}, {"mesh", 0}, {"skin", 0}}};
        json["skins"] = {{{"joints", {0, 1}}, {"inverseBindMatrices", inverseBinds}}};
        // The two events are deliberately not in time order, 1.0 before 0.25, so a reader that
        // needs them sorted has to do so itself.
        json["animations"] = {
            {{"name", "Run"},
             {"samplers",
              {{{"input", times}, {"output", moves}},
               {{"input", times}, {"output", turns}, {"interpolation", "STEP"}}}},
             {"channels",
              {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "translation"}}}},
               {{"sampler", 1}, {"target", {{"node", 1}, {"path", "rotation"}}}}}},
             {"extras", {{"events", {{{"time", 1.0}, {"name", "Step"}}, {{"time", 0.25}, {"name", "Fire"}}}}}}}};
        json["scenes"] = {{{"nodes", {0}}}};
    }

    // Works on a copy, so json does not gain the buffer entry and a later call reflects further
    // changes to either half.
    std::string Text() {
        nlohmann::json out = json;
        out["buffers"] = {
            {{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}};
        return out.dump();
    }
};

}  // namespace engine::testing
