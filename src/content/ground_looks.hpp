#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/board_meshes.hpp"
#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

class BoolValue;
class DataAssetsList;
class IntValue;

// Whether `style` names a ground style of the worlds: "grass", "ice", "stone", or "" (the plain
// tile of boards that belong to no world).
bool IsGroundStyle(std::string_view style);

// The look of plain ground in each world: a world's ground style picks a tile shape and the
// material it is drawn with (and so the colour label that material follows). The scene says
// where to find the world being played; the ground tiles ask for its look whenever they are
// placed on a new board.
class GroundLooks : public engine::Asset {
  public:
    struct Look {
        BoardShape shape = BoardShape::PlainTile;
        engine::Ref<engine::Material> material;
    };
    // By style name; "" is the plain look, and any style missing here looks plain.
    std::map<std::string, Look, std::less<>> styles;

    // The world being played: the index into `worlds`, and whether its bonus world is played.
    engine::Ref<IntValue> currentWorld;
    engine::Ref<BoolValue> bonusWorld;
    engine::Ref<DataAssetsList> worlds;

    // The style of the world being played ("" when none is known).
    std::string CurrentStyle() const;
    const Look& Current() const;
    // The next tile's variant, so that neighbouring tiles differ.
    int NextVariant() { return nextVariant_++ % kGroundVariants; }

  private:
    int nextVariant_ = 0;
};

}  // namespace tandem
