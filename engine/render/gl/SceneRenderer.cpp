/*
 * Draws the 3D part of a frame with OpenGL. init() must succeed first; then render() walks the
 * object tree, steps the particles, sets up camera and light, updates the sky's cube map, culls
 * and sorts, and draws opaque meshes, sky, blended meshes and particles in that order. The lists
 * of found objects, items and looks are rebuilt on each call, and items hold pointers into the
 * looks, so neither outlives the frame. Shader variants are kept between frames. The draw methods
 * share the camera and light members that render() fills in, and each puts back the depth and
 * culling state it changes.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/ui/Widgets.h"

namespace engine::gl {

namespace {

// Scaling the rotation's columns equals rotation times scale, so a point is scaled, then rotated,
// then moved, without two full matrix products.
glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.localRotation());
    const glm::vec3 s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition(), 1.0f);
    return m;
}

// Leaves `unit` as the active texture unit, so later code that binds a texture must choose its own
// unit.
void setTexture(int unit, GLuint id) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id);
}

// A plain texture is one colour, so lookOf() folds it into the material's values and saves a
// texture read and a shader variant.
bool isPlain(const Texture& t) {
    return t.pattern == "plain";
}

// Used to grow bounding spheres: with scales 1, 2 and 3 a radius of 1 becomes 3, which still holds
// the whole stretched mesh.
float largestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Property names as strings made once: the longer ones would otherwise be allocated anew
// for every material of every frame.
const std::string kDetailMap = "_DetailAlbedoMap";
const std::string kDetailTiling = "_DetailTiling";
const std::string kEmissionMap = "_EmissionMap";
const std::string kEmission = "_Emission";
const std::string kGlossiness = "_Glossiness";
const std::string kCull = "_Cull";

}  // namespace

bool SceneRenderer::init(std::string* error) {
    // The variant of the most common material (plain, opaque, one-sided) proves the shader
    // builds; the others are built when first needed.
    SceneStats stats;
    if (!program(0, stats)) {
        if (error) *error = "the mesh shader did not build";
        return false;
    }
    if (!skyProgram_.build(shaders::skyVertex, shaders::skyFragment, error)) return false;
    if (!particleProgram_.build(shaders::particleVertex, shaders::particleFragment, error))
        return false;
    if (!skyCube_.init(error)) return false;
    // Sampler uniforms belong to the program and keep their values, so setting the texture units
    // once is enough.
    glUseProgram(skyProgram_.id());
    glUniform1i(skyProgram_.uniform("uSky"), 0);
    glUseProgram(particleProgram_.id());
    glUniform1i(particleProgram_.uniform("uSprite"), 0);
    glUseProgram(0);
    // The sky is drawn without vertex attributes, but a core profile still needs some vertex array
    // bound for a draw.
    glGenVertexArrays(1, &emptyVao_);

    // The particle quad (a strip of four corners) and its per-sprite attributes.
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(quadVao_);
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const GLsizei stride = sizeof(ParticleSprite);
    // The three vec4 attributes start at bytes 0, 16 and 32 of ParticleSprite: position with size,
    // colour, streak with pad. Reordering its fields breaks this. The divisor moves them on once
    // per sprite, while the corners move on per vertex.
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(
            a, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>((a - 1) * 16)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    softDot_ = std::make_shared<Texture>();
    softDot_->name = "particle";
    softDot_->pattern = "soft";
    softDot_->width = softDot_->height = 64;
    return true;
}

// Gives the shader variant for a set of feature bits, building it on first use. After a failed
// build the slot stays empty, so the caller gets null and the next request tries again. Uniform
// locations are looked up once here to spare drawItems() the search by name.
SceneRenderer::MeshProgram* SceneRenderer::program(unsigned features, SceneStats& stats) {
    std::unique_ptr<MeshProgram>& slot = programs_[features];
    if (slot) return slot.get();
    auto p = std::make_unique<MeshProgram>();
    std::string why;
    if (!p->program.build(shaders::meshVertex(features), shaders::meshFragment(features), &why))
        return nullptr;
    const Program& g = p->program;
    p->model = g.uniform("uModel");
    p->normal = g.uniform("uNormalMatrix");
    p->viewProjection = g.uniform("uViewProjection");
    p->color = g.uniform("uColor");
    p->mainST = g.uniform("uMainST");
    p->detailST = g.uniform("uDetailST");
    p->glow = g.uniform("uGlow");
    p->emission = g.uniform("uEmissionStrength");
    p->unlit = g.uniform("uUnlit");
    p->gloss = g.uniform("uGloss");
    p->sunDirection = g.uniform("uSunDirection");
    p->sunColor = g.uniform("uSunColor");
    p->ambient = g.uniform("uAmbient");
    p->cameraPosition = g.uniform("uCameraPosition");
    p->fog = g.uniform("uFog");
    // The units set here must match the ones drawItems() binds: 0 main, 1 detail, 2 emission. The
    // program is left in use.
    glUseProgram(g.id());
    glUniform1i(g.uniform("uMain"), 0);
    glUniform1i(g.uniform("uDetail"), 1);
    glUniform1i(g.uniform("uEmission"), 2);
    slot = std::move(p);
    ++stats.programs;
    return slot.get();
}

// Reads a material once per frame and shares the result among the items that use it. render()
// clears the cache, so changes to a material show in the next frame. Items keep the returned
// pointer, so the container must not move its elements as it grows. `m` must not be null.
const SceneRenderer::Look* SceneRenderer::lookOf(const Material* m) {
    auto [it, fresh] = looks_.try_emplace(m);
    Look& look = it->second;
    if (!fresh) return &look;
    look.color = m->color;
    look.mainST = glm::vec4(m->mainTextureScale, m->mainTextureOffset);
    look.blend = m->blend;
    look.unlit = m->unlit;
    look.gloss = std::clamp(m->getFloat(kGlossiness, 0.3f), 0.0f, 1.0f);
    // The default of 2 means one-sided; a value of 0 passes the test and draws both sides.
    look.twoSided = m->getFloat(kCull, 2.0f) < 0.5f;
    if (const TextureRef main = m->mainTexture()) {
        if (isPlain(*main)) {
            // The texture's colour goes into the base colour, and the look needs no kTextured bit.
            look.color *= main->color;
        } else {
            look.main = main;
            look.features |= shaders::kTextured;
        }
    }
    if (TextureRef detail = m->getTexture(kDetailMap)) {
        look.detail = std::move(detail);
        const float tiling = m->getFloat(kDetailTiling, 1.0f);
        look.detailST = glm::vec4(tiling, tiling, m->getTextureOffset(kDetailMap));
        look.features |= shaders::kDetail;
    }
    if (TextureRef emission = m->getTexture(kEmissionMap)) {
        const float strength = m->getFloat(kEmission, 0.0f);
        // Without strength the map would add nothing, so no emissive variant is chosen. A plain
        // map becomes a constant glow: colour 0.5 at strength 2 adds 1.
        if (strength > 0.0f) {
            if (isPlain(*emission)) {
                look.glow = glm::vec3(emission->color) * strength;
            } else {
                look.emissionMap = std::move(emission);
                look.emission = strength;
                look.features |= shaders::kEmissive;
            }
        }
    }
    if (look.twoSided) look.features |= shaders::kTwoSided;
    return &look;
}

// Goes depth first and passes each object's world matrix down, so a parent's matrix is ready
// before its children need it. An inactive object ends the walk for its whole subtree.
void SceneRenderer::collect(GameObject& go, const glm::mat4& parent) {
    if (!go.activeInHierarchy()) return;
    const glm::mat4 world = parent * localMatrix(go.transform());
    for (const auto& c : go.components()) {
        Behaviour* b = c.get();
        // The type must match exactly, which is what makes the static casts below valid; a class
        // derived from one of these would not be picked up.
        const TypeInfo* type = &b->type();
        if (type == &TypeInfo::of<MeshRenderer>()) {
            if (b->enabled()) found_.push_back({static_cast<MeshRenderer*>(b), nullptr, world});
        } else if (type == &TypeInfo::of<MeshInstances>()) {
            if (b->enabled()) found_.push_back({nullptr, static_cast<MeshInstances*>(b), world});
        } else if (type == &TypeInfo::of<ParticleSystem>()) {
            if (b->enabled()) effects_.push_back({static_cast<ParticleSystem*>(b), world, 0.0f});
        } else if (type == &TypeInfo::of<Camera>()) {
            auto* cam = static_cast<Camera*>(b);
            // The enabled camera with the greatest depth wins; on a tie the one found first stays.
            if (cam->enabled() && (!camera_ || cam->depth > camera_->depth)) {
                camera_ = cam;
                cameraWorld_ = world;
            }
        } else if (type == &TypeInfo::of<Light>()) {
            auto* light = static_cast<Light*>(b);
            // The first enabled directional light in tree order is the sun; later ones are
            // ignored.
            if (!sun_ && light->enabled() && light->lightType == LightType::Directional) {
                sun_ = light;
                sunWorld_ = world;
            }
        } else if (type == &TypeInfo::of<Canvas>()) {
            // Leaves the children out too. Components listed before the canvas on this object have
            // already been collected.
            return;  // an interface: drawn by the interface renderer
        }
    }
    for (const auto& child : go.children()) collect(*child, world);
}

void SceneRenderer::render(Engine& engine, glm::ivec2 size, float dt, MeshCache& meshes,
                           TextureCache& textures, InstanceCache& instances, SceneStats& stats) {
    // The program count runs over the renderer's whole life, since variants are built once, so it
    // is carried across the reset.
    const int programs = stats.programs;
    stats = SceneStats{};
    stats.programs = programs;
    stats.skyRedraws = skyCube_.redraws();
    // A new frame number makes each program take the camera and light uniforms again on its first
    // use in drawItems().
    ++frame_;
    found_.clear();
    effects_.clear();
    opaque_.clear();
    blended_.clear();
    // Must be cleared together with the item lists, whose entries point into it.
    looks_.clear();
    camera_ = nullptr;
    sun_ = nullptr;
    engine.forEachRoot([&](GameObject& root) { collect(root, glm::mat4(1.0f)); });
    time_ = static_cast<float>(engine.clock().unscaledTime());
    // Effects run on game time whether or not they are in view.
    for (const Effect& e : effects_) particles_.step(*e.effect, e.world, dt);

    const RenderSettings* settings = engine.module<RenderSettings>();
    stats.renderers = static_cast<int>(found_.size());
    // With no camera, or an empty target, the picture is just black. The size test also guards the
    // aspect ratio against division by zero.
    if (!camera_ || size.x <= 0 || size.y <= 0) {
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    stats.camera = true;

    // The camera.
    cameraPosition_ = glm::vec3(cameraWorld_[3]);
    // The camera looks along its +z axis. Normalizing removes scale inherited from its parents.
    const glm::vec3 forward = glm::normalize(glm::vec3(cameraWorld_ * glm::vec4(0, 0, 1, 0)));
    const glm::vec3 up = glm::normalize(glm::vec3(cameraWorld_ * glm::vec4(0, 1, 0, 0)));
    const glm::mat4 view = glm::lookAtLH(cameraPosition_, cameraPosition_ + forward, up);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float nearClip = std::max(camera_->nearClipPlane, 0.01f);
    // Keeps the planes apart, or the projection would divide by zero: near 0 and far 0 become 0.01
    // and 0.02.
    const float farClip = std::max(camera_->farClipPlane, nearClip * 2.0f);
    const glm::mat4 projection = glm::perspectiveLH_NO(
        glm::radians(std::clamp(camera_->fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
    viewProjection_ = projection * view;

    // Light and air.
    if (sun_) {
        sunDirection_ = glm::normalize(glm::vec3(sunWorld_ * glm::vec4(0, 0, 1, 0)));
        sunColor_ = glm::vec3(sun_->color) * sun_->intensity;
    } else {
        // With no sun the colour is black, but the direction is still a unit vector, so the
        // shaders get no zero vector.
        sunDirection_ = {0, -1, 0};
        sunColor_ = glm::vec3(0.0f);
    }
    ambient_ = settings ? glm::vec3(settings->ambientLight) : glm::vec3(0.45f, 0.45f, 0.5f);
    // Without fog the density in w is zero.
    fog_ = settings && settings->fog
               ? glm::vec4(glm::vec3(settings->fogColor), settings->fogDensity)
               : glm::vec4(0.0f);

    // The sky's cube map first, while no target of the frame is bound.
    const SkyLook sky =
        skyLookOf(settings ? settings->skybox.get() : nullptr, camera_->backgroundColor);
    // The caller may have its own framebuffer bound. It is remembered here and bound again with
    // its viewport after the sky update, so that the scene goes where the caller wants it.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    skyCube_.update(sky, sunDirection_, sunColor_, fog_, time_, textures);
    stats.skyRedraws = skyCube_.redraws();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Every pixel is covered by the world or the sky: only depth needs clearing.
    glClear(GL_DEPTH_BUFFER_BIT);

    // Cull against the view, then sort.
    glm::vec4 planes[6];
    // A point is in view when each of its clip x, y and z lies between -w and w. Adding a row to
    // the last row, or subtracting it, gives the planes for left, right, bottom, top, near and
    // far, facing inwards. The near plane fits the same form because the projection uses depths
    // from -1 to 1.
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = glm::row(viewProjection_, 3) + glm::row(viewProjection_, i);
        planes[i * 2 + 1] = glm::row(viewProjection_, 3) - glm::row(viewProjection_, i);
    }
    // Divides by the normal's length so that the plane test gives world distances, which can be
    // compared with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    // A sphere is rejected only when it is wholly behind one plane. Some just outside a corner of
    // the view still pass, which costs a draw but never loses a visible object.
    auto visible = [&](glm::vec3 centre, float radius) {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    };
    for (const Found& f : found_) {
        if (f.renderer) {
            const MaterialRef material = f.renderer->material();
            const GpuMesh* mesh = meshes.get(f.renderer->mesh);
            // A renderer with no mesh or material is passed over without counting as culled.
            if (!mesh || !material) continue;
            const glm::vec3 centre(f.world * glm::vec4(mesh->bounds.center, 1.0f));
            const float radius = mesh->bounds.radius * largestScale(f.world);
            if (!visible(centre, radius)) {
                ++stats.culled;
                continue;
            }
            const Look* look = lookOf(material.get());
            // Measured to the near side of the sphere, so a centre 10 away with radius 3 counts as
            // 7, and 0 when the camera is inside.
            const float distance = std::max(glm::length(centre - cameraPosition_) - radius, 0.0f);
            Item item{mesh, look, f.world, distance, nullptr, 1};
            (look->blend == BlendMode::Opaque ? opaque_ : blended_).push_back(item);
            continue;
        }
        const MeshInstances& batch = *f.batch;
        const GpuInstances* list = instances.get(batch.instances);
        if (!list || !batch.material || !batch.mesh) continue;
        const float scale = largestScale(f.world);
        const GpuMesh* nearMesh = meshes.get(batch.mesh);
        if (!nearMesh) continue;
        const glm::vec3 centre(f.world * glm::vec4(list->center, 1.0f));
        const float reach = nearMesh->bounds.radius + glm::length(nearMesh->bounds.center);
        // The list's sphere is widened by how far a mesh can reach from its instance's origin, at
        // the largest instance scale. List radius 10, reach 2 and scale 1.5 give 13, and a world
        // scale of 2 makes that 26.
        const float radius = (list->radius + reach * list->largestScale) * scale;
        const float distance = std::max(glm::length(centre - cameraPosition_) - radius, 0.0f);
        // The batch decides from the distance how many instances to draw; zero counts as culled.
        const int count = batch.countAt(distance);
        if (count == 0 || !visible(centre, radius)) {
            ++stats.culled;
            continue;
        }
        // The far mesh replaces the near one only beyond farDistance and only if it can be had;
        // otherwise the near one is drawn.
        const GpuMesh* mesh = nearMesh;
        if (batch.farMesh && batch.farDistance > 0.0f && distance > batch.farDistance)
            if (const GpuMesh* far = meshes.get(batch.farMesh)) mesh = far;
        const Look* look = lookOf(batch.material.get());
        // Limited to what the instance buffer holds, so that the draw cannot read past its end.
        Item item{mesh, look, f.world, distance, list, std::min(count, list->count)};
        (look->blend == BlendMode::Opaque ? opaque_ : blended_).push_back(item);
    }
    // Near to far: what is in front is drawn first and hides the rest from the pixel shader.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Far to near, since each blended surface mixes with what is already drawn behind it. The
    // order is per item, not per triangle.
    std::sort(blended_.begin(), blended_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);  // clockwise front faces, as the mesh builder makes them
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    drawItems(opaque_, textures, stats);
    // Comes after the opaque meshes, so that they are already in the depth buffer, and before the
    // blended ones, which need the sky's colour beneath them.
    drawSky(textures, sky, stats);
    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        // Blended surfaces are still tested against depth but do not write it, so they cannot hide
        // what is drawn after them.
        glDepthMask(GL_FALSE);
        drawItems(blended_, textures, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawParticles(view, cameraPosition_, textures, stats);
    // Runs last, when no draw of this frame needs the particle fields any more.
    particles_.sweep();
}

// Draws the items in the given order and skips state that has not changed: program, look and
// vertex array are compared with those of the previous item. Depth and blending must be set by the
// caller; culling is handled here per look.
void SceneRenderer::drawItems(const std::vector<Item>& items, TextureCache& textures,
                              SceneStats& stats) {
    const Look* current = nullptr;
    MeshProgram* active = nullptr;
    const GpuMesh* bound = nullptr;
    bool instancedVao = false;
    bool culling = true;
    glEnable(GL_CULL_FACE);
    for (const Item& item : items) {
        // Instancing belongs to the item and not the look, so one material can need two variants.
        const unsigned features = item.look->features | (item.instances ? shaders::kInstanced : 0u);
        MeshProgram* p = program(features, stats);
        if (!p) continue;
        if (p != active) {
            active = p;
            // Uniforms are stored per program, so after a switch the look must be sent again even
            // if it is the same one.
            current = nullptr;
            glUseProgram(p->program.id());
            // The camera and light values hold for the whole frame, so each program gets them
            // once, even if it is used in both the opaque and the blended pass.
            if (p->frame != frame_) {
                p->frame = frame_;
                glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
                glUniform3fv(p->sunDirection, 1, glm::value_ptr(sunDirection_));
                glUniform3fv(p->sunColor, 1, glm::value_ptr(sunColor_));
                glUniform3fv(p->ambient, 1, glm::value_ptr(ambient_));
                glUniform3fv(p->cameraPosition, 1, glm::value_ptr(cameraPosition_));
                glUniform4fv(p->fog, 1, glm::value_ptr(fog_));
            }
        }
        if (item.look != current) {
            current = item.look;
            const Look& m = *current;
            glUniform4fv(p->color, 1, glm::value_ptr(m.color));
            glUniform3fv(p->glow, 1, glm::value_ptr(m.glow));
            glUniform1f(p->unlit, m.unlit ? 1.0f : 0.0f);
            glUniform1f(p->gloss, m.gloss);
            if (m.features & shaders::kTextured) {
                glUniform4fv(p->mainST, 1, glm::value_ptr(m.mainST));
                setTexture(0, textures.get(m.main));
            }
            if (m.features & shaders::kDetail) {
                glUniform4fv(p->detailST, 1, glm::value_ptr(m.detailST));
                setTexture(1, textures.get(m.detail));
            }
            if (m.features & shaders::kEmissive) {
                // The emission map shares the main texture's scale and offset, which have not been
                // sent yet if there is no main texture.
                if (!(m.features & shaders::kTextured))
                    glUniform4fv(p->mainST, 1, glm::value_ptr(m.mainST));
                glUniform1f(p->emission, m.emission);
                setTexture(2, textures.get(m.emissionMap));
            }
            // The two flags are equal exactly when the GL state is wrong: a two-sided look with
            // culling on, or a one-sided one with culling off.
            if (m.twoSided == culling) {
                culling = !m.twoSided;
                if (culling)
                    glEnable(GL_CULL_FACE);
                else
                    glDisable(GL_CULL_FACE);
            }
            // Has no effect in the opaque pass, where blending is disabled.
            if (m.blend == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // Attribute bindings live in the vertex array, so the instance buffer is taken off while
        // the old array is still bound. Only consecutive plain draws of the same mesh skip the
        // rebinding.
        if (item.mesh != bound || item.instances || instancedVao) {
            if (instancedVao) bindInstanceAttributes(0);
            bound = item.mesh;
            glBindVertexArray(bound->vao);
            instancedVao = false;
        }
        // The inverse transpose keeps normals at right angles to the surface when the scale is
        // uneven.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(p->model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(p->normal, 1, GL_FALSE, glm::value_ptr(normal));
        if (item.instances) {
            bindInstanceAttributes(item.instances->vbo);
            instancedVao = true;
            glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    item.count);
            stats.instances += item.count;
            // Widened before multiplying, as a big mesh times many instances can grow large.
            stats.triangles += static_cast<long>(item.mesh->indexCount / 3) * item.count;
        } else {
            glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            stats.triangles += item.mesh->indexCount / 3;
        }
        ++stats.drawCalls;
    }
    // The last item may have been instanced; its mesh's array must not keep the instance
    // attributes for later frames.
    if (instancedVao) bindInstanceAttributes(0);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

// Fills the background with a single triangle and no vertex buffer. It relies on the depth test
// that render() has enabled and writes no depth itself, so the blended items after it are tested
// against the meshes alone.
void SceneRenderer::drawSky(TextureCache&, const SkyLook&, SceneStats& stats) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_.id());
    // Uses the frame's camera as set by render(), so the sky turns with the meshes.
    const glm::mat4 inverse = glm::inverse(viewProjection_);
    glUniformMatrix4fv(skyProgram_.uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(skyProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube_.texture());
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
}

// Draws each effect with one instanced call. Effects are sorted far to near by their emitter's
// position; the particles within an effect keep the order in which they were emitted.
void SceneRenderer::drawParticles(const glm::mat4& view, glm::vec3 cameraPosition,
                                  TextureCache& textures, SceneStats& stats) {
    if (effects_.empty()) return;
    for (Effect& e : effects_) e.distance = glm::length(glm::vec3(e.world[3]) - cameraPosition);
    std::sort(effects_.begin(), effects_.end(),
              [](const Effect& a, const Effect& b) { return a.distance > b.distance; });
    glUseProgram(particleProgram_.id());
    glUniformMatrix4fv(particleProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection_));
    // The view matrix turns world into camera space, so the rows of its rotation are the camera's
    // axes in the world. glm indexes by column first, which is why the first index varies.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    glUniform3fv(particleProgram_.uniform("uCameraRight"), 1, glm::value_ptr(right));
    glUniform3fv(particleProgram_.uniform("uCameraUp"), 1, glm::value_ptr(up));
    glUniform3fv(particleProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    setTexture(0, textures.get(softDot_));
    // Particles are hidden by nearer meshes but do not hide each other, and culling is off, so
    // both sides of a quad are drawn.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (const Effect& e : effects_) {
        // The one sprite list is refilled for each effect, so its contents must be uploaded before
        // the next turn of the loop.
        particles_.sprites(*e.effect, e.world, sprites_);
        if (sprites_.empty()) continue;
        const ParticleLook& look = particleLook(e.effect->look);
        glBlendFunc(GL_SRC_ALPHA, look.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        const std::size_t bytes = sprites_.size() * sizeof(ParticleSprite);
        // A fresh store for each effect, so that the driver need not wait for the last draw.
        instanceCapacity_ = std::max(bytes, instanceCapacity_);
        // The capacity only grows, so the store keeps one size once the largest effect has been
        // seen. A full effect takes 4000 times 48 bytes, which is 192000; smaller ones fill just
        // the front of it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites_.data());
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites_.size()));
        ++stats.drawCalls;
        stats.particles += static_cast<int>(sprites_.size());
    }
    glBindVertexArray(0);
    // Depth writes must be on again, because clearing the depth buffer in the next frame obeys
    // this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
