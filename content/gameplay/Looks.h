#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Assets.h"
#include "engine/render/Components.h"

namespace content {

// Plain looks for the gameplay scene's objects until their detailed looks come: a material is a
// colour over a generated pattern (see engine/render/gl/TexturePatterns.h for the patterns).
engine::TextureRef makeTexture(const std::string& name, glm::vec4 color,
                               const std::string& pattern = "plain",
                               glm::vec4 secondColor = {0.8f, 0.8f, 0.8f, 1.0f});
engine::MaterialRef makeMaterial(const std::string& name, glm::vec4 color,
                                 const std::string& pattern = "plain",
                                 glm::vec4 secondColor = {0.8f, 0.8f, 0.8f, 1.0f});

// Gives an object a mesh renderer with one material.
engine::MeshRenderer& addRenderer(engine::GameObject& go, engine::MeshRef mesh,
                                  engine::MaterialRef material);

// A particle effect that waits, inactive, for the code that turns it on.
engine::ParticleSystem& addEffect(engine::Engine& e, engine::GameObject& parent,
                                  const std::string& name, const std::string& look, glm::vec4 color,
                                  bool active = false);

}  // namespace content
