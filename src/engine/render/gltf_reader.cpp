/*
 * Checks a glTF accessor against its buffer view and buffer, then copies its elements into a flat
 * array of floats, vertex indices or joint indices. Floats, Indices and Joints share one path:
 * Open validates the accessor and describes its memory in a View, the method checks that the
 * element type suits its purpose, and ReadComponent decodes the components one by one. The model
 * is only borrowed, so it must outlive the reader.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"

namespace engine::gltf {
namespace {

// Size in bytes of one component. The 0 for other types is what makes Open refuse them, so a type
// added here needs a matching case in ReadComponent.
size_t ComponentSize(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Returns double because it holds each 32-bit unsigned integer exactly, while a float would round
// large indices above 16777216. The bytes are copied with memcpy since their address need not be
// aligned for the type.
double ReadComponent(const unsigned char* at, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            int8_t v;
            std::memcpy(&v, at, 1);
            // The signed range has one more negative step than positive ones: -128 / 127 is about
            // -1.008, so it is clamped to -1.
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? at[0] / 255.0 : at[0];
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, at, 2);
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, at, 2);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            return v;
        }
        // Only floats get here, as Open has already turned away types that ComponentSize does not
        // know.
        default: {
            float v;
            std::memcpy(&v, at, 4);
            return v;
        }
    }
}

}  // namespace

// The count the accessor declares, or 0 for an index out of range. It logs nothing and does not
// look at the buffer, so a matching count does not show that the data can be read.
size_t AccessorReader::Count(int accessor) const {
    if (accessor < 0 || accessor >= static_cast<int>(m_Model.accessors.size())) return 0;
    return m_Model.accessors[accessor].count;
}

// Follows the chain from accessor to buffer view to buffer, checking each index before using it.
// The view is filled only on success and points straight into the model's buffer, without a copy.
bool AccessorReader::Open(int index, const std::string& place, View* view) const {
    if (index < 0 || index >= static_cast<int>(m_Model.accessors.size())) {
        log::Error("{}: {}: no accessor {}", m_Origin, place, index);
        return false;
    }
    const tinygltf::Accessor& accessor = m_Model.accessors[index];
    std::string where = fmt::format("{}: {}: accessors[{}]", m_Origin, place, index);
    if (accessor.sparse.isSparse) {
        log::Error("{}: sparse accessors are not supported", where);
        return false;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(m_Model.bufferViews.size())) {
        log::Error("{}: no buffer view {}", where, accessor.bufferView);
        return false;
    }
    const tinygltf::BufferView& bufferView = m_Model.bufferViews[accessor.bufferView];
    if (bufferView.buffer < 0 || bufferView.buffer >= static_cast<int>(m_Model.buffers.size())) {
        log::Error("{}: no buffer {}", where, bufferView.buffer);
        return false;
    }
    const std::vector<unsigned char>& buffer = m_Model.buffers[bufferView.buffer].data;
    size_t componentSize = ComponentSize(accessor.componentType);
    int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    if (componentSize == 0 || components <= 0) {
        log::Error("{}: unknown component type {} or type {}", where, accessor.componentType, accessor.type);
        return false;
    }
    size_t elementSize = componentSize * static_cast<size_t>(components);
    // A byteStride of 0 means the elements are tightly packed; otherwise it is the distance
    // between the starts of neighbours in interleaved data.
    size_t stride = bufferView.byteStride != 0 ? bufferView.byteStride : elementSize;
    size_t start = bufferView.byteOffset + accessor.byteOffset;
    size_t viewEnd = bufferView.byteOffset + bufferView.byteLength;
    // The last element needs only its own bytes, not a full stride. Three elements of 12 bytes at
    // a stride of 16 end at 2 * 16 + 12 = 44 bytes past the start. An empty accessor is handled
    // apart because count - 1 would wrap around.
    size_t end = accessor.count == 0 ? start : start + stride * (accessor.count - 1) + elementSize;
    if (stride < elementSize || end > viewEnd || viewEnd > buffer.size()) {
        log::Error("{}: {} elements reach past the end of their buffer ({} of {} bytes)", where, accessor.count, end,
                   buffer.size());
        return false;
    }
    *view = {buffer.data() + start, stride, accessor.count, accessor.componentType, components, accessor.normalized};
    return true;
}

// Replaces the contents of out with count * components floats, element after element, whatever the
// stride in the buffer. An unsigned byte of 255 comes out as 1.0.
bool AccessorReader::Floats(int accessor, int components, const std::string& place, std::vector<float>* out) const {
    View view;
    if (!Open(accessor, place, &view)) return false;
    if (view.components != components) {
        log::Error("{}: {}: accessors[{}] has {} components, {} expected", m_Origin, place, accessor, view.components,
                   components);
        return false;
    }
    size_t componentSize = ComponentSize(view.componentType);
    // Colours, weights and rotations in integer form are always normalised.
    bool normalized = view.normalized || view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT;
    out->resize(view.count * components);
    for (size_t i = 0; i < view.count; ++i) {
        for (int c = 0; c < components; ++c) {
            const unsigned char* at = view.data + i * view.stride + c * componentSize;
            (*out)[i * components + c] = static_cast<float>(ReadComponent(at, view.componentType, normalized));
        }
    }
    return true;
}

bool AccessorReader::Indices(int accessor, const std::string& place, std::vector<uint32_t>* out) const {
    View view;
    if (!Open(accessor, place, &view)) return false;
    // Indices must be single integers; a vector or float accessor is refused. Whether each index
    // names an existing vertex is left to the caller, which knows the vertex count.
    if (view.components != 1 || view.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        log::Error("{}: {}: accessors[{}] cannot hold indices", m_Origin, place, accessor);
        return false;
    }
    out->resize(view.count);
    for (size_t i = 0; i < view.count; ++i) {
        (*out)[i] = static_cast<uint32_t>(ReadComponent(view.data + i * view.stride, view.componentType, false));
    }
    return true;
}

bool AccessorReader::Joints(int accessor, const std::string& place, std::vector<uint16_t>* out) const {
    View view;
    if (!Open(accessor, place, &view)) return false;
    // Both accepted types fit uint16_t, so the cast below loses nothing.
    bool integer = view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                   view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    if (view.components != 4 || !integer) {
        log::Error("{}: {}: accessors[{}] cannot hold joint indices", m_Origin, place, accessor);
        return false;
    }
    size_t componentSize = ComponentSize(view.componentType);
    // Four entries per vertex in one flat array: vertex 2 has its joints at 8 to 11.
    out->resize(view.count * 4);
    for (size_t i = 0; i < view.count; ++i) {
        for (int c = 0; c < 4; ++c) {
            const unsigned char* at = view.data + i * view.stride + c * componentSize;
            (*out)[i * 4 + c] = static_cast<uint16_t>(ReadComponent(at, view.componentType, false));
        }
    }
    return true;
}

}  // namespace engine::gltf
