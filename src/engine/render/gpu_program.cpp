/*
 * Compiles and links a vertex and a fragment shader into one GL ES program, then sets its uniforms
 * by name. Build must succeed first, and Use must make the program current before Set or SetArray,
 * because the glUniform calls write to whichever program is in use. These calls, and the
 * destructor, need a current GL context.
 */
#include "engine/render/gpu_program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"

namespace engine {
namespace {

// Returns 0 on failure, after logging and deleting the shader, so the caller has only successful
// shaders to clean up. The name serves only the log.
GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
        log::Error("shader {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GpuProgram::~GpuProgram() {
    if (m_Handle != 0) glDeleteProgram(m_Handle);
}

bool GpuProgram::Build(const std::string& name, const std::string& defines, const char* vertex, const char* fragment) {
    // GLSL wants the version line ahead of everything else, so the sources passed in must not
    // bring their own. The defines follow it and reach both stages alike.
    const std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines + "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, name);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, header + fragment, name) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so both outcomes of the link are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof(message), nullptr, message);
        log::Error("shader {}: cannot link: {}", name, message);
        glDeleteProgram(program);
        return false;
    }
    // Set only after a good link, so a failed Build leaves the handle as it was.
    m_Handle = program;
    return true;
}

void GpuProgram::Use() const { glUseProgram(m_Handle); }

int GpuProgram::Location(const char* name) {
    auto found = m_Locations.find(name);
    if (found != m_Locations.end()) return found->second;
    int location = glGetUniformLocation(m_Handle, name);
    // A location of -1, for a name the linked program does not use, is remembered too. GL ignores
    // writes to -1, so setting such a uniform does nothing and raises no error.
    m_Locations.emplace(name, location);
    return location;
}

void GpuProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GpuProgram::Set(const char* name, const Vec2& value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void GpuProgram::Set(const char* name, const Vec3& value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GpuProgram::Set(const char* name, const Vec4& value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GpuProgram::Set(const char* name, const Mat4& value) {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GpuProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
// Reads values[0] even for a count of 0, so values must point to at least one matrix. The matrices
// must lie next to each other in memory.
void GpuProgram::SetArray(const char* name, const Mat4* values, uint32_t count) {
    glUniformMatrix4fv(Location(name), static_cast<GLsizei>(count), GL_FALSE, glm::value_ptr(values[0]));
}

}  // namespace engine
