#pragma once

#include <string>

// The scene renderer's shader sources.
namespace engine::gl::shaders {

// What a mesh program is built for; the features a material or a draw needs, each a
// preprocessor switch of the one mesh shader, so a material pays only for what it has.
enum MeshFeature : unsigned {
    kTextured = 1u << 0,   // samples its main texture (a plain one is folded into the colour)
    kDetail = 1u << 1,     // multiplies a detail texture
    kEmissive = 1u << 2,   // adds an emission texture (a plain one is folded into a colour)
    kTwoSided = 1u << 3,   // lit from either side (materials drawn without culling)
    kInstanced = 1u << 4,  // per-copy placement from attributes 4 and 5
    kMeshFeatureCount = 5,
};

// The mesh program's sources for a set of features. Lighting (sun, ambient, highlight) and
// fog are worked out per vertex: the game's faceted shapes are flat-shaded, so the picture
// is the same, and each pixel only blends what its vertices computed.
std::string meshVertex(unsigned features);
std::string meshFragment(unsigned features);

// The sky drawn into the faces of a small cube map (`skyFaceVertex`, `skyFaceFragment`), and
// the sky drawn behind the world from that cube map (`skyVertex`, `skyFragment`).
extern const char* const skyFaceVertex;
extern const char* const skyFaceFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;

extern const char* const particleVertex;
extern const char* const particleFragment;

}  // namespace engine::gl::shaders
