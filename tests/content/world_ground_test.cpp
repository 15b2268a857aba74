/*
 * Loads the real board content, points its ground looks at a list of two made-up worlds plus a
 * bonus world, and makes one tile from the kit's ground template. That tile is then switched off
 * and on under different world and bonus values, as a pool would do it, and after each switch its
 * mesh name and material are checked. The world values are shared assets, so changing them before
 * the tile comes back on is enough to steer its look.
 */
#include "content/world_ground.hpp"

#include <gtest/gtest.h>

#include "board/cell_recolorer.hpp"
#include "board/grid_cells.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/board_meshes.hpp"
#include "content/ground_looks.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/template.hpp"
#include "progress/levels_list.hpp"

namespace tandem {
namespace {

// A pooled ground tile takes the look of the world being played each time it is placed, and a
// guide tint given there goes back to that world's look, not to the one it was first made in.
TEST(WorldGround, APlacedTileTakesTheLookOfTheWorldBeingPlayed) {
    engine::Engine e;
    BoardContentLoad load = LoadBoardContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
    ASSERT_TRUE(load.content) << load.error;
    BoardKit& kit = *load.content->kit;
    GroundLooks& looks = *kit.groundLooks;
    auto& meadow = e.assets().Create<LevelsList>("meadow");
    meadow.ground = "grass";
    auto& castle = e.assets().Create<LevelsList>("castle");
    castle.ground = "stone";
    auto& castleBonus = e.assets().Create<LevelsList>("castle bonus");
    castleBonus.ground = "ice";
    castle.bonusLevels = &castleBonus;
    auto& worlds = e.assets().Create<DataAssetsList>("worlds");
    worlds.assetsList = {&meadow, &castle};
    auto& current = e.assets().Create<IntValue>("world");
    auto& bonus = e.assets().Create<BoolValue>("bonus");
    // The looks must know the worlds before the tile is made, since its first look is checked with
    // no switch in between.
    looks.worlds = &worlds;
    looks.currentWorld = &current;
    looks.bonusWorld = &bonus;

    engine::SceneObject& tile = e.Instantiate(*kit.cells->groundTemplate);
    auto* renderer = tile.GetComponent<engine::MeshRenderer>();
    auto* recolorer = tile.GetComponent<CellRecolorer>();
    ASSERT_TRUE(renderer && recolorer);
    auto shows = [&](BoardShape shape, const char* material) {
        ASSERT_TRUE(renderer->customMesh);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: the part of the mesh name after the shape number is free to vary.
        EXPECT_EQ(renderer->customMesh->name().rfind(
                      "mesh_board_" + std::to_string(static_cast<int>(shape)) + "_", 0),
                  0u)
            << renderer->customMesh->name();
        EXPECT_EQ(renderer->sharedMaterial.get(), kit.materials.at(material).get());
    };
    shows(BoardShape::GrassTile, "ground_grass");

    struct Case {
        int world;
        bool bonus;
        BoardShape shape;
        const char* material;
    };
    // World 1 is the castle, whose own ground is stone and whose bonus ground is ice. World 7 lies
    // outside the list of two and falls back to the plain tile. The last case returns to world 0,
    // which shows that nothing sticks from the fallback.
    for (Case c : {Case{1, false, BoardShape::StoneTile, "ground_stone"},
                   Case{1, true, BoardShape::IceTile, "ground_ice"},
                   Case{7, false, BoardShape::PlainTile, "ground"},
                   Case{0, false, BoardShape::GrassTile, "ground_grass"}}) {
        recolorer->ToRed(true);  // left tinted when it went back to its pool
        tile.SetActive(false);
        current.value = c.world;
        bonus.value = c.bonus;
        tile.SetActive(true);
        shows(c.shape, c.material);
        recolorer->ToRed(false);
        EXPECT_EQ(renderer->sharedMaterial.get(), kit.materials.at("guide_blue").get());
        recolorer->ClearMaterial();
        shows(c.shape, c.material);
    }
}

}  // namespace
}  // namespace tandem
