// Reads glTF accessors into plain arrays with every check a broken file needs:
// indices in range, views inside their buffers, types as expected. Errors
// name the file and the accessor; the loader adds the place that used it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

class AccessorReader {
public:
    AccessorReader(const tinygltf::Model& model, std::string origin) : m_Model(model), m_Origin(std::move(origin)) {}

    // Each element as `components` floats; integer types read normalised
    // when the accessor says so. False (after logging) on any fault.
    bool Floats(int accessor, int components, const std::string& place, std::vector<float>* out) const;
    bool Indices(int accessor, const std::string& place, std::vector<uint32_t>* out) const;
    bool Joints(int accessor, const std::string& place, std::vector<uint16_t>* out) const;
    size_t Count(int accessor) const;

    const std::string& Origin() const { return m_Origin; }

private:
    struct View {
        const unsigned char* data = nullptr;
        size_t stride = 0;
        size_t count = 0;
        int componentType = 0;
        int components = 0;
        bool normalized = false;
    };
    bool Open(int accessor, const std::string& place, View* view) const;

    const tinygltf::Model& m_Model;
    std::string m_Origin;
};

}  // namespace engine::gltf
