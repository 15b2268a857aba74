#pragma once

#include <string>

namespace engine {
class Assets;
class Sprite;
}  // namespace engine

namespace tandem {

struct PictureSpriteLoad {
    engine::Sprite* sprite = nullptr;
    std::string error;  // "FILE: problem" when sprite is null
};

// Makes the Sprite asset `asset` for the PNG picture at `path`, sized from the file's header with
// the file and header checks LoadPng makes; the pixels are decoded when something first asks for
// them (a screen drawing the picture), so a picture no screen shows is never decoded. A file
// whose header is sound but whose data turns out damaged then leaves the sprite empty, with one
// warning naming the file.
PictureSpriteLoad CreatePictureSprite(engine::Assets& assets, const std::string& asset,
                                      const std::string& path);

}  // namespace tandem
