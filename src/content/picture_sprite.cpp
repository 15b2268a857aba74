/*
 * Creates a sprite whose size is known at once from the file header, while its pixels wait for a
 * loader that runs on demand.
 */
#include "content/picture_sprite.hpp"

#include "content/level_file.hpp"
#include "engine/assets.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/log.hpp"

namespace tandem {

PictureSpriteLoad CreatePictureSprite(engine::Assets& assets, const std::string& asset,
                                      const std::string& path) {
    PngSize size = ReadPngSize(path);
    if (!size.error.empty()) return {nullptr, size.error};
    auto& sprite = assets.Create<engine::Sprite>(asset);
    // The path is captured by value because the loader can run long after this call has returned.
    sprite.SetLoader(size.width, size.height, [path](engine::Sprite& s) {
        ImageLoad image = LoadPng(path);
        if (!image.image) return engine::Log::Warning(image.error + "; the picture stays empty");
        s.SetPixels(image.image->width, image.image->height, std::move(image.image->pixels));
    });
    return {&sprite, ""};
}

}  // namespace tandem
