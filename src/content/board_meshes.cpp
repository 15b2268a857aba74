#include "content/board_meshes.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/mesh.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr float kTop = kBoardGroundTop;
constexpr float kBottom = kBoardGroundBottom;
// How much darker the sides of a slab are than its top, on top of the light's own shading.
const Color kSideShade{0.8f, 0.8f, 0.82f, 1};

bool IsSide(const engine::Vertex& v) {
    return std::fabs(v.normal.y) < 0.7f;
}

// Appends `part` at `at`, scaled and turned, tinted.
void Put(MeshData& mesh, const MeshData& part, Vec3 at, Vec3 scale = {1, 1, 1},
         Quat turn = Quat::Identity(), Color tint = Color::White()) {
    engine::AppendMesh(mesh, part, Mat4::TRS(at, turn, scale), tint);
}

// A rounded box between two heights, `half` across (X) and deep (Z), its sides shaded.
void Slab(MeshData& mesh, Vec2 centre, Vec2 half, float bottom, float top, float radius,
          Color tint = Color::White(), Color sides = kSideShade) {
    size_t first = mesh.vertices.size();
    float h = (top - bottom) / 2;
    Put(mesh, engine::RoundedBoxMesh({half.x, h, half.y}, radius), {centre.x, bottom + h, centre.y},
        {1, 1, 1}, Quat::Identity(), tint);
    engine::TintVertices(mesh, first, sides, IsSide);
}

// One flat-shaded triangle whose corners run so that Cross(b - a, c - a) points out of the
// shape; its indices are turned to the primitives' winding (the cross product of the indexed
// order points in).
void Triangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Color tint) {
    Vec3 n = Cross(b - a, c - a).Normalized();
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (Vec3 p : {a, b, c}) mesh.vertices.push_back({p, n, {0.5f, 0.5f}, tint});
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1});
}

// A blade of grass: a three-sided spike from `foot` leaning towards `tip`.
void Blade(MeshData& mesh, Vec3 foot, Vec3 tip, float radius, Color tint) {
    Vec3 corners[3];
    for (int i = 0; i < 3; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / 3 + 0.4f;
        corners[i] = foot + Vec3{std::cos(a) * radius, 0, std::sin(a) * radius};
    }
    for (int i = 0; i < 3; ++i) {
        Vec3 a = corners[i], b = corners[(i + 1) % 3];
        // Outward is away from the blade's middle.
        Vec3 mid = (a + b) * 0.5f - foot;
        Vec3 n = Cross(b - a, tip - a);
        if (Dot(n, mid) < 0) std::swap(a, b);
        Triangle(mesh, a, b, tip, tint);
    }
}

// A tuft: a few blades from one spot, leaning outwards.
void Tuft(MeshData& mesh, Vec2 at, float height, int seed) {
    const int blades = 5;
    for (int i = 0; i < blades; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / blades + float(seed) * 1.3f;
        float lean = 0.05f + 0.02f * float((i + seed) % 3);
        float h = height * (0.75f + 0.25f * float((i * 7 + seed) % 4) / 3.0f);
        Vec3 foot{at.x + std::cos(a) * 0.025f, kTop - 0.005f, at.y + std::sin(a) * 0.025f};
        Vec3 tip = foot + Vec3{std::cos(a) * lean, h, std::sin(a) * lean};
        Color tint = (i + seed) % 2 ? Color{0.6f, 0.78f, 0.52f, 1} : Color{0.72f, 0.88f, 0.6f, 1};
        Blade(mesh, foot, tip, 0.024f, tint);
    }
}

// A bar lying on a tile from `a` to `b` (points on the top), `width` across and `height` high.
void Groove(MeshData& mesh, Vec2 a, Vec2 b, float width, float height, Color tint) {
    Vec2 d = b - a;
    float length = d.Length();
    if (length <= 0) return;
    float turn = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    Vec2 mid = (a + b) * 0.5f;
    Put(mesh, engine::RoundedBoxMesh({length / 2 + width / 2, height / 2, width / 2}, height / 2),
        {mid.x, kTop + height / 2 - 0.001f, mid.y}, {1, 1, 1}, Quat::Euler(0, -turn, 0), tint);
}

void Cracks(MeshData& mesh, const std::vector<std::vector<Vec2>>& lines, float width, Color tint) {
    for (const auto& line : lines)
        for (size_t i = 0; i + 1 < line.size(); ++i)
            Groove(mesh, line[i], line[i + 1], width, 0.008f, tint);
}

MeshData PlainTile() {
    MeshData mesh;
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kBottom, kTop, 0.07f);
    return mesh;
}

MeshData GrassTile(int variant) {
    MeshData mesh;
    // Turf over soil: the soil is the grass's colour turned earthy, a little inset.
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kTop - 0.11f, kTop, 0.045f, Color::White(),
         {0.86f, 0.86f, 0.82f, 1});
    Slab(mesh, {0, 0}, {0.47f, 0.47f}, kBottom, kTop - 0.08f, 0.05f, {0.66f, 0.5f, 0.36f, 1},
         {0.85f, 0.85f, 0.85f, 1});
    const Vec2 spots[kGroundVariants][2] = {{{-0.24f, -0.2f}, {0.24f, 0.26f}},
                                            {{0.22f, -0.26f}, {-0.3f, 0.3f}},
                                            {{-0.05f, 0.28f}, {0.3f, -0.05f}},
                                            {{-0.28f, -0.02f}, {0.12f, -0.3f}}};
    int v = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
    Tuft(mesh, spots[v][0], 0.17f, v);
    if (v != 2) Tuft(mesh, spots[v][1], 0.13f, v + 3);
    // A pale speck or two, like a clover flower.
    if (v == 1 || v == 3)
        Put(mesh, engine::RoundedBoxMesh({0.035f, 0.012f, 0.035f}, 0.012f),
            {-spots[v][0].x * 0.6f, kTop + 0.008f, spots[v][1].y * 0.5f}, {1, 1, 1},
            Quat::Identity(), {1.7f, 1.5f, 1.9f, 1});
    return mesh;
}

MeshData IceTile() {
    MeshData mesh;
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kBottom, kTop, 0.1f, Color::White(), {0.82f, 0.9f, 1.0f, 1});
    // A polished inset, lighter than the rim, and two glints across it.
    Slab(mesh, {0, 0}, {0.38f, 0.38f}, kTop - 0.01f, kTop + 0.008f, 0.006f,
         {1.12f, 1.14f, 1.16f, 1}, {1, 1, 1, 1});
    Groove(mesh, {-0.22f, 0.02f}, {0.02f, -0.22f}, 0.03f, 0.014f, {1.5f, 1.5f, 1.5f, 1});
    Groove(mesh, {-0.1f, 0.18f}, {0.18f, -0.1f}, 0.018f, 0.014f, {1.4f, 1.4f, 1.4f, 1});
    return mesh;
}

MeshData StoneTile(int variant) {
    MeshData mesh;
    // A bed of mortar, darker than the stones laid on it.
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kBottom, kTop - 0.04f, 0.04f, {0.62f, 0.62f, 0.64f, 1},
         {0.82f, 0.82f, 0.82f, 1});
    struct Stone {
        float x0, z0, x1, z1, tint;
    };
    // Flagstones within the tile, 0.04 apart, each a shade of its own.
    const std::vector<Stone> layouts[kGroundVariants] = {
        {{-0.48f, -0.48f, 0.08f, 0.48f, 1.0f},
         {0.12f, -0.48f, 0.48f, -0.1f, 0.92f},
         {0.12f, -0.06f, 0.48f, 0.48f, 1.06f}},
        {{-0.48f, -0.48f, 0.48f, -0.02f, 0.95f},
         {-0.48f, 0.02f, -0.18f, 0.48f, 1.05f},
         {-0.14f, 0.02f, 0.48f, 0.48f, 0.98f}},
        {{-0.48f, -0.48f, -0.04f, 0.1f, 1.04f},
         {0.0f, -0.48f, 0.48f, 0.1f, 0.94f},
         {-0.48f, 0.14f, 0.48f, 0.48f, 1.0f}},
        {{-0.48f, -0.48f, -0.1f, -0.1f, 0.97f},
         {-0.06f, -0.48f, 0.48f, -0.1f, 1.05f},
         {-0.48f, -0.06f, 0.2f, 0.48f, 1.0f},
         {0.24f, -0.06f, 0.48f, 0.48f, 0.92f}},
    };
    int v = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
    for (const Stone& s : layouts[v]) {
        Color tint{s.tint, s.tint, s.tint, 1};
        Slab(mesh, {(s.x0 + s.x1) / 2, (s.z0 + s.z1) / 2}, {(s.x1 - s.x0) / 2, (s.z1 - s.z0) / 2},
             kTop - 0.07f, kTop, 0.025f, tint, {0.86f, 0.86f, 0.86f, 1});
    }
    return mesh;
}

MeshData FragileTile() {
    MeshData mesh;
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kBottom, kTop, 0.07f);
    Cracks(mesh,
           {{{0.02f, 0.0f}, {0.16f, 0.12f}, {0.28f, 0.1f}, {0.44f, 0.2f}},
            {{0.02f, 0.0f}, {-0.12f, 0.18f}, {-0.16f, 0.32f}, {-0.3f, 0.44f}},
            {{0.02f, 0.0f}, {-0.06f, -0.2f}, {0.06f, -0.3f}, {0.02f, -0.45f}},
            {{-0.12f, 0.18f}, {-0.3f, 0.08f}, {-0.44f, 0.1f}}},
           0.022f, {0.42f, 0.42f, 0.42f, 1});
    return mesh;
}

MeshData BreakingCracks() {
    MeshData mesh;
    Cracks(mesh,
           {{{0.02f, 0.0f}, {0.16f, 0.12f}, {0.28f, 0.1f}, {0.47f, 0.22f}},
            {{0.02f, 0.0f}, {-0.12f, 0.18f}, {-0.16f, 0.32f}, {-0.32f, 0.47f}},
            {{0.02f, 0.0f}, {-0.06f, -0.2f}, {0.06f, -0.3f}, {0.02f, -0.47f}},
            {{-0.12f, 0.18f}, {-0.3f, 0.08f}, {-0.47f, 0.1f}},
            {{0.16f, 0.12f}, {0.22f, 0.3f}, {0.36f, 0.38f}},
            {{-0.06f, -0.2f}, {-0.26f, -0.24f}, {-0.36f, -0.4f}},
            {{0.06f, -0.3f}, {0.26f, -0.26f}, {0.44f, -0.34f}}},
           0.04f, Color::White());
    return mesh;
}

// A goal's marks, in the colour of its pawn: a frame around the tile's edge and, inside it, a
// round mark (red) or a diamond (blue), so the two goals differ by shape as well as by colour.
MeshData GoalMarks(bool red) {
    MeshData mesh;
    const float bar = 0.1f, inset = 0.06f, height = 0.05f;
    float outer = 0.5f - inset, centre = outer - bar / 2;
    for (float sign : {-1.0f, 1.0f}) {
        Slab(mesh, {0, sign * centre}, {outer, bar / 2}, kTop - 0.01f, kTop + height, 0.02f,
             Color::White(), Color::White());
        Slab(mesh, {sign * centre, 0}, {bar / 2, outer - bar}, kTop - 0.01f, kTop + height - 0.002f,
             0.02f, Color::White(), Color::White());
    }
    if (red)
        Put(mesh, engine::CylinderMesh(28), {0, kTop + height / 2, 0},
            {0.34f, height + 0.01f, 0.34f});
    else
        Put(mesh, engine::RoundedBoxMesh({0.13f, (height + 0.01f) / 2, 0.13f}, 0.02f),
            {0, kTop + height / 2, 0}, {1, 1, 1}, Quat::Euler(0, 45, 0));
    return mesh;
}

MeshData SwitchTile() {
    MeshData mesh;
    Slab(mesh, {0, 0}, {0.5f, 0.5f}, kBottom, kTop, 0.07f);
    // The ring the button sits in.
    Put(mesh, engine::CylinderMesh(32), {0, kTop + 0.012f, 0}, {0.66f, 0.03f, 0.66f},
        Quat::Identity(), {0.6f, 0.6f, 0.6f, 1});
    return mesh;
}

// A pawn (0.8 across, its origin at its middle) with its mark on top, lighter than the pawn: a
// disc for red, a diamond for blue, as on their goals.
MeshData Pawn(bool red) {
    MeshData mesh;
    Put(mesh, engine::RoundedBoxMesh({0.4f, 0.4f, 0.4f}, 0.17f), {0, 0, 0});
    const Color light{1.45f, 1.45f, 1.45f, 1};
    if (red)
        Put(mesh, engine::CylinderMesh(28), {0, 0.4f, 0}, {0.32f, 0.03f, 0.32f}, Quat::Identity(),
            light);
    else
        Put(mesh, engine::RoundedBoxMesh({0.12f, 0.015f, 0.12f}, 0.015f), {0, 0.4f, 0}, {1, 1, 1},
            Quat::Euler(0, 45, 0), light);
    return mesh;
}

// A wall block (1 across, 1.05 high, its origin at its middle).
MeshData Wall() {
    MeshData mesh;
    size_t first = mesh.vertices.size();
    Put(mesh, engine::RoundedBoxMesh({0.5f, 0.525f, 0.5f}, 0.08f), {0, 0, 0});
    engine::TintVertices(mesh, first, {0.88f, 0.88f, 0.9f, 1}, IsSide);
    return mesh;
}

// A door (0.9 across and high, its origin at its middle): a cage of bars between a plinth and a
// rim, posts at its corners.
MeshData Door() {
    MeshData mesh;
    const float half = 0.45f, h = 0.45f, post = 0.07f;
    auto box = [&](Vec3 at, Vec3 halfSize, float tint) {
        Put(mesh, engine::RoundedBoxMesh(halfSize, std::min({halfSize.x, halfSize.z}) * 0.6f), at,
            {1, 1, 1}, Quat::Identity(), {tint, tint, tint, 1});
    };
    box({0, -h + 0.05f, 0}, {half, 0.05f, half}, 0.8f);  // plinth
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            box({sx * (half - post), 0, sz * (half - post)}, {post, h, post}, 0.9f);
    // The rim: four beams round the top.
    for (float s : {-1.0f, 1.0f}) {
        box({0, h - 0.04f, s * (half - post)}, {half, 0.04f, post}, 1.0f);
        box({s * (half - post), h - 0.04f, 0}, {post, 0.04f, half}, 1.0f);
    }
    // Three bars on each side.
    engine::MeshData bar = engine::CylinderMesh(10);
    for (float s : {-1.0f, 1.0f})
        for (float t : {-0.5f, 0.0f, 0.5f}) {
            float across = t * (half - post);
            Put(mesh, bar, {across, 0, s * (half - post)}, {0.06f, 2 * h - 0.1f, 0.06f});
            Put(mesh, bar, {s * (half - post), 0, across}, {0.06f, 2 * h - 0.1f, 0.06f});
        }
    return mesh;
}

MeshData Build(BoardShape shape, int variant) {
    switch (shape) {
        case BoardShape::PlainTile:
            return PlainTile();
        case BoardShape::GrassTile:
            return GrassTile(variant);
        case BoardShape::IceTile:
            return IceTile();
        case BoardShape::StoneTile:
            return StoneTile(variant);
        case BoardShape::FragileTile:
            return FragileTile();
        case BoardShape::BreakingCracks:
            return BreakingCracks();
        case BoardShape::RedGoalMarks:
            return GoalMarks(true);
        case BoardShape::BlueGoalMarks:
            return GoalMarks(false);
        case BoardShape::SwitchTile:
            return SwitchTile();
        case BoardShape::RedPawn:
            return Pawn(true);
        case BoardShape::BluePawn:
            return Pawn(false);
        case BoardShape::Wall:
            return Wall();
        case BoardShape::Door:
            return Door();
    }
    return {};
}

bool HasVariants(BoardShape shape) {
    return shape == BoardShape::GrassTile || shape == BoardShape::StoneTile;
}

}  // namespace

engine::Mesh& BoardMesh(engine::Engine& engine, BoardShape shape, int variant) {
    if (!HasVariants(shape)) variant = 0;
    variant = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
    std::string name =
        "mesh_board_" + std::to_string(static_cast<int>(shape)) + "_" + std::to_string(variant);
    if (auto* found = engine.assets().Find<engine::Mesh>(name)) return *found;
    auto& mesh = engine.assets().Create<engine::Mesh>(name);
    mesh.data = Build(shape, variant);
    return mesh;
}

}  // namespace tandem
