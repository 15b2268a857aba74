// A picture file (world pictures, menu pictures, language icons): any bytes are refused at load
// with one line naming the file, or make a sprite of the header's size whose pixels, once asked
// for, are all there or none, with one warning naming the file.
#include <filesystem>
#include <fstream>

#include "content/picture_sprite.hpp"
#include "engine/assets.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = (fuzz::ScratchFolder() / "picture.png").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Engine engine;
    tandem::PictureSpriteLoad load =
        tandem::CreatePictureSprite(engine.assets(), "sprite_picture", path);
    if (!load.sprite) return fuzz::RequireOneLine(load.error, path), 0;
    const engine::Sprite& sprite = *load.sprite;
    const int width = sprite.width, height = sprite.height;
    fuzz::Require(width > 0 && height > 0, "a picture has a size from its header");
    engine::LogCapture log;
    sprite.EnsureLoaded();
    if (sprite.pixels.empty()) {
        fuzz::Require(log.Texts(engine::LogLevel::Warning).size() == 1,
                      "an empty picture gives one warning");
        fuzz::RequireOneLine(log.Texts(engine::LogLevel::Warning)[0], path);
        return 0;
    }
    fuzz::Require(sprite.width == width && sprite.height == height &&
                      sprite.pixels.size() == static_cast<size_t>(width) * height * 4,
                  "a decoded picture is the size its header gave, every pixel there");
    return 0;
}
