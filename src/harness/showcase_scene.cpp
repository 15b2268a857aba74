/*
 * Builds a fixed demonstration scene entirely in code: a small board with two pawns and a line
 * between them, seen by one camera, and a canvas with texts, a see-through group, a button and a
 * toggle. BuildWorld makes the 3D part and BuildCanvas the interface, both through small helpers
 * that create an object, set it up and return it for further changes. Materials and fonts are
 * looked up by name, so their names act as keys across builds. The main rectangles and several
 * colours come from ShowcaseLayout, so the layout can be changed there without touching the
 * builders.
 */
#include "harness/showcase_scene.hpp"

#include <string>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/font.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kBoardSize = 5;
// Absolute paths of fonts on a Linux system, so the three scripts depend on these files being
// installed in these places.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr const char* kHebrewFont = "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf";

// Assets outlive scenes: a second build of the showcase reuses the first one's.
template <class T>
T& Asset(Engine& engine, const std::string& name) {
    // Type and name together pick the asset: two callers that pass the same name share one object,
    // and a change by one shows up for the other.
    if (T* found = engine.assets().Find<T>(name)) return *found;
    return engine.assets().Create<T>(name);
}

Material& SurfaceMaterial(Engine& engine, const std::string& name, Color color) {
    Material& m = Asset<Material>(engine, name);
    // Set on every build, also on a reused material, so a colour changed since the last build is
    // put back. The shader and keywords are left as they were.
    m.SetColor(color);
    return m;
}

engine::Font& FontAsset(Engine& engine, const std::string& name, const char* path) {
    engine::Font& f = Asset<engine::Font>(engine, name);
    f.path = path;
    return f;
}

SceneObject& Mesh(Engine& engine, const std::string& name, engine::MeshKind kind, Vec3 at,
                  Vec3 scale, Material& material) {
    SceneObject& o = engine.CreateObject(name);
    o.transform().localPosition = at;
    o.transform().localScale = scale;
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = kind;
    // Objects share the material instead of getting a copy. The ground material serves 23 of the
    // 25 tiles, so changing its colour changes all of them.
    r.sharedMaterial = &material;
    return o;
}

void BuildWorld(Engine& engine) {
    Material& sky = Asset<Material>(engine, "ShowcaseSky");
    sky.shader = std::string(engine::shaders::kSkybox);
    sky.SetColor(engine::kSkyTint, ShowcaseLayout::kSkyTop);
    sky.SetColor(engine::kHorizonColor, ShowcaseLayout::kSkyHorizon);
    sky.SetColor(engine::kGroundColor, ShowcaseLayout::kSkyBottom);
    engine.Get<engine::RenderSettings>().SetSkybox(&sky);

    SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    Vec3 eye{0, 8.5f, -6.5f};
    cameraObject.transform().localPosition = eye;
    // The view runs from the eye to a point just past the centre of the board. The direction is
    // (0, -8.5, 6.9), which looks down at about 51 degrees.
    cameraObject.transform().localRotation = engine::Quat::LookRotation(Vec3{0, 0, 0.4f} - eye);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;

    Material& ground = SurfaceMaterial(engine, "ShowcaseGround", {0.42f, 0.45f, 0.56f, 1});
    Material& glow = SurfaceMaterial(engine, "ShowcaseGlow", {1.7f, 1.35f, 0.4f, 1});
    glow.EnableKeyword(engine::kEmissionKeyword);
    glow.SetColor(engine::kEmissionColor, {0.9f, 0.6f, 0.1f, 1});
    Material& blink = SurfaceMaterial(engine, "ShowcaseBlink", {0.25f, 1.0f, 0.65f, 1});
    blink.shader = std::string(engine::shaders::kBlink);
    blink.SetFloat(engine::kFrequency, 1.0f);

    // Centres the board on the origin: with 5 tiles a side this is 2, so rows 0 to 4 land on x =
    // -2 to 2, and columns on z in the same way.
    float half = (kBoardSize - 1) * 0.5f;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            // The glowing tile lies at x = -1, z = 1 and the blinking one at x = 1, z = -1. The
            // pawns below stand on the other two corners of that square, so they cover neither.
            bool glowing = row == 1 && column == 3;
            bool blinking = row == 3 && column == 1;
            Material& m = glowing ? glow : blinking ? blink : ground;
            // Tiles are one unit apart but scaled to 0.92, which leaves a gap of 0.08 between
            // neighbours if the mesh is one unit wide.
            Mesh(engine, "Tile " + std::to_string(row) + "," + std::to_string(column),
                 engine::MeshKind::Tile, {row - half, 0, column - half}, {0.92f, 1, 0.92f}, m);
        }
    }

    Material& red = SurfaceMaterial(engine, "ShowcaseRed", {0.92f, 0.22f, 0.24f, 1});
    Material& blue = SurfaceMaterial(engine, "ShowcaseBlue", {0.2f, 0.42f, 0.95f, 1});
    // The height is that of the cube's centre: for a unit cube scaled to 0.8, the underside is at
    // 0.05, just above the plane the tiles are placed on.
    Vec3 redAt{-1, 0.45f, -1}, blueAt{1, 0.45f, 1};
    Mesh(engine, "Red Pawn", engine::MeshKind::Cube, redAt, {0.8f, 0.8f, 0.8f}, red);
    Mesh(engine, "Blue Pawn", engine::MeshKind::Cube, blueAt, {0.8f, 0.8f, 0.8f}, blue);

    Material& bondMaterial = Asset<Material>(engine, "ShowcaseBond");
    // Gets only a shader here; the colours are set on the line itself, one for each end.
    bondMaterial.shader = std::string(engine::shaders::kUnlit);
    SceneObject& bond = engine.CreateObject("Bond");
    auto& line = bond.AddComponent<engine::LineRenderer>();
    line.sharedMaterial = &bondMaterial;
    line.startWidth = line.endWidth = 0.14f;
    line.startColor = {1.0f, 0.55f, 0.55f, 1};
    line.endColor = {0.55f, 0.7f, 1.0f, 1};
    // The line joins the centres of the two pawns as placed here. Nothing in this function ties it
    // to them afterwards, so code that moves a pawn has to set the positions again.
    line.SetPositions({redAt, blueAt});
}

// A UI element placed by its lower-left corner and size, relative to the parent's lower-left
// corner, in canvas units.
SceneObject& Element(Engine& engine, const std::string& name, engine::Transform& parent, Rect at) {
    SceneObject& o = engine.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the full size and not a difference from the
    // parent's. With the pivot in the element's own corner, the anchored position is the offset
    // from corner to corner.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.sizeDelta = {at.width, at.height};
    r.SetAnchoredPosition({at.x, at.y});
    return o;
}

engine::Image& Panel(Engine& engine, const std::string& name, engine::Transform& parent, Rect at,
                     Color color) {
    auto& image = Element(engine, name, parent, at).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& Label(Engine& engine, const std::string& name, engine::Transform& parent, Rect at,
                    const std::string& text, engine::Font& font, float size,
                    engine::TextAnchor alignment, bool rightToLeft = false) {
    auto& label = Element(engine, name, parent, at).AddComponent<engine::Text>();
    label.text = text;
    label.font = &font;
    label.fontSize = size;
    label.alignment = alignment;
    label.rightToLeft = rightToLeft;
    // Keeps labels out of pointer hits, so a click on the text of a button reaches the button's
    // image behind it.
    label.raycastTarget = false;
    // Text longer than its rectangle stays on one line.
    label.wrap = false;
    return label;
}

// Rectangles given in canvas units relative to the canvas, turned into ones relative to `of`.
Rect Inside(Rect r, Rect of) {
    // For a panel at (60, 150), a box at (100, 200) becomes (40, 50); the size stays the same.
    // Needed because Element counts from the parent's corner, while the layout's boxes count from
    // the canvas.
    return {r.x - of.x, r.y - of.y, r.width, r.height};
}

void BuildCanvas(Engine& engine) {
    SceneObject& root = engine.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.transform();
    engine::Font& latin = FontAsset(engine, "ShowcaseLatin", kLatinFont);
    engine::Font& arabic = FontAsset(engine, "ShowcaseArabic", kArabicFont);
    engine::Font& hebrew = FontAsset(engine, "ShowcaseHebrew", kHebrewFont);

    Rect panelRect = ShowcaseLayout::kPanelRect;
    engine::Transform& panel =
        Panel(engine, "Text Panel", canvas, panelRect, ShowcaseLayout::kPanel).transform();
    // This rectangle is already relative to the panel, unlike the three text boxes below, which
    // have to go through Inside.
    Label(engine, "Title", panel, {0, 430, panelRect.width, 100}, "Tandem showcase", latin, 64,
          engine::TextAnchor::MiddleCenter);
    Label(engine, "Latin", panel, Inside(ShowcaseLayout::kLatinBox, panelRect),
          "Latin <color=#FFD24AFF>colour</color> and <size=140%>size</size>", latin, 56,
          engine::TextAnchor::MiddleLeft);
    // The string is kept in reading order; the last argument marks it as right-to-left, and the
    // alignment puts its start at the right edge.
    Label(engine, "Arabic", panel, Inside(ShowcaseLayout::kArabicBox, panelRect),
          "مرحبا <color=#7FE0FFFF>بالعالم</color>", arabic, 56, engine::TextAnchor::MiddleRight,
          true);
    Label(engine, "Hebrew", panel, Inside(ShowcaseLayout::kHebrewBox, panelRect),
          "שלום <size=130%>עולם</size>", hebrew, 56, engine::TextAnchor::MiddleRight, true);

    // A group at half opacity: everything in it shows the sky and board through.
    Rect groupRect = ShowcaseLayout::kGroupRect;
    SceneObject& group = Element(engine, "Half-transparent Group", canvas, groupRect);
    // The transparency comes from the group alone: the backdrop inside has a colour alpha of 1 and
    // ends up at half opacity.
    group.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    // Starts at (0, 0) because it is a child of the group, so it fills the group exactly.
    Panel(engine, "Group Backdrop", group.transform(), {0, 0, groupRect.width, groupRect.height},
          {0.55f, 0.1f, 0.45f, 1});
    Label(engine, "Group Label", group.transform(), {0, 0, groupRect.width, groupRect.height},
          "Half-transparent group", latin, 52, engine::TextAnchor::MiddleCenter);

    Rect buttonRect = ShowcaseLayout::kButtonRect;
    engine::Image& buttonImage =
        Panel(engine, "Button", canvas, buttonRect, {0.2f, 0.5f, 0.95f, 1});
    // Sits on the same object as the image, which gives the button its visible area; the label is
    // a child and moves with it.
    auto& button = buttonImage.gameObject().AddComponent<engine::Button>();
    button.onClick.authored.Add([] { engine::Log::Info("showcase button pressed"); });
    Label(engine, "Button Label", buttonImage.transform(),
          {0, 0, buttonRect.width, buttonRect.height}, "Button", latin, 52,
          engine::TextAnchor::MiddleCenter);

    Rect toggleRect = ShowcaseLayout::kToggleRect;
    engine::Image& box = Panel(engine, "Toggle", canvas, toggleRect, {0.95f, 0.95f, 0.98f, 1});
    // The margins are even for a box of 120 units: 18 + 84 + 18 = 120. A change to the toggle's
    // size calls for new numbers here.
    engine::Image& check =
        Panel(engine, "Checkmark", box.transform(), {18, 18, 84, 84}, {0.15f, 0.75f, 0.35f, 1});
    // Clicks on the mark must go to the box, which carries the toggle.
    check.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    toggle.graphic = &check;
    toggle.onValueChanged.authored.Add(
        [](bool on) { engine::Log::Info(std::string("showcase toggle: ") + (on ? "on" : "off")); });
    // A child of the canvas and not of the box, so it is placed in canvas units, 30 to the right
    // of the box's edge.
    Label(engine, "Toggle Label", canvas, {toggleRect.xMax() + 30, toggleRect.y, 300, 120},
          "Toggle", latin, 52, engine::TextAnchor::MiddleLeft);
}

}  // namespace

void BuildShowcaseScene(Engine& engine) {
    BuildWorld(engine);
    BuildCanvas(engine);
}

void RegisterShowcaseScene(Engine& engine, int index) {
    // Hands over the builder only; the objects are made when the scene with this index is loaded.
    engine.scenes().Register(index, BuildShowcaseScene);
}

}  // namespace tandem
