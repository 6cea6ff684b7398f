/*
 * Supplies the GLSL text for meshes, sky and particles. Mesh sources are assembled on request: a
 * header of #define lines made from the feature bits goes in front of a fixed body, and both
 * stages share that header so their inputs and outputs match. The mesh vertex stage computes
 * light, highlight and fog, which the fragment stage combines with texture samples. The sky and
 * particle sources are complete constants with their own version line.
 */
#include "engine/render/gl/SceneShaders.h"

namespace engine::gl::shaders {

namespace {

// The version line has to come first, because GLSL accepts only comments and white space before
// it. Features 17 (kTextured and kInstanced), for example, give the version line, then TEXTURED,
// INSTANCED and UV.
std::string header(unsigned features) {
    std::string s = "#version 330 core\n";
    if (features & kTextured) s += "#define TEXTURED\n";
    if (features & kDetail) s += "#define DETAIL\n";
    if (features & kEmissive) s += "#define EMISSIVE\n";
    if (features & kTwoSided) s += "#define TWO_SIDED\n";
    if (features & kInstanced) s += "#define INSTANCED\n";
    // The main and emission textures share one coordinate set, so either bit turns it on. Detail
    // has its own tiling and passes vDetailUv instead.
    if (features & (kTextured | kEmissive)) s += "#define UV\n";
    return s;
}

// A copy is scaled, turned about y, then moved, in that order; its normal is divided by the scale
// so that it stays perpendicular to a stretched surface. Gloss sets both the highlight's sharpness
// and its strength: 0.3 gives exponent 2^4 = 16 and strength 0.15. The step on diffuse removes the
// highlight where the surface faces away from the sun. vFog is the share of the surface's own
// colour that remains: density 0.01 at distance 100 leaves exp(-1), about 0.37.
const char* const kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in vec4 iPlace;  // position, turn about y
layout(location = 5) in vec4 iScale;  // scale, shade
#endif
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uMainST;
uniform vec4 uDetailST;
uniform float uUnlit;
uniform float uGloss;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec4 vBase;
out vec3 vLight;
out vec3 vShine;
out float vFog;
#ifdef TWO_SIDED
out vec3 vBackLight;
out vec3 vBackShine;
#endif
#ifdef UV
out vec2 vUv;
#endif
#ifdef DETAIL
out vec2 vDetailUv;
#endif
void light(vec3 n, vec3 toEye, out vec3 lit, out vec3 shine) {
    vec3 toLight = -uSunDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    // Sky light from above, a little bounce from below.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    vec3 halfway = normalize(toLight + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), exp2(10.0 * uGloss + 1.0)) * uGloss * 0.5;
    lit = mix(ambient + uSunColor * diffuse, vec3(1.0), uUnlit);
    shine = uSunColor * highlight * (1.0 - uUnlit) * step(0.0001, diffuse);
}
void main() {
    vec3 p = aPosition;
    vec3 n = aNormal;
    vBase = uColor * aColor;
#ifdef INSTANCED
    float c = cos(iPlace.w);
    float s = sin(iPlace.w);
    p *= iScale.xyz;
    p = vec3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z) + iPlace.xyz;
    n /= iScale.xyz;
    n = vec3(c * n.x + s * n.z, n.y, -s * n.x + c * n.z);
    vBase.rgb *= iScale.w;
#endif
    vec4 world = uModel * vec4(p, 1.0);
    vec3 normal = normalize(uNormalMatrix * n);
    vec3 toCamera = uCameraPosition - world.xyz;
    float distance = length(toCamera);
    vec3 toEye = toCamera / max(distance, 0.0001);
    light(normal, toEye, vLight, vShine);
#ifdef TWO_SIDED
    light(-normal, toEye, vBackLight, vBackShine);
#endif
    vFog = exp(-pow(uFog.a * distance, 2.0));
#ifdef UV
    vUv = aUv * uMainST.xy + uMainST.zw;
#endif
#ifdef DETAIL
    vDetailUv = aUv * uDetailST.xy + uDetailST.zw;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Detail is doubled so that a sample of 0.5 changes nothing. Glow and emission are added after the
// lighting, so they show in the dark, but before the fog mix, so distance still hides them. Alpha
// comes from the base colour alone and is not fogged.
const char* const kMeshFragmentBody = R"(
in vec4 vBase;
in vec3 vLight;
in vec3 vShine;
in float vFog;
#ifdef TWO_SIDED
in vec3 vBackLight;
in vec3 vBackShine;
#endif
#ifdef UV
in vec2 vUv;
#endif
#ifdef DETAIL
in vec2 vDetailUv;
#endif
uniform sampler2D uMain;
uniform sampler2D uDetail;
uniform sampler2D uEmission;
uniform vec3 uGlow;  // a plain emission: its colour times its strength
uniform float uEmissionStrength;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 base = vBase;
#ifdef TEXTURED
    base *= texture(uMain, vUv);
#endif
#ifdef DETAIL
    base.rgb *= texture(uDetail, vDetailUv).rgb * 2.0;
#endif
#ifdef TWO_SIDED
    vec3 lit = gl_FrontFacing ? vLight : vBackLight;
    vec3 shine = gl_FrontFacing ? vShine : vBackShine;
#else
    vec3 lit = vLight;
    vec3 shine = vShine;
#endif
    vec3 color = base.rgb * lit + shine + uGlow;
#ifdef EMISSIVE
    color += texture(uEmission, vUv).rgb * uEmissionStrength;
#endif
    fragColor = vec4(mix(uFog.rgb, color, vFog), base.a);
}
)";

}  // namespace

// Pass the same bits to meshFragment: vUv, vDetailUv and the back-side light exist only under
// their switches, and a fragment input that is read but not written by the vertex stage fails to
// link.
std::string meshVertex(unsigned features) {
    return header(features) + kMeshVertexBody;
}

std::string meshFragment(unsigned features) {
    return header(features) + kMeshFragmentBody;
}

// Vertex numbers 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole
// viewport. No vertex buffer is read; three vertices must be drawn.
const char* const skyFaceVertex = R"(#version 330 core
uniform mat3 uFace;  // the face's right, up and outward directions as columns
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vDirection = uFace * vec3(p, 1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Layers go on in order: gradient, sun, clouds, stars, then the horizon band, so haze and fog
// cover what lies low. Cloud cover lowers the noise threshold: at 0.5 the edge is 0.49, and clouds
// grow from nothing to full between noise 0.49 and 0.61. Adding 0.1 or 0.3 to h keeps the
// projection finite at the horizon, where clouds and stars also fade out.
const char* const skyFaceFragment = R"(#version 330 core
in vec3 vDirection;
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
    vec3 dir = normalize(vDirection);
    float h = dir.y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.45));
    vec3 ground = mix(uHorizon, uGround, smoothstep(0.0, 0.06, -h));
    vec3 color = h >= 0.0 ? sky : ground;
    vec3 toSun = -uSunDirection;
    float s = max(dot(dir, toSun), 0.0);
    // The sun's disc is drawn larger and softer than a pixel-sharp one would be: the cube's
    // faces are small.
    if (h > -0.02) color += uSunColor * (pow(s, 600.0) * 3.0 + pow(s, 10.0) * 0.18);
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
        vec2 cell = floor(dir.xz / (h + 0.3) * 120.0);
        float star = step(0.993, hash(cell));
        color += vec3(star * uStars * smoothstep(0.0, 0.3, h));
    }
    float band = 1.0 - smoothstep(0.0, 0.18 + uHaze * 0.3, abs(h));
    color = mix(color, mix(uHorizon, uFog.rgb, step(0.0, uFog.a)), band * uHaze);
    if (uFog.a > 0.0) color = mix(color, uFog.rgb, band * 0.7);
    fragColor = vec4(color, 1.0);
}
)";

// z equals w, which puts the sky at depth 1.0, the far plane. Against a depth buffer cleared to
// 1.0 it passes a less-or-equal test but not a plain less.
const char* const skyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    // Points of the far plane are affine in the screen's x and y, so the direction to them
    // can be interpolated across the triangle.
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The direction is left unnormalised, since a cube lookup ignores its length.
const char* const skyFragment = R"(#version 330 core
in vec3 vDirection;
uniform samplerCube uSky;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uSky, vDirection).rgb, 1.0);
}
)";

// Corners run from -1 to 1. A streak longer than half the size stretches the sprite from its
// centre back along the streak, with its width turned towards the camera; a shorter one gives a
// plain camera-facing square. At size 0.2, a streak of 0.5 is stretched and one of 0.05 is not.
const char* const particleVertex = R"(#version 330 core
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

// The particle's colour scales the sprite's alpha as well as its colour; neither light nor fog is
// applied.
const char* const particleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSprite;
out vec4 fragColor;
void main() {
    fragColor = texture(uSprite, vUv) * vColor;
}
)";

}  // namespace engine::gl::shaders
