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

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
uniform vec4 uDetailST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vDetailUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainST.xy + uMainST.zw;
    vDetailUv = aUv * uDetailST.xy + uDetailST.zw;
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vDetailUv;
uniform sampler2D uMain;
uniform sampler2D uDetail;
uniform sampler2D uEmission;
uniform vec4 uColor;
uniform float uHasDetail;
uniform float uEmissionStrength;
uniform float uUnlit;
uniform float uGloss;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 base = texture(uMain, vUv) * uColor;
    if (uHasDetail > 0.5) base.rgb *= texture(uDetail, vDetailUv).rgb * 2.0;
    vec3 color = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uSunDirection;
        float diffuse = max(dot(n, toLight), 0.0);
        // Sky light from above, a little bounce from below.
        vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
        vec3 toEye = normalize(uCameraPosition - vWorld);
        vec3 halfway = normalize(toLight + toEye);
        float shine = pow(max(dot(n, halfway), 0.0), exp2(10.0 * uGloss + 1.0)) * uGloss * 0.5;
        color = base.rgb * (ambient + uSunColor * diffuse) + uSunColor * shine * step(0.0, diffuse);
    }
    color += texture(uEmission, vUv).rgb * uEmissionStrength;
    float distance = length(vWorld - uCameraPosition);
    float fog = exp(-pow(uFog.a * distance, 2.0));
    color = mix(uFog.rgb, color, fog);
    fragColor = vec4(color, base.a);
}
)";

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uCloudCover;
uniform float uHaze;
uniform float uStars;
uniform float uTime;
uniform vec4 uFog;
uniform sampler2D uClouds;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float h = dir.y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.45));
    vec3 ground = mix(uHorizon, uGround, smoothstep(0.0, 0.06, -h));
    vec3 color = h >= 0.0 ? sky : ground;
    vec3 toSun = -uSunDirection;
    float s = max(dot(dir, toSun), 0.0);
    if (h > -0.02) color += uSunColor * (pow(s, 900.0) * 3.0 + pow(s, 10.0) * 0.18);
    if (h > 0.0 && uCloudCover > 0.0) {
        vec2 uv = dir.xz / (h + 0.1) * 0.05 + vec2(uTime * 0.002, uTime * 0.0007);
        float n = texture(uClouds, uv).r * 0.65 + texture(uClouds, uv * 2.7).r * 0.35;
        float edge = mix(0.68, 0.3, uCloudCover);
        float c = smoothstep(edge, edge + 0.12, n) * smoothstep(0.0, 0.12, h);
        vec3 lit = mix(vec3(1.0), uHorizon, 0.25) * (0.75 + 0.35 * pow(s, 4.0));
        vec3 cloud = mix(lit, lit * 0.55, uCloudCover * uCloudCover);
        color = mix(color, cloud, c * 0.92);
    }
    if (uStars > 0.0 && h > 0.0) {
        vec2 cell = floor(dir.xz / (h + 0.3) * 300.0);
        float star = step(0.997, hash(cell));
        color += vec3(star * uStars * smoothstep(0.0, 0.3, h));
    }
    float band = 1.0 - smoothstep(0.0, 0.18 + uHaze * 0.3, abs(h));
    color = mix(color, mix(uHorizon, uFog.rgb, step(0.0, uFog.a)), band * uHaze);
    if (uFog.a > 0.0) color = mix(color, uFog.rgb, band * 0.7);
    fragColor = vec4(color, 1.0);
}
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iStreak;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 center = iPositionSize.xyz;
    float size = iPositionSize.w;
    vec3 world;
    float len = length(iStreak.xyz);
    if (len > size * 0.5) {
        vec3 toCamera = normalize(uCameraPosition - center);
        vec3 side = normalize(cross(iStreak.xyz, toCamera));
        world = center - iStreak.xyz * (aCorner.y * 0.5 + 0.5) + side * aCorner.x * size * 0.5;
    } else {
        world = center + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size * 0.5;
    }
    vUv = aCorner * 0.5 + 0.5;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSprite;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 c = texture(uSprite, vUv) * vColor;
    fragColor = c;
}
)";

glm::mat4 localMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.localRotation());
    const glm::vec3 s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition(), 1.0f);
    return m;
}

void setTexture(int unit, GLuint id) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id);
}

float cloudCoverFor(const std::string& pattern, float& haze, float& stars, float& darken) {
    haze = 0.0f;
    stars = 0.0f;
    darken = 1.0f;
    if (pattern == "clear") return 0.0f;
    if (pattern == "clouds") return 0.5f;
    if (pattern == "overcast") return 0.85f;
    if (pattern == "storm") {
        darken = 0.55f;
        return 0.97f;
    }
    if (pattern == "night") {
        stars = 1.0f;
        return 0.1f;
    }
    if (pattern == "dust" || pattern == "haze") {
        haze = 0.8f;
        return 0.05f;
    }
    if (pattern == "sunset") return 0.3f;
    return 0.25f;
}

}  // namespace

SkyLook skyLookOf(const Material* sky, glm::vec4 background) {
    SkyLook look;
    float darken = 1.0f;
    if (!sky) {
        look.zenith = glm::vec3(background);
        look.horizon = glm::mix(glm::vec3(background), glm::vec3(1.0f), 0.55f);
    } else if (const TextureRef t = sky->mainTexture()) {
        const glm::vec3 tint(sky->color);
        look.zenith = glm::vec3(t->color) * tint;
        look.horizon = glm::vec3(t->secondColor) * tint;
        look.cloudCover = cloudCoverFor(t->pattern, look.haze, look.stars, darken);
    } else {
        look.zenith = glm::vec3(sky->color);
        look.horizon = glm::mix(glm::vec3(sky->color), glm::vec3(1.0f), 0.5f);
    }
    look.zenith *= darken;
    look.horizon *= darken;
    look.ground = glm::mix(look.horizon, glm::vec3(0.36f, 0.34f, 0.3f), 0.65f);
    return look;
}

bool SceneRenderer::init(std::string* error) {
    if (!meshProgram_.build(kMeshVertex, kMeshFragment, error)) return false;
    if (!skyProgram_.build(kSkyVertex, kSkyFragment, error)) return false;
    if (!particleProgram_.build(kParticleVertex, kParticleFragment, error)) return false;
    const Program& mp = meshProgram_;
    mesh_ = {mp.uniform("uModel"),
             mp.uniform("uNormalMatrix"),
             mp.uniform("uColor"),
             mp.uniform("uMainST"),
             mp.uniform("uDetailST"),
             mp.uniform("uHasDetail"),
             mp.uniform("uEmissionStrength"),
             mp.uniform("uUnlit"),
             mp.uniform("uGloss")};
    glUseProgram(meshProgram_.id());
    glUniform1i(meshProgram_.uniform("uMain"), 0);
    glUniform1i(meshProgram_.uniform("uDetail"), 1);
    glUniform1i(meshProgram_.uniform("uEmission"), 2);
    glUseProgram(skyProgram_.id());
    glUniform1i(skyProgram_.uniform("uClouds"), 0);
    glUseProgram(particleProgram_.id());
    glUniform1i(particleProgram_.uniform("uSprite"), 0);
    glUseProgram(0);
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
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(
            a, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>((a - 1) * 16)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    cloudNoise_ = std::make_shared<Texture>();
    cloudNoise_->name = "sky clouds";
    cloudNoise_->pattern = "noise";
    cloudNoise_->color = glm::vec4(0, 0, 0, 1);
    cloudNoise_->secondColor = glm::vec4(1);
    cloudNoise_->width = cloudNoise_->height = 256;
    softDot_ = std::make_shared<Texture>();
    softDot_->name = "particle";
    softDot_->pattern = "soft";
    softDot_->width = softDot_->height = 64;
    return true;
}

void SceneRenderer::collect(GameObject& go, const glm::mat4& parent) {
    if (!go.activeInHierarchy()) return;
    const glm::mat4 world = parent * localMatrix(go.transform());
    for (const auto& c : go.components()) {
        Behaviour* b = c.get();
        const TypeInfo* type = &b->type();
        if (type == &TypeInfo::of<MeshRenderer>()) {
            if (b->enabled()) found_.push_back({static_cast<MeshRenderer*>(b), world});
        } else if (type == &TypeInfo::of<ParticleSystem>()) {
            if (b->enabled()) effects_.push_back({static_cast<ParticleSystem*>(b), world, 0.0f});
        } else if (type == &TypeInfo::of<Camera>()) {
            auto* cam = static_cast<Camera*>(b);
            if (cam->enabled() && (!camera_ || cam->depth > camera_->depth)) {
                camera_ = cam;
                cameraWorld_ = world;
            }
        } else if (type == &TypeInfo::of<Light>()) {
            auto* light = static_cast<Light*>(b);
            if (!sun_ && light->enabled() && light->lightType == LightType::Directional) {
                sun_ = light;
                sunWorld_ = world;
            }
        } else if (type == &TypeInfo::of<Canvas>()) {
            return;  // an interface: drawn by the interface renderer
        }
    }
    for (const auto& child : go.children()) collect(*child, world);
}

void SceneRenderer::render(Engine& engine, glm::ivec2 size, float dt, MeshCache& meshes,
                           TextureCache& textures, SceneStats& stats) {
    stats = SceneStats{};
    found_.clear();
    effects_.clear();
    opaque_.clear();
    blended_.clear();
    camera_ = nullptr;
    sun_ = nullptr;
    engine.forEachRoot([&](GameObject& root) { collect(root, glm::mat4(1.0f)); });
    time_ = static_cast<float>(engine.clock().unscaledTime());
    // Effects run on game time whether or not they are in view.
    for (const Effect& e : effects_) particles_.step(*e.effect, e.world, dt);

    const RenderSettings* settings = engine.module<RenderSettings>();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats.renderers = static_cast<int>(found_.size());
    if (!camera_ || size.x <= 0 || size.y <= 0) return;
    stats.camera = true;

    // The camera.
    cameraPosition_ = glm::vec3(cameraWorld_[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(cameraWorld_ * glm::vec4(0, 0, 1, 0)));
    const glm::vec3 up = glm::normalize(glm::vec3(cameraWorld_ * glm::vec4(0, 1, 0, 0)));
    const glm::mat4 view = glm::lookAtLH(cameraPosition_, cameraPosition_ + forward, up);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float nearClip = std::max(camera_->nearClipPlane, 0.01f);
    const float farClip = std::max(camera_->farClipPlane, nearClip * 2.0f);
    const glm::mat4 projection = glm::perspectiveLH_NO(
        glm::radians(std::clamp(camera_->fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
    viewProjection_ = projection * view;

    // Light and air.
    if (sun_) {
        sunDirection_ = glm::normalize(glm::vec3(sunWorld_ * glm::vec4(0, 0, 1, 0)));
        sunColor_ = glm::vec3(sun_->color) * sun_->intensity;
    } else {
        sunDirection_ = {0, -1, 0};
        sunColor_ = glm::vec3(0.0f);
    }
    ambient_ = settings ? glm::vec3(settings->ambientLight) : glm::vec3(0.45f, 0.45f, 0.5f);
    fog_ = settings && settings->fog
               ? glm::vec4(glm::vec3(settings->fogColor), settings->fogDensity)
               : glm::vec4(0.0f);

    // Cull against the view, then sort.
    glm::vec4 planes[6];
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = glm::row(viewProjection_, 3) + glm::row(viewProjection_, i);
        planes[i * 2 + 1] = glm::row(viewProjection_, 3) - glm::row(viewProjection_, i);
    }
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    for (const Found& f : found_) {
        const MaterialRef material = f.renderer->material();
        const GpuMesh* mesh = meshes.get(f.renderer->mesh);
        if (!mesh || !material) continue;
        const glm::vec3 centre(f.world * glm::vec4(mesh->bounds.center, 1.0f));
        const float scale =
            std::max({glm::length(glm::vec3(f.world[0])), glm::length(glm::vec3(f.world[1])),
                      glm::length(glm::vec3(f.world[2]))});
        const float radius = mesh->bounds.radius * scale;
        bool inside = true;
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                inside = false;
                break;
            }
        if (!inside) {
            ++stats.culled;
            continue;
        }
        Item item{mesh, material.get(), f.world, glm::length(centre - cameraPosition_)};
        (material->blend == BlendMode::Opaque ? opaque_ : blended_).push_back(item);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
    });
    std::sort(blended_.begin(), blended_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);  // clockwise front faces, as the mesh builder makes them
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    glUseProgram(meshProgram_.id());
    glUniformMatrix4fv(meshProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection_));
    glUniform3fv(meshProgram_.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection_));
    glUniform3fv(meshProgram_.uniform("uSunColor"), 1, glm::value_ptr(sunColor_));
    glUniform3fv(meshProgram_.uniform("uAmbient"), 1, glm::value_ptr(ambient_));
    glUniform3fv(meshProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition_));
    glUniform4fv(meshProgram_.uniform("uFog"), 1, glm::value_ptr(fog_));
    drawItems(opaque_, textures, stats);

    const SkyLook sky =
        skyLookOf(settings ? settings->skybox.get() : nullptr, camera_->backgroundColor);
    drawSky(sky, cameraPosition_, textures);

    if (!blended_.empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glUseProgram(meshProgram_.id());
        drawItems(blended_, textures, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawParticles(view, cameraPosition_, textures, stats);
    particles_.sweep();
}

// Property names as strings made once: the longer ones would otherwise be allocated anew
// for every material of every frame.
const std::string kDetailMap = "_DetailAlbedoMap";
const std::string kDetailTiling = "_DetailTiling";
const std::string kEmissionMap = "_EmissionMap";
const std::string kEmission = "_Emission";
const std::string kGlossiness = "_Glossiness";
const std::string kCull = "_Cull";

void SceneRenderer::drawItems(const std::vector<Item>& items, TextureCache& textures,
                              SceneStats& stats) {
    const Material* current = nullptr;
    const GpuMesh* bound = nullptr;
    for (const Item& item : items) {
        if (item.material != current) {
            current = item.material;
            const Material& m = *current;
            glUniform4fv(mesh_.color, 1, glm::value_ptr(m.color));
            const glm::vec4 mainST(m.mainTextureScale, m.mainTextureOffset);
            glUniform4fv(mesh_.mainST, 1, glm::value_ptr(mainST));
            setTexture(0, textures.get(m.mainTexture()));
            const TextureRef detail = m.getTexture(kDetailMap);
            setTexture(1, detail ? textures.get(detail) : textures.white());
            glUniform1f(mesh_.hasDetail, detail ? 1.0f : 0.0f);
            const float tiling = m.getFloat(kDetailTiling, 1.0f);
            const glm::vec4 detailST(tiling, tiling, m.getTextureOffset(kDetailMap));
            glUniform4fv(mesh_.detailST, 1, glm::value_ptr(detailST));
            const TextureRef emission = m.getTexture(kEmissionMap);
            const float strength = emission ? m.getFloat(kEmission, 0.0f) : 0.0f;
            setTexture(2, emission && strength > 0.0f ? textures.get(emission) : textures.white());
            glUniform1f(mesh_.emission, strength);
            glUniform1f(mesh_.unlit, m.unlit ? 1.0f : 0.0f);
            glUniform1f(mesh_.gloss, std::clamp(m.getFloat(kGlossiness, 0.3f), 0.0f, 1.0f));
            if (m.getFloat(kCull, 2.0f) < 0.5f)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            if (m.blend == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (item.mesh != bound) {
            bound = item.mesh;
            glBindVertexArray(bound->vao);
        }
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(mesh_.normal, 1, GL_FALSE, glm::value_ptr(normal));
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += item.mesh->indexCount / 3;
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::drawSky(const SkyLook& sky, glm::vec3 cameraPosition, TextureCache& textures) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram_.id());
    const glm::mat4 inverse = glm::inverse(viewProjection_);
    glUniformMatrix4fv(skyProgram_.uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(skyProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    glUniform3fv(skyProgram_.uniform("uZenith"), 1, glm::value_ptr(sky.zenith));
    glUniform3fv(skyProgram_.uniform("uHorizon"), 1, glm::value_ptr(sky.horizon));
    glUniform3fv(skyProgram_.uniform("uGround"), 1, glm::value_ptr(sky.ground));
    glUniform3fv(skyProgram_.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection_));
    glUniform3fv(skyProgram_.uniform("uSunColor"), 1, glm::value_ptr(sunColor_));
    glUniform1f(skyProgram_.uniform("uCloudCover"), sky.cloudCover);
    glUniform1f(skyProgram_.uniform("uHaze"), sky.haze);
    glUniform1f(skyProgram_.uniform("uStars"), sky.stars);
    glUniform1f(skyProgram_.uniform("uTime"), time_);
    glUniform4fv(skyProgram_.uniform("uFog"), 1, glm::value_ptr(fog_));
    setTexture(0, textures.get(cloudNoise_));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::drawParticles(const glm::mat4& view, glm::vec3 cameraPosition,
                                  TextureCache& textures, SceneStats& stats) {
    if (effects_.empty()) return;
    for (Effect& e : effects_) e.distance = glm::length(glm::vec3(e.world[3]) - cameraPosition);
    std::sort(effects_.begin(), effects_.end(),
              [](const Effect& a, const Effect& b) { return a.distance > b.distance; });
    glUseProgram(particleProgram_.id());
    glUniformMatrix4fv(particleProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection_));
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    glUniform3fv(particleProgram_.uniform("uCameraRight"), 1, glm::value_ptr(right));
    glUniform3fv(particleProgram_.uniform("uCameraUp"), 1, glm::value_ptr(up));
    glUniform3fv(particleProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    setTexture(0, textures.get(softDot_));
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (const Effect& e : effects_) {
        particles_.sprites(*e.effect, e.world, sprites_);
        if (sprites_.empty()) continue;
        const ParticleLook& look = particleLook(e.effect->look);
        glBlendFunc(GL_SRC_ALPHA, look.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        const std::size_t bytes = sprites_.size() * sizeof(ParticleSprite);
        // A fresh store for each effect, so that the driver need not wait for the last draw.
        instanceCapacity_ = std::max(bytes, instanceCapacity_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sprites_.data());
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites_.size()));
        ++stats.drawCalls;
        stats.particles += static_cast<int>(sprites_.size());
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
