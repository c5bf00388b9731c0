// Slot-plus-generation ids for objects and components. A stale id, one whose
// slot was freed and reused, resolves to nothing, never to the newcomer.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
    uint64_t Packed() const { return (uint64_t(generation) << 32) | index; }
};

struct ComponentId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ComponentId&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept { return std::hash<uint64_t>()(id.Packed()); }
};
template <>
struct std::hash<engine::ComponentId> {
    size_t operator()(const engine::ComponentId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.generation) << 32) | id.index);
    }
};
