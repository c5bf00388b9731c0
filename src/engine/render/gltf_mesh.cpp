/*
 * Turns each glTF mesh of a model into one engine Mesh, with a submesh and a material slot for
 * each triangle primitive. ConvertMeshes hands a mesh's primitives in order to one
 * PrimitiveAppender, which adds positions first, then normals, colours, texture coordinates, skin
 * and indices to a common MeshData. The per-vertex arrays stay parallel to the positions, so a
 * primitive that lacks an optional attribute gets filler values where the mesh needs them. The
 * first fault ends the whole conversion with false, and meshes finished before it stay in the
 * asset.
 */
#include <tiny_gltf.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/gltf_convert.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/mesh.h"

namespace engine::gltf {
namespace {

// Appends one primitive's vertices and triangles to the mesh under way.
class PrimitiveAppender {
public:
    // Model, reader and data are borrowed, so they must outlive the appender. One appender serves
    // one mesh, because the vertex offsets and m_MissingNormals build up over its primitives.
    PrimitiveAppender(const tinygltf::Model& model, const AccessorReader& reader, MeshData* data)
        : m_Model(model), m_Reader(reader), m_Data(data) {}

    bool MissingNormals() const { return m_MissingNormals; }

    bool Append(const tinygltf::Primitive& primitive, const std::string& place) {
        // Gives -1 for an absent attribute, the same mark tinygltf uses for absent indices, so the
        // helpers below treat any negative accessor as "not there".
        auto attribute = [&](const char* name) {
            auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        int positionAccessor = attribute("POSITION");
        if (positionAccessor < 0) {
            log::Error("{}: {}: no POSITION attribute", m_Reader.Origin(), place);
            return false;
        }
        std::vector<float> positions;
        if (!m_Reader.Floats(positionAccessor, 3, place + ".POSITION", &positions)) return false;
        // Must be taken before the pushes below: it is the number of vertices from earlier
        // primitives, which Triangles adds to indices that start at 0 in each primitive.
        size_t base = m_Data->positions.size();
        size_t count = positions.size() / 3;
        for (size_t i = 0; i < count; ++i) {
            m_Data->positions.push_back(MirrorX(Vec3(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2])));
        }
        // The positions must already be in, since Skin works out its base from their number. A
        // failure part way leaves the arrays uneven, which does no harm because ConvertMeshes then
        // drops the whole MeshData.
        return Normals(attribute("NORMAL"), base, count, place) && Colors(attribute("COLOR_0"), count, place) &&
               Uvs(attribute("TEXCOORD_0"), count, place) &&
               Skin(attribute("JOINTS_0"), attribute("WEIGHTS_0"), count, place) &&
               Triangles(primitive.indices, base, count, place);
    }

private:
    bool Normals(int accessor, size_t base, size_t count, const std::string& place) {
        m_Data->normals.resize(base, Vec3(0, 0, 0));
        if (accessor < 0) {
            // One primitive without normals costs the whole mesh its normals, as ConvertMeshes
            // clears them all on this flag. The upward filler only keeps the array in step until
            // then.
            m_MissingNormals = true;
            m_Data->normals.resize(base + count, Vec3(0, 1, 0));
            return true;
        }
        std::vector<float> values;
        if (!Read(accessor, 3, count, place + ".NORMAL", &values)) return false;
        for (size_t i = 0; i < count; ++i) {
            m_Data->normals.push_back(MirrorX(Vec3(values[i * 3], values[i * 3 + 1], values[i * 3 + 2])));
        }
        return true;
    }

    bool Colors(int accessor, size_t count, const std::string& place) {
        if (accessor < 0) {
            m_Data->colors.resize(m_Data->colors.size() + count, Vec4(1, 1, 1, 1));
            return true;
        }
        // RGB or RGBA, float or normalised integers.
        int components = m_Reader.Count(accessor) == count ? ComponentsOf(accessor) : 0;
        std::vector<float> values;
        // components is 0 when the count differs from the positions or the accessor index is out
        // of range, so this one test covers those cases as well as a wrong type.
        if (components != 3 && components != 4) {
            log::Error("{}: {}.COLOR_0: must be {} RGB or RGBA values", m_Reader.Origin(), place, count);
            return false;
        }
        if (!m_Reader.Floats(accessor, components, place + ".COLOR_0", &values)) return false;
        for (size_t i = 0; i < count; ++i) {
            const float* c = &values[i * components];
            float alpha = components == 4 ? c[3] : 1.0f;
            // glTF vertex colours are linear, so red, green and blue are converted for display.
            // Alpha is not a light value and passes unchanged.
            m_Data->colors.push_back({LinearToDisplay(c[0]), LinearToDisplay(c[1]), LinearToDisplay(c[2]), alpha});
        }
        return true;
    }

    bool Uvs(int accessor, size_t count, const std::string& place) {
        if (accessor < 0) {
            m_Data->uvs.resize(m_Data->uvs.size() + count, Vec2(0, 0));
            return true;
        }
        std::vector<float> values;
        if (!Read(accessor, 2, count, place + ".TEXCOORD_0", &values)) return false;
        for (size_t i = 0; i < count; ++i) m_Data->uvs.push_back({values[i * 2], values[i * 2 + 1]});
        return true;
    }

    bool Skin(int jointAccessor, int weightAccessor, size_t count, const std::string& place) {
        size_t base = m_Data->positions.size() - count;
        // Joints and weights are only useful together, so a primitive with just one of them counts
        // as unskinned. A mesh with no skinned primitive so far keeps both arrays empty.
        if (jointAccessor < 0 || weightAccessor < 0) {
            if (!m_Data->joints.empty()) PadSkin(base + count);
            return true;
        }
        std::vector<uint16_t> joints;
        std::vector<float> weights;
        if (m_Reader.Count(jointAccessor) != count || !m_Reader.Joints(jointAccessor, place + ".JOINTS_0", &joints) ||
            !Read(weightAccessor, 4, count, place + ".WEIGHTS_0", &weights)) {
            // Only the count mismatch is logged here, because Joints and Read log their own
            // failures.
            if (m_Reader.Count(jointAccessor) != count) {
                log::Error("{}: {}.JOINTS_0: must hold {} values", m_Reader.Origin(), place, count);
            }
            return false;
        }
        // Catches up for unskinned primitives that came earlier. If 4 such vertices precede a
        // skinned primitive of 3, this fills entries 0 to 3 and the loop adds 4 to 6.
        PadSkin(base);
        for (size_t i = 0; i < count; ++i) {
            m_Data->joints.push_back({joints[i * 4], joints[i * 4 + 1], joints[i * 4 + 2], joints[i * 4 + 3]});
            m_Data->weights.push_back({weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2], weights[i * 4 + 3]});
        }
        return true;
    }

    // Vertices of an unskinned primitive in a skinned mesh follow joint 0.
    void PadSkin(size_t size) {
        m_Data->joints.resize(size, {0, 0, 0, 0});
        m_Data->weights.resize(size, Vec4(1, 0, 0, 0));
    }

    bool Triangles(int accessor, size_t base, size_t count, const std::string& place) {
        std::vector<uint32_t> indices;
        if (accessor < 0) {
            // Without an index accessor the vertices are taken in order, three to a triangle.
            for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<uint32_t>(i));
        } else if (!m_Reader.Indices(accessor, place + ".indices", &indices)) {
            return false;
        }
        if (indices.size() % 3 != 0) {
            log::Error("{}: {}: {} indices do not make whole triangles", m_Reader.Origin(), place, indices.size());
            return false;
        }
        for (size_t i = 0; i < indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                // Checked against this primitive's own count before the base is added; otherwise a
                // bad index could land on a vertex of another primitive.
                if (indices[i + k] >= count) {
                    log::Error("{}: {}: index {} points past the {} vertices", m_Reader.Origin(), place, indices[i + k],
                               count);
                    return false;
                }
            }
            // glTF's fronts wind counter-clockwise, the game's clockwise.
            uint32_t first = static_cast<uint32_t>(base);
            // With a base of 10, the triangle 0, 1, 2 is stored as 10, 12, 11.
            m_Data->indices.push_back(first + indices[i]);
            m_Data->indices.push_back(first + indices[i + 2]);
            m_Data->indices.push_back(first + indices[i + 1]);
        }
        return true;
    }

    // Reads floats and also demands one element per position, which keeps the caller's indexing by
    // vertex within the array. For 4 vertices with 3 components, 12 floats must come back.
    bool Read(int accessor, int components, size_t count, const std::string& place, std::vector<float>* out) {
        if (!m_Reader.Floats(accessor, components, place, out)) return false;
        if (out->size() != count * components) {
            log::Error("{}: {}: must hold {} values", m_Reader.Origin(), place, count);
            return false;
        }
        return true;
    }

    int ComponentsOf(int accessor) const {
        if (accessor < 0 || accessor >= static_cast<int>(m_Model.accessors.size())) return 0;
        return tinygltf::GetNumComponentsInType(static_cast<uint32_t>(m_Model.accessors[accessor].type));
    }

    const tinygltf::Model& m_Model;
    const AccessorReader& m_Reader;
    MeshData* m_Data;
    bool m_MissingNormals = false;
};

}  // namespace

bool ConvertMeshes(const tinygltf::Model& model, const AccessorReader& reader, ModelAsset* asset) {
    for (size_t m = 0; m < model.meshes.size(); ++m) {
        const tinygltf::Mesh& source = model.meshes[m];
        MeshData data;
        ModelMesh converted;
        PrimitiveAppender appender(model, reader, &data);
        for (size_t p = 0; p < source.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = source.primitives[p];
            std::string place = fmt::format("meshes[{}].primitives[{}]", m, p);
            // A mode of -1 means none was set and is taken as triangles. A skipped primitive adds
            // neither a submesh nor a material, so those two lists stay parallel.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
                log::Warning("{}: {}: only triangles are drawn; mode {} skipped", reader.Origin(), place,
                             primitive.mode);
                continue;
            }
            // Noted before Append so that the submesh covers just what this primitive adds: after
            // one of 36 indices, a second with 6 gets the range {36, 6}.
            uint32_t firstIndex = static_cast<uint32_t>(data.indices.size());
            if (!appender.Append(primitive, place)) return false;
            data.submeshes.push_back({firstIndex, static_cast<uint32_t>(data.indices.size()) - firstIndex});
            bool knownMaterial =
                primitive.material >= 0 && primitive.material < static_cast<int>(model.materials.size());
            // -1 marks a primitive with no material or with an index outside the model's list;
            // neither stops the conversion.
            converted.materials.push_back(knownMaterial ? primitive.material : -1);
        }
        // A primitive without normals gets flat ones from the mesh.
        if (appender.MissingNormals()) data.normals.clear();
        converted.mesh =
            std::make_shared<Mesh>(source.name.empty() ? fmt::format("mesh{}", m) : source.name, std::move(data));
        asset->meshes.push_back(std::move(converted));
    }
    return true;
}

}  // namespace engine::gltf
