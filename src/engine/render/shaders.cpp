/*
 * Turns meshes, the sky and the interface into pixels through pairs of vertex and fragment
 * sources, whose v_ names must match within a pair. The sources carry no #version, default float
 * precision or MAX_JOINTS, so the text put ahead of them has to. When skinned, the blended joint
 * matrices replace the instance's world matrix, so they must already lead to world space and the
 * weights must sum to 1. An outline 3 pixels wide on a 1200 pixel viewport moves 3 * 2 / 1200 =
 * 0.005; multiplying by w cancels the perspective divide. The sky lies at depth 1.0, so a depth
 * test must accept equality.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

// Per vertex: position, normal, colour, uv (and joints, weights when skinned).
// Per instance: the world matrix in four columns, a base colour and an
// emission colour; outlines carry their colour and width (pixels) there.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
#ifdef SKINNED
layout(location = 4) in uvec4 a_Joints;
layout(location = 5) in vec4 a_Weights;
uniform mat4 u_Joints[MAX_JOINTS];
#endif
layout(location = 6) in vec4 a_World0;
layout(location = 7) in vec4 a_World1;
layout(location = 8) in vec4 a_World2;
layout(location = 9) in vec4 a_World3;
layout(location = 10) in vec4 a_Tint;
layout(location = 11) in vec4 a_Emission;
layout(location = 12) in vec3 a_OutlineNormal;

uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;
uniform float u_NormalBias;
uniform vec2 u_ViewportSize;

out vec3 v_WorldPosition;
out vec3 v_LocalPosition;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_Uv;
out vec4 v_Emission;
out vec4 v_ShadowPosition;

void main() {
    mat4 world = mat4(a_World0, a_World1, a_World2, a_World3);
#ifdef SKINNED
    world = u_Joints[a_Joints.x] * a_Weights.x + u_Joints[a_Joints.y] * a_Weights.y +
            u_Joints[a_Joints.z] * a_Weights.z + u_Joints[a_Joints.w] * a_Weights.w;
#endif
    vec4 worldPosition = world * vec4(a_Position, 1.0);
    vec3 normal = normalize(mat3(world) * a_Normal);
    v_WorldPosition = worldPosition.xyz;
    v_LocalPosition = a_Position;
    v_Normal = normal;
    v_Color = a_Color * a_Tint;
    v_Uv = a_Uv;
    v_Emission = a_Emission;
    v_ShadowPosition = u_ShadowMatrix * vec4(worldPosition.xyz + normal * u_NormalBias, 1.0);
    gl_Position = u_ViewProjection * worldPosition;
#ifdef OUTLINE
    v_Color = a_Tint;  // the outline's own colour, not the surface's
    // Pushes the back faces out by a fixed number of pixels along normals
    // shared by all corners at one place, so hard edges leave no gaps.
    vec3 outlineNormal = normalize(mat3(world) * a_OutlineNormal);
    vec2 away = (u_ViewProjection * vec4(outlineNormal, 0.0)).xy;
    vec2 direction = length(away) > 1e-6 ? normalize(away) : vec2(0.0);
    gl_Position.xy += direction * a_Emission.x * 2.0 / u_ViewportSize * gl_Position.w;
#endif
}
)";

// The order of steps matters. The dissolve discards first, so cut-away parts leave no depth in
// DEPTH_ONLY programs either. Light and its shoulder come next: a peak of 1.0 becomes 0.8 + 0.2 *
// (1 - exp(-1)), about 0.93, and lit colour never passes 1. Emission and glow are added after
// that, so they are neither shaded nor compressed and may exceed 1. Fog comes last and covers them
// too: with start 20 and end 60, a pixel 30 away is a quarter fog. The 0.001 floor avoids dividing
// by zero when start equals end. Alpha passes through light and fog unchanged.
const char* const kMeshFragment = R"(
in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
in vec4 v_Emission;
in vec4 v_ShadowPosition;

uniform sampler2D u_BaseMap;
uniform vec4 u_BaseMapST;
uniform highp sampler2DShadow u_ShadowMap;
uniform vec3 u_ShadowParams;  // on, strength, texel size
uniform vec3 u_SunDirection;  // toward the sun
uniform vec3 u_SunColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec3 u_CameraPosition;
uniform vec3 u_FogParams;  // on, start, end
uniform vec3 u_FogColor;
uniform vec2 u_Fill;  // on, object-space x of the edge
uniform vec4 u_Dissolve;  // on, height of the front in mesh space, glow width
uniform vec4 u_DissolveEdge;

out vec4 o_Color;

float SunVisibility() {
    vec3 p = v_ShadowPosition.xyz / v_ShadowPosition.w;
    if (u_ShadowParams.x < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four filtered taps, three quarters of a texel off the centre: each
    // compares and blends a 2x2 block, so together they soften the edge over
    // about three texels. Every tap costs a full filtered lookup on the
    // slowest drivers, and this runs for each lit pixel.
    vec2 offset = vec2(u_ShadowParams.z * 0.75);
    float lit = texture(u_ShadowMap, vec3(p.xy - offset, p.z)) +
                texture(u_ShadowMap, vec3(p.xy + vec2(offset.x, -offset.y), p.z)) +
                texture(u_ShadowMap, vec3(p.xy + vec2(-offset.x, offset.y), p.z)) +
                texture(u_ShadowMap, vec3(p.xy + offset, p.z));
    lit *= 0.25;
    // Shadows fade out toward the edge of the shadowed distance.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, lit, u_ShadowParams.y * fade);
}

void main() {
    vec4 color = v_Color * texture(u_BaseMap, v_Uv * u_BaseMapST.xy + u_BaseMapST.zw);
    vec3 glow = vec3(0.0);
#ifdef DISSOLVE
    if (u_Dissolve.x > 0.5) {
        float below = u_Dissolve.y - v_LocalPosition.y;
        if (below < 0.0) discard;
        glow = u_DissolveEdge.rgb * (1.0 - smoothstep(0.0, u_Dissolve.z, below));
    }
#endif
    if (u_Fill.x > 0.5 && v_LocalPosition.x > u_Fill.y) color.rgb *= 0.3;
#ifdef DEPTH_ONLY
    o_Color = vec4(1.0);
#elif defined(OUTLINE)
    o_Color = vec4(v_Color.rgb, 1.0);
#else
#ifdef LIT
    vec3 normal = normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
    float facing = max(dot(normal, u_SunDirection), 0.0);
    vec3 ambient = mix(u_AmbientGround, u_AmbientSky, normal.y * 0.5 + 0.5);
    color.rgb *= ambient + u_SunColor * facing * SunVisibility();
    // A soft shoulder instead of a hard clip where sun and sky add past white.
    // It bends the brightest channel and scales the others with it, so a lit
    // colour keeps its hue and saturation instead of fading toward white.
    float peak = max(color.r, max(color.g, color.b));
    if (peak > 0.8) color.rgb *= (0.8 + 0.2 * (1.0 - exp(-(peak - 0.8) * 5.0))) / peak;
#endif
    color.rgb += v_Emission.rgb + glow;
    if (u_FogParams.x > 0.5) {
        float distance = length(v_WorldPosition - u_CameraPosition);
        float fog = clamp((distance - u_FogParams.y) / max(u_FogParams.z - u_FogParams.y, 0.001), 0.0, 1.0);
        color.rgb = mix(color.rgb, u_FogColor, fog);
    }
    o_Color = color;
#endif
}
)";

// One triangle over the screen; each pixel looks up its view direction.
const char* const kSkyVertex = R"(
uniform mat4 u_InverseViewProjection;
out vec3 v_Direction;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_InverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = u_InverseViewProjection * vec4(corner, -1.0, 1.0);
    v_Direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Powers below 1 make the colour change fastest near the horizon: at height 0.1 the upper mix is
// already 0.1^0.55, about 28% of the way to the top colour. The lower half negates the height
// because pow is undefined for a negative base. Of the two sun terms, the power of 600 is a tight
// disc and the power of 12 a wide halo: 10 degrees off the sun the first is practically gone while
// the second keeps about 83%. This needs u_SunDirection at unit length and pointing toward the
// sun.
const char* const kSkyFragment = R"(
in vec3 v_Direction;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyBottom;
uniform vec3 u_SunDirection;
uniform vec3 u_SunColor;
out vec4 o_Color;
void main() {
    vec3 direction = normalize(v_Direction);
    float height = direction.y;
    vec3 color = height > 0.0 ? mix(u_SkyHorizon, u_SkyTop, pow(height, 0.55))
                              : mix(u_SkyHorizon, u_SkyBottom, pow(-height, 0.4));
    // A soft glow around the sun and a brighter band along the horizon.
    float sun = max(dot(direction, u_SunDirection), 0.0);
    color += u_SunColor * (pow(sun, 600.0) * 0.9 + pow(sun, 12.0) * 0.18);
    color += u_SkyHorizon * 0.08 * exp(-abs(height) * 18.0);
    o_Color = vec4(color, 1.0);
}
)";

// Maps screen units to clip space with the origin at the bottom left and y growing upward: on an
// 800x600 screen the point (200, 150) lands at (-0.5, -0.5). Positions and u_ScreenSize must share
// one unit. The vertices all get the same depth, so what covers what has to come from the order of
// drawing.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_ScreenSize;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colour and alpha are both multiplied, so a white texel shows the plain vertex colour, and a
// texel alpha of 0.5 under a vertex alpha of 0.5 gives 0.25. Nothing is premultiplied here, so the
// blend function must suit the inputs as they come.
const char* const kUiFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() { o_Color = texture(u_Texture, v_Uv) * v_Color; }
)";

}  // namespace engine::shaders
