/*
 * Projects points, rays and whole meshes through a camera and checks where they land on a portrait
 * screen, with x growing to the right, y growing upwards and z the distance in front. The camera
 * tests share a fixture that builds a fresh engine with one camera for each test. The early ones
 * pin the projection, on which the winding test then relies to judge mesh triangles as they appear
 * on screen. The mesh tests at the end need no camera and examine built shapes and appended parts
 * directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

constexpr Vec2 kScreen{1080, 1920};

struct CameraTest : ::testing::Test {
    Engine engine;
    // The engine must stay declared above this reference: members are initialised in order of
    // declaration, and this initialiser already uses it.
    Camera& cam = engine.CreateObject("camera").AddComponent<Camera>();
};

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    cam.orthographic = true;
    cam.orthographicSize = 8.3f;
    cam.transform().localPosition = {1, 10, 2};
    cam.transform().localRotation = Quat::Euler(90, 0, 0);  // straight down at the board
    // The aspect is 1080 / 1920 = 0.5625, so a half height of 8.3 gives a half width of about
    // 4.67. Scene x = 1 + 4.67 must then land on pixel 1080.
    float aspect = kScreen.x / kScreen.y;
    // Looking down, the camera's up is scene +Z and its right scene +X.
    Vec3 top = cam.WorldToScreenPoint({1, 0, 2 + 8.3f}, kScreen);
    Vec3 right = cam.WorldToScreenPoint({1 + 8.3f * aspect, 0, 2}, kScreen);
    Vec3 centre = cam.WorldToScreenPoint({1, 0, 2}, kScreen);
    EXPECT_NEAR(top.y, kScreen.y, 0.05f);
    EXPECT_NEAR(top.x, kScreen.x / 2, 0.05f);
    EXPECT_NEAR(right.x, kScreen.x, 0.05f);
    EXPECT_NEAR(centre.x, kScreen.x / 2, 0.05f);
    EXPECT_NEAR(centre.y, kScreen.y / 2, 0.05f);
    EXPECT_NEAR(centre.z, 10, 1e-4f) << "distance in front of the camera";
}

TEST_F(CameraTest, FieldOfViewIsVertical) {
    cam.fieldOfView = 90;
    // 45 degrees up from the forward axis is the top edge, whatever the aspect.
    Vec3 top = cam.WorldToScreenPoint({0, 5, 5}, kScreen);
    EXPECT_NEAR(top.y, kScreen.y, 0.1f);
    EXPECT_NEAR(top.x, kScreen.x / 2, 0.1f);
    // The tangent of half of 11 degrees is about 0.096, while the point rises 1 for each 1 ahead.
    // It lands some ten half heights above the centre, and the result is not clamped to the
    // screen.
    cam.fieldOfView = 11;
    Vec3 narrow = cam.WorldToScreenPoint({0, 5, 5}, kScreen);
    EXPECT_GT(narrow.y, kScreen.y) << "out of a narrower view";
    // Depth keeps its sign behind the camera, so a caller can tell such a point from one in front.
    Vec3 behind = cam.WorldToScreenPoint({0, 0, -3}, kScreen);
    EXPECT_NEAR(behind.z, -3, 1e-4f);
}

TEST_F(CameraTest, ScreenRaysAndScreenPointsAreInverse) {
    struct Pose {
        bool orthographic;
        Vec3 position;
        Vec3 euler;
    };
    const std::vector<Pose> poses = {
        {true, {0, 12, 0}, {90, 0, 0}},
        {true, {-3, 7, -9}, {50, 30, 0}},
        {false, {0, 12, 0}, {90, 0, 0}},
        {false, {2, 6, -8}, {35, -20, 5}},
    };
    const std::vector<Vec2> pixels = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1700}};
    for (const Pose& pose : poses) {
        cam.orthographic = pose.orthographic;
        cam.transform().localPosition = pose.position;
        cam.transform().localRotation = Quat::Euler(pose.euler);
        for (Vec2 px : pixels) {
            Ray ray = cam.ScreenPointToRay(px, kScreen);
            EXPECT_NEAR(ray.direction.Length(), 1, 1e-4f);
            EXPECT_GT(Dot(ray.direction, cam.transform().forward()), 0);
            // One pixel stands for a whole line of scene points, so near and far points on the ray
            // must all project back to it. A wrong ray origin or direction would drift with d.
            for (float d : {1.0f, 7.5f, 40.0f}) {
                Vec3 back = cam.WorldToScreenPoint(ray.GetPoint(d), kScreen);
                EXPECT_NEAR(back.x, px.x, 0.05f) << "ortho " << pose.orthographic << " d " << d;
                EXPECT_NEAR(back.y, px.y, 0.05f) << "ortho " << pose.orthographic << " d " << d;
            }
            // The third component is the same depth that WorldToScreenPoint reports, so the round
            // trip must return the 9 as well as the pixel.
            Vec3 world = cam.ScreenToWorldPoint({px.x, px.y, 9}, kScreen);
            Vec3 again = cam.WorldToScreenPoint(world, kScreen);
            EXPECT_NEAR(again.x, px.x, 0.05f);
            EXPECT_NEAR(again.y, px.y, 0.05f);
            EXPECT_NEAR(again.z, 9, 1e-3f);
        }
        if (pose.orthographic) {
            // All rays of an orthographic view are parallel to its forward axis.
            Ray ray = cam.ScreenPointToRay({0, 0}, kScreen);
            EXPECT_TRUE(Near(ray.direction, cam.transform().forward(), 1e-4f));
        }
    }
}

TEST_F(CameraTest, ViewIgnoresScaleAndFollowsParents) {
    SceneObject& rig = engine.CreateObject("rig");
    rig.transform().localPosition = {0, 5, 0};
    rig.transform().localScale = {3, 3, 3};
    cam.transform().SetParent(&rig.transform(), false);
    cam.transform().localPosition = {0, 1, 0};  // 3 units above the rig in the scene
    // The camera sits at height 5 + 3 * 1 = 8, level with this point. If the rig's scale of 3
    // leaked into the view matrix, the distance of 4 would not come out as 4.
    Vec3 v = cam.ViewMatrix().MultiplyPoint3x4({0, 8, 4});
    EXPECT_TRUE(Near(v, {0, 0, -4})) << "a point 4 ahead is 4 down the view's -Z";
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    Camera& other = engine.CreateObject("ui").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), &cam);
    other.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(engine), &other);
    // Disabling the component rules out the tagged camera, so the choice falls back to the
    // untagged one. Deactivating that one's object as well leaves no candidate, and the answer is
    // null.
    other.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &cam);
    cam.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

// --- Meshes under the camera -----------------------------------------------------------------

// Signed area of a screen triangle: positive when counter-clockwise.
float ScreenArea(Vec3 a, Vec3 b, Vec3 c) {
    // The cross product of two sides is twice the area, which is enough where only the sign is
    // read. The points (0,0), (1,0), (0,1) give 1 * 1 - 0 * 0 = 1, and swapping the last two gives
    // -1.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

TEST_F(CameraTest, FrontFacesWindCounterClockwiseOnScreen) {
    struct Pose {
        bool orthographic;
        Vec3 position;
        Vec3 euler;
    };
    const std::vector<Pose> poses = {
        {false, {0, 0, -5}, {0, 0, 0}},
        {false, {4, 6, -5}, {40, -35, 0}},
        {true, {0, 10, 0}, {90, 0, 0}},
        {true, {-6, 3, 6}, {20, 135, 10}},
    };
    for (MeshKind kind : {MeshKind::Cube, MeshKind::Tile, MeshKind::Quad, MeshKind::Frame,
                          MeshKind::Cylinder, MeshKind::SplitTile}) {
        MeshData mesh = BuildMesh(kind);
        // The triangle loop below reads indices in threes, so a leftover index would send it past
        // the end.
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const Vertex& v : mesh.vertices) {
            EXPECT_NEAR(v.normal.Length(), 1, 1e-5f);
            // The frame's and the split tile's inner sides face inwards; the rest are convex.
            if (kind != MeshKind::Frame && kind != MeshKind::SplitTile) {
                // On a convex shape around the origin, an outward normal never points back towards
                // the centre, so its dot product with the position cannot be negative.
                EXPECT_GE(Dot(v.position, v.normal), 0) << "normals point outwards";
            }
        }
        for (const Pose& pose : poses) {
            cam.orthographic = pose.orthographic;
            cam.transform().localPosition = pose.position;
            cam.transform().localRotation = Quat::Euler(pose.euler);
            int front = 0;
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vertex& a = mesh.vertices[mesh.indices[i]];
                const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
                const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
                // An orthographic view looks along one direction everywhere, while in perspective
                // the direction to the eye differs for each triangle.
                Vec3 toCamera =
                    (pose.orthographic ? -cam.transform().forward() : pose.position - a.position)
                        .Normalized();
                // Rounded edges have smooth normals: judge a triangle by their mean, and leave
                // out those nearly edge-on, where a rounding step may turn either way.
                float facing = Dot((a.normal + b.normal + c.normal).Normalized(), toCamera);
                // A cosine of 0.3 leaves out triangles within about 17 degrees of edge-on.
                if (std::fabs(facing) < 0.3f) continue;
                float area = ScreenArea(cam.WorldToScreenPoint(a.position, kScreen),
                                        cam.WorldToScreenPoint(b.position, kScreen),
                                        cam.WorldToScreenPoint(c.position, kScreen));
                // This holds both ways: triangles facing away must wind clockwise, so a mesh wound
                // backwards fails on either side.
                EXPECT_EQ(area > 0, facing > 0)
                    << "kind " << static_cast<int>(kind) << " tri " << i / 3;
                front += facing > 0;
            }
            // The quad is a single sheet with its normal along -Z. From straight above it is
            // edge-on, its triangles are skipped and front stays 0.
            if (kind != MeshKind::Quad) {
                EXPECT_GT(front, 0) << "a closed shape shows some face";
            }
        }
    }
}

TEST(MeshTest, ShapesAndSizes) {
    struct Case {
        MeshKind kind;
        Vec3 extent;       // half size along each axis
        size_t flatFaces;  // vertices whose normal is one of the six axes
    };
    const std::vector<Case> cases = {
        {MeshKind::Cube, {0.5f, 0.5f, 0.5f}, 6},
        {MeshKind::Tile, {0.5f, kTileHeight / 2, 0.5f}, 6},
        {MeshKind::Quad, {0.5f, 0.5f, 0}, 1},
        {MeshKind::Frame, {0.5f, kTileHeight / 2, 0.5f}, 6},
        {MeshKind::Cylinder, {0.5f, 0.5f, 0.5f}, 6},
        {MeshKind::SplitTile, {0.5f, kTileHeight / 2, 0.5f}, 6},
    };
    for (const Case& c : cases) {
        MeshData mesh = BuildMesh(c.kind);
        // Each face keeps a flat middle; the rounded edges between them turn their normals.
        std::set<std::array<int, 3>> axes;
        size_t turned = 0;
        for (const Vertex& v : mesh.vertices) {
            Vec3 n = v.normal;
            // The absolute components of a unit vector add up to 1 only when it lies along an
            // axis: (0, -1, 0) gives 1, but (0.6, 0.8, 0) gives 1.4.
            bool onAxis = std::fabs(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z) - 1) < 1e-5f;
            if (onAxis)
                axes.insert({int(std::lround(n.x)), int(std::lround(n.y)), int(std::lround(n.z))});
            else
                ++turned;
        }
        // The set drops repeats, so this counts distinct directions and not vertices, however many
        // vertices share a face.
        EXPECT_EQ(axes.size(), c.flatFaces);
        EXPECT_EQ(turned > 0, c.kind != MeshKind::Quad) << "solid shapes have rounded edges";
        // Both corners start far beyond the opposite side, so the first vertex replaces them.
        Vec3 hi{-1e9f, -1e9f, -1e9f}, lo{1e9f, 1e9f, 1e9f};
        for (const Vertex& v : mesh.vertices) {
            hi = {std::fmax(hi.x, v.position.x), std::fmax(hi.y, v.position.y),
                  std::fmax(hi.z, v.position.z)};
            lo = {std::fmin(lo.x, v.position.x), std::fmin(lo.y, v.position.y),
                  std::fmin(lo.z, v.position.z)};
            EXPECT_GE(v.uv.x, 0);
            EXPECT_LE(v.uv.y, 1);
        }
        EXPECT_TRUE(Near(hi, c.extent));
        EXPECT_TRUE(Near(lo, -c.extent)) << "centred on the origin";
        for (uint32_t i : mesh.indices) EXPECT_LT(i, mesh.vertices.size());
    }
    EXPECT_TRUE(Near(BuildMesh(MeshKind::Quad).vertices[0].normal, {0, 0, -1}));
}

// Parts put together in code keep the primitives' rules: unit normals turned with the part,
// faces wound the same way (a mirrored part is turned back), colours tinted.
TEST(MeshTest, AppendedPartsKeepTheirWindingNormalsAndTint) {
    // The sign tells whether the winding's cross product runs with or against the vertex normals.
    // The argument t is the position of a triangle's first index, not the triangle's number.
    auto inwards = [](const MeshData& m, size_t t) {
        const Vertex& a = m.vertices[m.indices[t]];
        const Vertex& b = m.vertices[m.indices[t + 1]];
        const Vertex& c = m.vertices[m.indices[t + 2]];
        Vec3 mean = a.normal + b.normal + c.normal;
        return Dot(Cross(b.position - a.position, c.position - a.position), mean);
    };
    MeshData part = RoundedBoxMesh({0.5f, 0.2f, 0.3f}, 0.5f);  // radius held to 0.2
    // Only the second scale mirrors, as its factors multiply to -1. The third has two negative
    // factors, which multiply to 6 and amount to a half turn, so flipping the winding for any
    // negative factor would fail here.
    for (Vec3 scale : {Vec3{1, 1, 1}, Vec3{-1, 2, 0.5f}, Vec3{2, -3, -1}}) {
        MeshData mesh;
        AppendMesh(mesh, part, Mat4::TRS({1, 2, 3}, Quat::Euler(20, 40, 10), scale),
                   {0.5f, 1, 1, 1});
        ASSERT_EQ(mesh.indices.size(), part.indices.size());
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            // A triangle with next to no area has no dependable sign to compare.
            if (std::fabs(inwards(part, t)) < 1e-6f) continue;
            EXPECT_EQ(inwards(mesh, t) > 0, inwards(part, t) > 0) << "triangle " << t / 3;
        }
        for (const Vertex& v : mesh.vertices) {
            EXPECT_NEAR(v.normal.Length(), 1, 1e-4f);
            // Taking off the translation puts the part's centre back at the origin, where the test
            // for outward normals works.
            EXPECT_GE(Dot(v.position - Vec3{1, 2, 3}, v.normal), -1e-4f) << "still outwards";
            EXPECT_FLOAT_EQ(v.color.r, 0.5f);
        }
    }
}

}  // namespace
}  // namespace engine
