#pragma once

#include <filesystem>
#include <string>

#include "engine/render/gl/TexturePatterns.h"

namespace engine::gl {

// Writes a picture (rows from the top) as a PNG file; the message says why it could not.
bool writePng(const std::filesystem::path& path, const Pixels& pixels, std::string* error);
// Reads a PNG file into RGBA pixels (rows from the top); empty when it cannot.
Pixels readPng(const std::filesystem::path& path);

}  // namespace engine::gl
