/*
 * Creates a board's shared assets in the engine's registry and gathers references to them in one
 * BoardKit. CreateBoardKit first makes the events and holders, then the materials, the animation
 * sets and the cell types. The cells come last because their templates are built from the kit,
 * which by then holds its events, materials and animation sets. Assets are registered under string
 * names, while the rest of the program reaches them through the kit's fields. LoadBoardContent
 * adds the texts and the restart icon afterwards.
 */
#include "content/board_kit.hpp"

#include "board/animate_grid_cell.hpp"
#include "board/animation_set.hpp"
#include "board/animation_variance.hpp"
#include "board/doors_list.hpp"
#include "board/grid_cell_type.hpp"
#include "board/grid_cells.hpp"
#include "board/move_animation.hpp"
#include "board/pop_animation.hpp"
#include "board/rotate_animation.hpp"
#include "content/cell_looks.hpp"
#include "content/ground_looks.hpp"
#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "core/object_holder.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::Vec3;

engine::Ref<GameEvent> Event(Engine& e, const char* name) {
    return &e.assets().Create<GameEvent>(name);
}

engine::Ref<Material> MakeMaterial(Engine& e, const std::string& name, Color color,
                                   std::string_view shader = engine::shaders::kStandard) {
    // The registry name carries a prefix, so "door" becomes "material_door"; the kit's map uses
    // the short name.
    Material& m = e.assets().Create<Material>("material_" + name, shader);
    m.SetColor(color);
    return &m;
}

void CreateMaterials(Engine& e, BoardKit& kit) {
    struct Look {
        const char* name;
        Color color;
        std::string_view shader;
    };
    // Each row's name is its key in kit.materials. The code below fetches several of them with
    // at(), which throws for a missing key, so renaming a row such as "switch_button" or
    // "ground_ice" means changing its lookup too.
    const Look looks[] = {
        {"ground", {0.93f, 0.91f, 0.86f}, engine::shaders::kStandard},
        {"ground_grass", {0.59f, 0.73f, 0.47f}, engine::shaders::kStandard},
        {"ground_ice", {0.81f, 0.89f, 0.91f}, engine::shaders::kStandard},
        {"ground_stone", {0.78f, 0.76f, 0.73f}, engine::shaders::kStandard},
        {"red_goal", {0.96f, 0.52f, 0.50f}, engine::shaders::kStandard},
        {"blue_goal", {0.50f, 0.64f, 0.96f}, engine::shaders::kStandard},
        {"red_blink", {1.0f, 0.35f, 0.3f, 0.8f}, engine::shaders::kBlink},
        {"blue_blink", {0.3f, 0.5f, 1.0f, 0.8f}, engine::shaders::kBlink},
        {"door", {0.58f, 0.38f, 0.20f}, engine::shaders::kStandard},
        {"switch", {0.90f, 0.84f, 0.55f}, engine::shaders::kStandard},
        {"switch_button", {1.0f, 0.80f, 0.10f}, engine::shaders::kStandard},
        {"fragile", {0.76f, 0.75f, 0.72f}, engine::shaders::kStandard},
        {"wall", {0.30f, 0.32f, 0.37f}, engine::shaders::kStandard},
        {"red_pawn", {0.92f, 0.22f, 0.22f}, engine::shaders::kStandard},
        {"blue_pawn", {0.20f, 0.38f, 0.92f}, engine::shaders::kStandard},
        {"guide_red", {1.0f, 0.72f, 0.70f}, engine::shaders::kStandard},
        {"guide_blue", {0.72f, 0.80f, 1.0f}, engine::shaders::kStandard},
        {"bond", {0.18f, 0.18f, 0.22f}, engine::shaders::kUnlit},
    };
    for (const Look& l : looks) kit.materials[l.name] = MakeMaterial(e, l.name, l.color, l.shader);
    // A won level lights the goals up in their pawns' colours.
    kit.materials["red_glow"] = MakeMaterial(e, "red_glow", {0.92f, 0.22f, 0.22f});
    // The glow colours repeat the red_pawn and blue_pawn rows by value, so a change to a pawn's
    // colour has to be made here as well.
    kit.materials["blue_glow"] = MakeMaterial(e, "blue_glow", {0.20f, 0.38f, 0.92f});
    for (const char* glow : {"red_glow", "blue_glow"}) {
        Material& m = *kit.materials.at(glow);
        // Emission is 0.7 of the base colour: red's 0.92, 0.22, 0.22 gives about 0.64, 0.15, 0.15.
        // It is read back from the material, so it follows a change of the base colour.
        m.SetColor(engine::kEmissionColor, m.color() * 0.7f);
        m.EnableKeyword(engine::kEmissionKeyword);
    }
    Material& button = *kit.materials.at("switch_button");
    // Unlike the goals' glow, the button's emission is a colour of its own, not a share of its
    // base colour.
    button.SetColor(engine::kEmissionColor, {1.0f, 0.75f, 0.1f});
    button.EnableKeyword(engine::kEmissionKeyword);

    // A style pairs a tile shape with a material already in kit.materials, so this part has to
    // follow the material table. It names only the shape; BoardMesh builds the mesh itself on
    // request.
    auto& grounds = e.assets().Create<GroundLooks>("ground_looks");
    grounds.styles[""] = {BoardShape::PlainTile, kit.materials.at("ground")};
    grounds.styles["grass"] = {BoardShape::GrassTile, kit.materials.at("ground_grass")};
    grounds.styles["ice"] = {BoardShape::IceTile, kit.materials.at("ground_ice")};
    grounds.styles["stone"] = {BoardShape::StoneTile, kit.materials.at("ground_stone")};
    kit.groundLooks = &grounds;
}

// A drop from above, a pop from below and a spin; each leaves the reverse way.
void CreateAnimationSets(Engine& e, BoardKit& kit) {
    // One variance object is shared by the drop, pop and spin sets, so changing its times changes
    // all of them.
    auto& variance = e.assets().Create<AnimationVariance>("animation_variance");
    variance.animationMinTime = 0.25f;
    variance.animationMaxTime = 0.5f;
    auto& sets = e.assets().Create<DataAssetsList>("animation_sets");
    kit.animationSets = &sets;

    // Gives both animations the shared variance, overwriting any set before the call, and adds the
    // new set to the list a level may be built with. A set that needs other timing or must stay
    // out of that list has to be put together by hand, as the restart set is.
    auto makeSet = [&](const std::string& name, ScriptableAnimation& in, ScriptableAnimation& out) {
        in.animationVariance = &variance;
        out.animationVariance = &variance;
        auto& set = e.assets().Create<AnimationSet>("animation_set_" + name);
        set.in = &in;
        set.out = &out;
        // The list holds general assets, so the set is stored as its base type and a reader has to
        // convert it back to AnimationSet.
        sets.assetsList.push_back(engine::Ref<engine::Asset>(&set));
    };

    auto& dropIn = e.assets().Create<MoveAnimation>("animation_drop_in");
    dropIn.movementDirection = {0, 6, 0};
    auto& dropOut = e.assets().Create<MoveAnimation>("animation_drop_out");
    // The offset changes sign as well as the playing direction: 6 on Y for arriving, -6 with
    // reverseAnimation for leaving.
    dropOut.movementDirection = {0, -6, 0};
    dropOut.reverseAnimation = true;
    dropOut.easing = engine::Ease::InBack;
    makeSet("drop", dropIn, dropOut);

    auto& popIn = e.assets().Create<PopAnimation>("animation_pop_in");
    auto& popOut = e.assets().Create<PopAnimation>("animation_pop_out");
    popOut.reverseAnimation = true;
    popOut.easing = engine::Ease::InBack;
    makeSet("pop", popIn, popOut);

    // A restart: the same board pops back at once.
    auto& quick = e.assets().Create<AnimationVariance>("animation_variance_quick");
    // Even the longest quick time, 0.15, is below the shortest ordinary one, 0.25.
    quick.animationMinTime = 0.1f;
    quick.animationMaxTime = 0.15f;
    auto& quickIn = e.assets().Create<PopAnimation>("animation_quick_in");
    auto& quickOut = e.assets().Create<PopAnimation>("animation_quick_out");
    quickOut.reverseAnimation = true;
    quickOut.easing = engine::Ease::InQuad;
    // Assigned directly because makeSet would put in the slower shared variance and add the set to
    // the levels' choices.
    quickIn.animationVariance = &quick;
    quickOut.animationVariance = &quick;
    auto& restart = e.assets().Create<AnimationSet>("animation_set_restart");
    restart.in = &quickIn;
    restart.out = &quickOut;
    kit.restartAnimationSet = &restart;

    auto& spinIn = e.assets().Create<RotateAnimation>("animation_spin_in");
    // Here the arrival has its easing set and the departure keeps the class default, the other way
    // round from the drop and the pop.
    spinIn.easing = engine::Ease::OutQuad;
    auto& spinOut = e.assets().Create<RotateAnimation>("animation_spin_out");
    spinOut.reverseAnimation = true;
    makeSet("spin", spinIn, spinOut);
}

// The strings are the registry names and do not always match the fields: clearPredictions is
// registered as "ClearPredictions" and redPawn as "RedPawnObject". A lookup by name has to use the
// string exactly as written here.
void CreateSharedAssets(Engine& e, BoardKit& kit) {
    kit.redForward = Event(e, "redForward");
    kit.redBackward = Event(e, "redBackward");
    kit.blueForward = Event(e, "blueForward");
    kit.blueBackward = Event(e, "blueBackward");
    kit.playerBusy = Event(e, "playerBusy");
    kit.playerReady = Event(e, "playerReady");
    kit.playerStep = Event(e, "playerStep");
    kit.playerStartedMoving = Event(e, "playerStartedMoving");
    kit.playerCantMove = Event(e, "playerCantMove");
    kit.clearPredictions = Event(e, "ClearPredictions");
    kit.playerStuck = Event(e, "playerStuck");
    kit.levelReady = Event(e, "levelReady");
    kit.winEvent = Event(e, "WinEvent");
    kit.flowBusy = Event(e, "flowBusy");
    kit.sfxWinEvent = Event(e, "SFX_WinEvent");
    kit.sfxWinEventPerfect = Event(e, "SFX_WinEventPerfect");
    kit.pawnAppeared = Event(e, "pawnAppeared");
    kit.pawnLeft = Event(e, "pawnLeft");
    kit.redOnGoal = Event(e, "redOnGoal");
    kit.redOffGoal = Event(e, "redOffGoal");
    kit.blueOnGoal = Event(e, "blueOnGoal");
    kit.blueOffGoal = Event(e, "blueOffGoal");
    // The holders, the step counter and the doors list are only created here; their values are
    // left to the code that uses the kit.
    kit.gridObject = &e.assets().Create<ObjectHolder>("GridObject");
    kit.redPawn = &e.assets().Create<ObjectHolder>("RedPawnObject");
    kit.bluePawn = &e.assets().Create<ObjectHolder>("BluePawnObject");
    kit.currentLanguage = &e.assets().Create<AssetHolder>("CurrentLanguage");
    kit.animationSet = &e.assets().Create<AssetHolder>("CurrentAnimationSet");
    kit.numberOfSteps = &e.assets().Create<IntValue>("NumberOfSteps");
    kit.doors = &e.assets().Create<DoorsList>("DoorsList");
}

void CreateCells(Engine& e, BoardKit& kit, const CellCatalogue& catalogue) {
    auto& cells = e.assets().Create<GridCells>("cells");
    kit.cells = &cells;
    // The ground template does not depend on the catalogue, so it exists even when no entry yields
    // a cell type.
    cells.groundTemplate = &CreateCellTemplate(e, kit, CellRole::Ground, "ground");
    for (const CellSpec& spec : catalogue.cells) {
        // Built-in entries get neither a type nor a template.
        if (spec.builtIn) continue;
        auto& type = e.assets().Create<GridCellType>("cell_type_" + spec.name);
        type.cellObject = &CreateCellTemplate(e, kit, spec.role, spec.name);
        type.cellColorID = Color::FromBytes(spec.rgba[0], spec.rgba[1], spec.rgba[2], spec.rgba[3]);
        type.gridID = spec.gridID;
        type.yLevel = spec.yLevel;
        type.withGround = spec.withGround;
        type.role = spec.role;
        // Types keep the catalogue's order but skipped entries leave no gap, so a position in this
        // list can differ from the one in the catalogue: after one leading built-in entry,
        // catalogue index 1 is index 0 here.
        cells.cells->push_back(&type);
    }
}

}  // namespace

BoardKit& CreateBoardKit(Engine& engine, const CellCatalogue& catalogue) {
    BoardKit& kit = engine.assets().Create<BoardKit>("board_kit");
    CreateSharedAssets(engine, kit);
    CreateMaterials(engine, kit);
    CreateAnimationSets(engine, kit);
    CreateCells(engine, kit, catalogue);
    return kit;
}

// Returns null for an unknown name and adds no entry, as operator[] would. The map's std::less<>
// lets find compare a string_view directly, without building a string.
LocalizedTextObject* BoardKit::Text(std::string_view name) const {
    auto it = texts.find(name);
    return it == texts.end() ? nullptr : it->second.get();
}

}  // namespace tandem
