/*
 * Issues the GL calls for each pass of a frame, from batches that are already built. Frame
 * uniforms are set when a program is taken up and surface uniforms before the batches that need
 * them, then Draw points the instance attributes at the batch's range and makes one instanced
 * call. The passes share the instance buffer, the shadow map and the statistics in State. They
 * also share GL's global state, so each one sets what it relies on and puts back what would
 * disturb the next. All of them need State's list set and the instances uploaded first.
 */
#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/renderer_state.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

// Separate units let the base map change with each batch while the shadow map stays bound for the
// whole pass.
constexpr int kBaseMapUnit = 0;
constexpr int kShadowMapUnit = 1;

// Drops alpha. An intensity above 1 can push the channels past 1, which a uniform carries
// unclamped.
Vec3 Rgb(const Color& color, float intensity = 1.0f) { return Vec3(color.r, color.g, color.b) * intensity; }

// GL ES 3.0 has no base instance in its draw calls, so the attribute pointers are moved to the
// batch's first instance instead. The pointers are stored in the bound vertex array, so the mesh
// has to be bound before this.
void BindInstanceStream(uint32_t buffer, uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    size_t base = static_cast<size_t>(firstInstance) * sizeof(Instance);
    for (GLuint column = 0; column < 6; ++column) {
        // Six Vec4 columns fill locations 6 to 11, which the vertex shader must match. Column 2 of
        // instance 10 starts at byte 10 * sizeof(Instance) + 32.
        GLuint location = 6 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
        // A divisor of 1 advances the column once per instance and not once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace

// Variants are laid out as plain, skinned, dissolve, then skinned with dissolve. Without dissolve
// the last two are never built, and hasDissolve records that.
bool MeshPrograms::Build(const char* name, const std::string& defines, bool withDissolve) {
    std::string skinned = defines + fmt::format("#define SKINNED\n#define MAX_JOINTS {}\n", shaders::kMaxJoints);
    hasDissolve = withDissolve;
    bool built = variants[0].Build(name, defines, shaders::kMeshVertex, shaders::kMeshFragment) &&
                 variants[1].Build(name, skinned, shaders::kMeshVertex, shaders::kMeshFragment);
    if (built && withDissolve) {
        built = variants[2].Build(name, defines + "#define DISSOLVE\n", shaders::kMeshVertex, shaders::kMeshFragment) &&
                variants[3].Build(name, skinned + "#define DISSOLVE\n", shaders::kMeshVertex, shaders::kMeshFragment);
    }
    return built;
}

void Renderer::State::UploadInstances() {
    const std::vector<Instance>& instances = batches.instances;
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the whole store each frame, which lets the driver hand out fresh memory instead of
    // waiting for draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
}

// Uniform values belong to a program, so this has to run again when a pass switches to another
// one.
void Renderer::State::SetFrameUniforms(GpuProgram& program, const PassView& view) {
    const Environment& environment = list->environment;
    program.Use();
    program.Set("u_ViewProjection", view.viewProjection);
    program.Set("u_ViewportSize", view.viewportSize);
    program.Set("u_CameraPosition", view.cameraPosition);
    program.Set("u_SunDirection", -math::Normalized(environment.sunDirection));
    program.Set("u_SunColor", Rgb(environment.sunColor, environment.sunIntensity));
    program.Set("u_AmbientSky", Rgb(environment.ambientSky));
    program.Set("u_AmbientGround", Rgb(environment.ambientGround));
    program.Set("u_FogParams", Vec3(view.fog ? 1.0f : 0.0f, environment.fogStart, environment.fogEnd));
    program.Set("u_FogColor", Rgb(environment.fogColor));
    program.Set("u_ShadowMatrix", shadowMatrix);
    // A texel and a half of push along the normal keeps lit faces free of acne.
    float texelWorld = shadowMap.Size() > 0 ? environment.shadowDistance * 1.2f / shadowMap.Size() : 0.0f;
    // With a shadow distance of 40 and a 1024 map, a texel is 40 * 1.2 / 1024 = 0.047 units wide
    // and the bias is 0.07. A smaller map has wider texels and so gets a larger bias.
    program.Set("u_NormalBias", texelWorld * 1.5f);
    program.Set("u_BaseMap", kBaseMapUnit);
    program.Set("u_ShadowMap", kShadowMapUnit);
    // Skipped in the shadow pass, since sampling a texture while rendering into it is undefined in
    // GL.
    if (view.shadows) shadowMap.BindTexture(kShadowMapUnit);
}

void Renderer::State::SetSurfaceUniforms(GpuProgram& program, const Batch& batch) {
    const SurfaceParams& p = batch.params;
    const Environment& environment = list->environment;
    bool shadowed = batch.receiveShadows && shadowMap.Size() > 0;
    float texel = shadowMap.Size() > 0 ? 1.0f / shadowMap.Size() : 0.0f;
    // Holds an on/off flag, the strength, and the size of one texel in texture coordinates, 1/1024
    // for a 1024 map. Flags travel as floats throughout.
    program.Set("u_ShadowParams", Vec3(shadowed ? 1.0f : 0.0f, environment.shadowStrength, texel));
    program.Set("u_BaseMapST", p.baseMapST);
    program.Set("u_Fill", Vec2(p.hasFill ? 1.0f : 0.0f, p.fill));
    // The world height the dissolve has reached. With a base at y = 1, elevations 0 to 2 and
    // progress 0.25, it is 1 + 0 + 2 * 0.25 = 1.5. Progress outside 0 to 1 is clamped to the ends.
    float front = p.basePosition.y + p.minElevation + (p.maxElevation - p.minElevation) * math::Clamp01(p.progress);
    program.Set("u_Dissolve", Vec4(p.dissolve ? 1.0f : 0.0f, front, 0.08f, 0.0f));
    program.Set("u_DissolveEdge", p.dissolveEdge);
    // The unit is selected before the bind, as another unit may still be active. A batch without a
    // base map gets the white texture, so the sampler doesn't keep the previous batch's picture.
    glActiveTexture(GL_TEXTURE0 + kBaseMapUnit);
    (p.baseMap ? p.baseMap : white.get())->Bind();
}

void Renderer::State::Draw(GpuProgram& program, const Batch& batch) {
    // The program must already be in use with its uniforms set. An empty batch is skipped here, so
    // callers needn't test for it.
    if (!batch.mesh || batch.instanceCount == 0) return;
    batch.mesh->Bind();
    BindInstanceStream(instanceBuffer, batch.firstInstance);
    if (batch.draw && batch.draw->skinPalette) {
        uint32_t count = batch.draw->skinJointCount;
        // The skinned programs are compiled with an array of kMaxJoints matrices, so a longer
        // palette is cut to fit. The flag limits the warning to one per renderer instead of one
        // per draw.
        if (count > shaders::kMaxJoints) {
            if (!warnedJoints) log::Warning("renderer: {} skin joints; only {} are used", count, shaders::kMaxJoints);
            warnedJoints = true;
            count = shaders::kMaxJoints;
        }
        program.SetArray("u_Joints", batch.draw->skinPalette, count);
    }
    const Submesh& submesh = batch.mesh->GetSubmesh(batch.submesh);
    // The offset is in bytes and indices are 32 bits wide, so firstIndex 6 becomes offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(submesh.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(submesh.firstIndex) * 4),
                            static_cast<GLsizei>(batch.instanceCount));
    // Unbinding keeps later attribute or index buffer calls from changing this mesh's vertex
    // array.
    glBindVertexArray(0);
    stats.drawCalls += 1;
    // Widened to 64 bits before multiplying, so many instances of a large mesh don't overflow.
    stats.triangles += static_cast<uint64_t>(submesh.indexCount / 3) * batch.instanceCount;
}

void Renderer::State::DrawShadowPass() {
    shadowMap.BeginPass();
    // With culling off, open or single-sided meshes cast a shadow whichever side faces the light.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that surfaces don't shadow themselves.
    glPolygonOffset(1.5f, 3.0f);
    PassView light;
    light.viewProjection = lightViewProjection;
    light.fog = false;
    light.shadows = false;  // the map is the target here, never a source
    // Matches neither variant, so the first batch sets the frame uniforms.
    int current = -1;
    for (const Batch& batch : batches.shadow) {
        int variant = batch.draw->skinPalette ? 1 : 0;
        // The depth programs are built without dissolve, so a dissolving batch in this list is
        // drawn whole.
        GpuProgram& program = depth.For(variant == 1, false);
        if (variant != current) {
            SetFrameUniforms(program, light);
            // SetSurfaceUniforms isn't called in this pass, so the shadow parameters are zeroed
            // here.
            program.Set("u_ShadowParams", Vec3(0));
            current = variant;
        }
        Draw(program, batch);
        ++stats.shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::State::DrawWorld(const PassView& view) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    // Opaque surfaces go first: their depth hides the outlines and decals that lie behind them.
    DrawSurfaces(batches.opaque, view, false);

    // Outlines: the back faces, pushed out, show as a rim around the model.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (const Batch& batch : batches.outline) {
        GpuProgram& program = outline.For(batch);
        SetFrameUniforms(program, view);
        SetSurfaceUniforms(program, batch);
        Draw(program, batch);
    }
    // DrawSurfaces only switches culling on or off and never picks the face, so back-face culling
    // must be restored for the blended pass.
    glCullFace(GL_BACK);

    if (batches.decals.empty()) return;
    glEnable(GL_BLEND);
    // Colour is mixed by source alpha, while the factors zero and one leave the target's alpha as
    // it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Decals test depth but don't write it, so overlapping ones blend in list order.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A negative offset pulls decals towards the camera, so they win the depth test against the
    // surface they lie on.
    glPolygonOffset(-1.0f, -4.0f);
    glDisable(GL_CULL_FACE);
    GpuProgram& decal = lit.For(false, false);
    SetFrameUniforms(decal, view);
    for (const Batch& batch : batches.decals) {
        SetSurfaceUniforms(decal, batch);
        Draw(decal, batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws in list order and doesn't sort, so blended batches must arrive in the order they should be
// layered.
void Renderer::State::DrawSurfaces(const std::vector<Batch>& list, const PassView& view, bool blended) {
    const GpuProgram* current = nullptr;
    for (const Batch& batch : list) {
        // Transparent uses the lit programs too; only Unlit and Additive use the unlit ones.
        bool isLit = batch.shading == Shading::Lit || batch.shading == Shading::Transparent;
        GpuProgram& program = (isLit ? lit : unlit).For(batch);
        // A run of batches with one program sets the frame uniforms once. Comparing addresses
        // works because For returns a reference to a stored program.
        if (&program != current) {
            SetFrameUniforms(program, view);
            current = &program;
        }
        if (batch.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        if (blended) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            if (batch.shading == Shading::Additive) {
                // Adds to what is there: a source of 0.4 at alpha 0.5 over 0.3 gives 0.5. It can
                // only brighten.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            } else {
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            }
        }
        SetSurfaceUniforms(program, batch);
        Draw(program, batch);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::State::DrawSky(const CameraView& camera, float aspect) {
    const Environment& environment = list->environment;
    // Leaves out the camera's position, so the sky turns with the view but doesn't shift as the
    // camera moves.
    Mat4 rotationOnly = glm::inverse(math::Trs(Vec3(0), camera.rotation, Vec3(1)));
    Mat4 inverse = glm::inverse(ProjectionMatrix(camera, aspect) * rotationOnly);
    // The sky leaves the depth buffer alone, so blended surfaces drawn after it are tested against
    // the opaque world only.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky.Use();
    sky.Set("u_InverseViewProjection", inverse);
    sky.Set("u_SkyTop", Rgb(environment.skyTop));
    sky.Set("u_SkyHorizon", Rgb(environment.skyHorizon));
    sky.Set("u_SkyBottom", Rgb(environment.skyBottom));
    sky.Set("u_SunDirection", -math::Normalized(environment.sunDirection));
    sky.Set("u_SunColor", Rgb(environment.sunColor, environment.sunIntensity));
    // Three vertices with no mesh bound: the vertex shader has to make the positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls += 1;
    stats.triangles += 1;
    glDepthMask(GL_TRUE);
}

// Walks the elements in list order, later ones over earlier ones, and switches state between flat
// quads and meshes as it goes.
void Renderer::State::DrawInterface(IVec2 target) {
    const std::vector<UiElement>& elements = list->ui;
    if (elements.empty()) return;
    ui.Upload(*list);
    glViewport(0, 0, target.x, target.y);
    glEnable(GL_BLEND);
    // Unlike the world's blending, alpha accumulates here: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PassView page;
    // One unit is one pixel, with the origin at the bottom left and y up. The deep range leaves
    // room for meshes that extend towards or away from the viewer.
    page.viewProjection =
        glm::orthoLH_NO(0.0f, static_cast<float>(target.x), 0.0f, static_cast<float>(target.y), -10000.0f, 10000.0f);
    page.cameraPosition = Vec3(target.x * 0.5f, target.y * 0.5f, -10000.0f);
    page.viewportSize = Vec2(target);
    page.fog = false;
    size_t i = 0;
    while (i < elements.size()) {
        const UiElement& element = elements[i];
        if (element.clip.Empty()) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(element.clip.x, element.clip.y, element.clip.width, element.clip.height);
        }
        if (element.kind == UiElement::Kind::Quad) {
            // A run of quads, consecutive in the list and under one clip, goes in one call.
            size_t end = i + 1;
            // Indices must follow on because the call takes a first index and a count. Quads 4, 5,
            // 6 and then 9 make a run of three, and 9 starts the next.
            while (end < elements.size() && elements[end].kind == UiElement::Kind::Quad &&
                   elements[end].clip == element.clip && elements[end].index == elements[end - 1].index + 1) {
                ++end;
            }
            // Disabling the depth test also stops depth writes, so quads are layered by order
            // alone.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            uint32_t count = static_cast<uint32_t>(end - i);
            stats.drawCalls += ui.DrawQuads(*list, element.index, count, target, white.get());
            stats.triangles += uint64_t{count} * 2;
            i = end;
            continue;
        }
        // For a mesh the index refers to batches.ui. One out of range or without a mesh is passed
        // over, and the walk goes on.
        if (element.index < batches.ui.size() && batches.ui[element.index].mesh) {
            const Batch& batch = batches.ui[element.index];
            glEnable(GL_DEPTH_TEST);
            // Needed by the clear below as well as by the mesh, since glClear skips depth while
            // writes are off.
            glDepthMask(GL_TRUE);
            // A run of meshes (the parts of one model, a whole diorama) shares
            // one depth buffer; 2D drawn between runs stays over what came before.
            if (i == 0 || elements[i - 1].kind != UiElement::Kind::Mesh) glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_BLEND);
            bool isLit = batch.shading == Shading::Lit || batch.shading == Shading::Transparent;
            GpuProgram& program = (isLit ? lit : unlit).For(batch);
            SetFrameUniforms(program, page);
            if (batch.doubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
            SetSurfaceUniforms(program, batch);
            Draw(program, batch);
            // Meshes are drawn opaque; the quads that follow rely on blending being on again.
            glEnable(GL_BLEND);
        }
        ++i;
    }
    // A scissor left on would cut the next frame's clears and passes down to the last element's
    // clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
