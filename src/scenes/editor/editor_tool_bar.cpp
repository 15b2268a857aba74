/*
 * Builds the editor's grid of cell buttons, each with a small flat picture put together from
 * tinted sprites and a name under it. One function works out the grid's size, and the builder
 * places its buttons from that same size, so a caller that sizes the bar with it gets a matching
 * layout. For each catalogue entry the builder makes a button, draws the icon for its role, and
 * returns the role with pointers to the button and its label. Icon parts are tied to board
 * materials where these exist, so their colours can change after the bar is built.
 */
#include "scenes/editor/editor_tool_bar.hpp"

#include "colors/graphic_color_follower.hpp"
#include "content/board_kit.hpp"
#include "engine/canvas/image.hpp"
#include "engine/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene_object.hpp"
#include "scenes/menu_style.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Vec2;

// Both the size and the placement divide by this, so changing it keeps them in step.
constexpr int kPerRow = 5;
constexpr Vec2 kTool{196, 206};
constexpr float kGap = 12;
constexpr Vec2 kIcon{104, 104};
const Color kHoleColor{0.13f, 0.14f, 0.18f, 1};

// A picture of the icon, `size` at `position`, in the colour of the board material `look`
// (following the palette), or in `fallback` when there is no such material.
engine::Image& Part(engine::Engine& e, BoardKit& kit, engine::Transform& parent, const char* look,
                    Vec2 size, Vec2 position, engine::Sprite* sprite,
                    Color fallback = Color::White()) {
    engine::RectTransform& rect = ui_kit::MakeRect(e, look, parent, size, {0.5f, 0.5f}, position);
    engine::Image& image = ui_kit::AddImage(rect, fallback);
    image.sprite = sprite;
    // The icon lies over its button, so it must not catch the pointer, or presses on the picture
    // would miss the button.
    image.raycastTarget = false;
    // `look` is both the object's name and the material's key. With no entry, or a null one, no
    // follower is added and the image keeps `fallback`.
    auto found = kit.materials.find(look);
    if (found != kit.materials.end() && found->second) {
        auto& follow = rect.gameObject().AddComponent<GraphicColorFollower>();
        follow.material = found->second;
        follow.target = image;
    }
    return image;
}

// The look of a cell of `role`, drawn flat: its tile, and what stands on it or marks it.
void DrawIcon(engine::Engine& e, BoardKit& kit, engine::Transform& icon, CellRole role) {
    engine::Sprite* tile = &ui_kit::RoundedRectSprite(e, 104, 104, 18);
    engine::Sprite* block = &ui_kit::RoundedRectSprite(e, 72, 72, 14);
    engine::Sprite* disc = &ShapeSprite(e, "editor_disc", 2);
    engine::Sprite* diamond = &ShapeSprite(e, "editor_diamond", 1);
    auto part = [&](const char* look, Vec2 size, Vec2 at, engine::Sprite* sprite,
                    Color fallback = Color::White()) -> engine::Image& {
        return Part(e, kit, icon, look, size, at, sprite, fallback);
    };
    // Parts are made from back to front, the tile first. A pawn carries a mark in its goal's
    // colour and a goal one in its pawn's, with a disc for red and a diamond for blue, so shape
    // tells the sides apart as well as colour.
    switch (role) {
        case CellRole::Hole:
            part("hole", kIcon, {0, 0}, tile, kHoleColor);
            break;
        case CellRole::Ground:
            part("ground", kIcon, {0, 0}, tile);
            break;
        case CellRole::RedPawn:
            part("ground", kIcon, {0, 0}, tile);
            part("red_pawn", {72, 72}, {0, 4}, block);
            part("red_goal", {30, 30}, {0, 4}, disc);
            break;
        case CellRole::BluePawn:
            part("ground", kIcon, {0, 0}, tile);
            part("blue_pawn", {72, 72}, {0, 4}, block);
            part("blue_goal", {34, 34}, {0, 4}, diamond);
            break;
        case CellRole::RedGoal:
            part("red_goal", kIcon, {0, 0}, tile);
            part("red_pawn", {44, 44}, {0, 0}, disc);
            break;
        case CellRole::BlueGoal:
            part("blue_goal", kIcon, {0, 0}, tile);
            part("blue_pawn", {50, 50}, {0, 0}, diamond);
            break;
        case CellRole::Door:
            part("ground", kIcon, {0, 0}, tile);
            // Three upright bars 24 apart, then a crossbar over their tops: the bars reach from y
            // -36 to 40 and the crossbar from 30 to 42, so they overlap and read as one gate.
            for (float x : {-24.0f, 0.0f, 24.0f}) part("door", {12, 76}, {x, 2}, block);
            part("door", {76, 12}, {0, 36}, block);
            break;
        case CellRole::Switch:
            part("switch", kIcon, {0, 0}, tile);
            part("switch_button", {54, 54}, {0, 0}, disc);
            break;
        case CellRole::Fragile: {
            part("fragile", kIcon, {0, 0}, tile);
            // Its cracks.
            for (auto [at, turn] :
                 {std::pair{Vec2{-10, 8}, 35.0f}, std::pair{Vec2{14, -14}, -40.0f}}) {
                // The 35% black is used only when the kit has no "crack" material. Each crack is
                // turned after it is made, which is why Part returns the image.
                engine::Image& crack = part("crack", {6, 56}, at, block, Color(0, 0, 0, 0.35f));
                crack.transform().localRotation = engine::Quat::Euler({0, 0, turn});
            }
            break;
        }
        case CellRole::Wall:
            part("ground", kIcon, {0, 0}, tile);
            part("wall", {84, 84}, {0, 2}, block);
            break;
    }
}

}  // namespace

// Rounds the rows up and counts gaps only between buttons. For 11 cells there are (11 + 4) / 5 = 3
// rows, so the size is 1028 by 3 * 206 + 2 * 12 = 642. The width is that of a full row even for
// fewer cells, and no cells give a height of 0.
Vec2 EditorToolBarSize(size_t count) {
    const int rows = static_cast<int>((count + kPerRow - 1) / kPerRow);
    return {kPerRow * kTool.x + (kPerRow - 1) * kGap,
            static_cast<float>(rows) * kTool.y + static_cast<float>(std::max(rows - 1, 0)) * kGap};
}

std::vector<EditorTool> BuildEditorToolBar(MenuStyle& style, BoardKit& kit,
                                           const CellCatalogue& catalogue,
                                           engine::RectTransform& bar) {
    engine::Engine& e = style.engine;
    std::vector<EditorTool> tools;
    const Vec2 size = EditorToolBarSize(catalogue.cells.size());
    for (size_t i = 0; i < catalogue.cells.size(); ++i) {
        const CellSpec& spec = catalogue.cells[i];
        const int row = static_cast<int>(i) / kPerRow, column = static_cast<int>(i) % kPerRow;
        // Offsets of the button's centre from the middle of the grid, with y going down row by
        // row. With 10 cells the grid is 1028 by 424: cell 0 sits at (-416, 109) and cell 7, in
        // row 1 and column 2, at (0, -109). A short last row starts at the left.
        const Vec2 at{-size.x / 2 + kTool.x / 2 + static_cast<float>(column) * (kTool.x + kGap),
                      size.y / 2 - kTool.y / 2 - static_cast<float>(row) * (kTool.y + kGap)};
        engine::Button& button = style.Button(bar.transform(), "Tool " + spec.name, kTool, at, 32);
        engine::RectTransform& icon =
            ui_kit::MakeRect(e, "Icon", button.transform(), kIcon, {0.5f, 0.5f}, {0, 36});
        DrawIcon(e, kit, icon.transform(), spec.role);
        engine::Text* name = ui_kit::LabelOf(button);
        // A button may come without a label; then there is nothing to lay out, and the tool is
        // returned with a null name that the caller has to check.
        if (engine::RectTransform* label = name ? &name->rectTransform() : nullptr) {
            label->sizeDelta = {kTool.x - 16, 64};
            label->SetAnchoredPosition({0, -62});
        }
        tools.push_back({spec.role, &button, name});
    }
    return tools;
}

}  // namespace tandem
