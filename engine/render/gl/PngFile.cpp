/*
 * Saves and loads RGBA pictures as image files through the stb libraries, reporting failure by a
 * false result or an empty picture.
 */
#include "engine/render/gl/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <system_error>

namespace engine::gl {

bool writePng(const std::filesystem::path& path, const Pixels& pixels, std::string* error) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        if (error) *error = "there is no picture to write";
        return false;
    }
    std::error_code ec;
    // An error here is not reported by itself; the write below then fails and gives the message.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                        pixels.width * 4)) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

Pixels readPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for four channels makes stb expand grey or RGB files to RGBA.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return {};
    Pixels p(w, h);
    std::memcpy(p.rgba.data(), data, p.rgba.size());
    stbi_image_free(data);
    return p;
}

}  // namespace engine::gl
