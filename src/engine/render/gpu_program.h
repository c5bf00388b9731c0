// A compiled GL ES shader program and its uniforms, looked up by name once.
// Only the renderer uses it; the header stays free of GL types.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/math.h"

namespace engine {

class GpuProgram {
public:
    GpuProgram() = default;
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    // `defines` is a block of #define lines put after the version line.
    // False (with the compiler's log) when either stage fails.
    bool Build(const std::string& name, const std::string& defines, const char* vertex, const char* fragment);
    void Use() const;
    bool Valid() const { return m_Handle != 0; }

    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, int value);
    void SetArray(const char* name, const Mat4* values, uint32_t count);

private:
    int Location(const char* name);

    uint32_t m_Handle = 0;
    std::unordered_map<std::string, int> m_Locations;
};

}  // namespace engine
