// The GLSL ES 3.00 sources of the renderer's programs. Variants are made by
// defines (SKINNED, LIT, OUTLINE, DEPTH_ONLY, DISSOLVE) put ahead of the source.
#pragma once

namespace engine::shaders {

// Vertex attributes shared by every mesh program, and the instance stream.
constexpr unsigned kMaxJoints = 48;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
