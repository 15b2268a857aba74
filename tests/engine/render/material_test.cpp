/*
 * Checks how materials hold colours, floats and keywords, how a renderer swaps a shared material
 * asset for a copy of its own, and how a line renderer stores its points. Materials are first
 * tested alone, then through renderers that start on one shared asset. The first call to
 * material() on such a renderer makes a copy and puts it in sharedMaterial, so later changes to
 * the asset no longer reach that object. Copies belong to the renderer, and a Ref to one reads
 * empty after the renderer is destroyed and a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesAreStoredExactlyAsGiven) {
    Material m;
    EXPECT_EQ(m.shader, shaders::kStandard);
    EXPECT_EQ(m.color(), Color::White());
    // Brightness boosts above 1 pass through untouched, alpha included.
    m.SetColor("", {0.9f, 1.8f, 2.7f, 1});
    EXPECT_EQ(m.color(), Color(0.9f, 1.8f, 2.7f, 1)) << "an empty name is the main colour";
    EXPECT_EQ(m.GetColor(kMainColor), Color(0.9f, 1.8f, 2.7f, 1));
    // The 3 and the -1 must come back as they went in: storing a colour does no clamping to the
    // range 0 to 1.
    m.SetColor("_SkyTint", {3, -1, 0.5f, 0.25f});
    EXPECT_EQ(m.GetColor("_SkyTint"), Color(3, -1, 0.5f, 0.25f));
    m.SetFloat("_Frequency", 2);
    m.SetFloat("_Frequency", 7.5f);
    EXPECT_EQ(m.GetFloat("_Frequency"), 7.5f);
    EXPECT_TRUE(m.HasColor("_SkyTint"));
    EXPECT_FALSE(m.HasColor("_GroundColor"));
    EXPECT_TRUE(m.HasFloat("_Frequency"));
}

TEST(MaterialTest, KeywordsAndEmission) {
    Material m;
    // An emission colour alone has no effect. EmissionColor() reads black until the keyword is on,
    // although the colour is already stored.
    m.SetColor(kEmissionColor, {0, 2, 0, 1});
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.EmissionColor(), Color::Black());
    m.EnableKeyword("_EMISSION");
    // Keywords behave as a set, not a counter, so the single DisableKeyword below must be enough
    // to undo both calls.
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.EmissionColor(), Color(0, 2, 0, 1));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION")) << "enabling twice is still one keyword";
    m.DisableKeyword("_NEVER_SET");
    EXPECT_TRUE(m.keywords().empty());

    // With the keyword on but no emission colour set, EmissionColor() falls back to the main
    // colour instead of black.
    Material plain;
    plain.SetColor({0.2f, 0.3f, 0.4f, 1});
    plain.EnableKeyword(kEmissionKeyword);
    EXPECT_EQ(plain.EmissionColor(), Color(0.2f, 0.3f, 0.4f, 1)) << "glows with its main colour";
}

TEST(MaterialTest, MissingPropertiesWarnAndReadNeutral) {
    Engine engine;
    Material& sky = engine.assets().Create<Material>("Sky", shaders::kSkybox);
    // The capture compares the complete list of warnings, so each missing read must log exactly
    // one line, naming the material and the property. The reads still return usable values: a
    // clear colour and 0.
    LogCapture log;
    EXPECT_EQ(sky.GetColor("_Top"), Color::Clear());
    EXPECT_EQ(sky.GetFloat("_Exposure"), 0.0f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Material 'Sky' has no colour property '_Top'",
                                        "Material 'Sky' has no float property '_Exposure'"}));
}

TEST(MaterialTest, CopiesAreIndependentAndCopyingPropertiesKeepsIdentity) {
    Material a;
    a.SetColor({1, 0, 0, 1});
    a.SetFloat("_Frequency", 2);
    a.EnableKeyword("_EMISSION");
    a.transparent = true;
    // The copy constructor takes colours, floats, keywords and the transparent flag. The edits to
    // b that follow must not show in a, which would happen if the two shared their property
    // storage.
    Material b(a);
    b.SetColor({0, 1, 0, 1});
    b.DisableKeyword("_EMISSION");
    EXPECT_EQ(a.color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(a.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(b.transparent);
    EXPECT_EQ(b.GetFloat("_Frequency"), 2.0f);

    // The Ref is taken before the copy to show that CopyPropertiesFrom overwrites b in place:
    // references to b stay valid and see the new values.
    Ref<Material> refB(b);
    b.CopyPropertiesFrom(a);
    EXPECT_EQ(refB.get(), &b);
    EXPECT_EQ(b.color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(b.IsKeywordEnabled("_EMISSION"));
}

// --- Per-renderer copies ---------------------------------------------------------------------

struct RendererMaterialTest : ::testing::Test {
    // The engine must stay the first member, because the two references below are initialised from
    // its asset store and members are initialised in declaration order.
    Engine engine;
    Material& shared = engine.assets().Create<Material>("Ground");
    Material& red = engine.assets().Create<Material>("RedPredicted");

    // Each renderer made here starts on the same shared asset, so a test can tell a copy from the
    // original by comparing addresses.
    MeshRenderer& MakeRenderer(const char* name) {
        auto& r = engine.CreateObject(name).AddComponent<MeshRenderer>();
        r.sharedMaterial = Ref<Material>(shared);
        return r;
    }
    void SetUp() override {
        shared.SetColor({0.5f, 0.5f, 0.5f, 1});
        red.SetColor({1, 0, 0, 1});
    }
};

TEST_F(RendererMaterialTest, ChangingTheCopyChangesOnlyItsOwnObject) {
    MeshRenderer& a = MakeRenderer("a");
    MeshRenderer& b = MakeRenderer("b");
    // This call both returns the copy and assigns it to sharedMaterial, so even a caller that only
    // wants to read a colour detaches the object from the asset.
    Material& own = a.material();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(own.color(), shared.color()) << "a copy starts with the shared values";
    EXPECT_EQ(a.sharedMaterial.get(), &own) << "the copy is what is drawn from now on";

    own.SetColor({0.9f, 1.8f, 2.7f, 1});
    own.EnableKeyword("_EMISSION");
    EXPECT_EQ(shared.color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(shared.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(b.sharedMaterial.get(), &shared);
    EXPECT_EQ(&a.material(), &own) << "asked again, the same copy";

    // Changing the shared asset still reaches every renderer that did not take a copy.
    shared.SetColor({0, 0, 1, 1});
    EXPECT_EQ(b.sharedMaterial->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(a.material().color(), Color(0.9f, 1.8f, 2.7f, 1));

    // The copy is taken at the first call, not when the renderer was made, so b starts with the
    // blue set above and not with the grey from SetUp.
    Material& bOwn = b.material();
    EXPECT_NE(&bOwn, &own);
    EXPECT_EQ(bOwn.color(), Color(0, 0, 1, 1));
}

TEST_F(RendererMaterialTest, SwitchingBetweenTheOwnCopyAndOtherMaterials) {
    // A guide cell remembers its own copy, is tinted with another asset and is set back.
    MeshRenderer& r = MakeRenderer("cell");
    // This pointer stays usable while another material is assigned, since the renderer keeps its
    // copy alive even when it is not the one being drawn.
    Material* neutral = &r.material();
    r.sharedMaterial = Ref<Material>(red);
    EXPECT_EQ(r.sharedMaterial.get(), &red);
    r.sharedMaterial = Ref<Material>(neutral);
    EXPECT_EQ(&r.material(), neutral) << "a copy of its own is not copied again";

    // Asking for the own material while an asset is assigned copies that asset; doing it again
    // later refreshes the same copy rather than making more.
    r.sharedMaterial = Ref<Material>(red);
    Material* redCopy = &r.material();
    EXPECT_NE(redCopy, &red);
    redCopy->SetColor({0, 0, 0, 1});
    EXPECT_EQ(red.color(), Color(1, 0, 0, 1));
    // The asset changes after its copy was edited to black. Reassigning the asset and calling
    // material() then overwrites that copy with {1, 0.5, 0, 1}, so edits to a copy are lost once
    // its asset is assigned again.
    red.SetColor({1, 0.5f, 0, 1});
    r.sharedMaterial = Ref<Material>(red);
    EXPECT_EQ(&r.material(), redCopy);
    EXPECT_EQ(redCopy->color(), Color(1, 0.5f, 0, 1)) << "a fresh copy of the asset as it is now";
    EXPECT_EQ(neutral->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "the first copy is untouched";
}

TEST_F(RendererMaterialTest, CopiesEndWithTheirRendererAndAnEmptyRendererGetsAPlainOne) {
    MeshRenderer& r = MakeRenderer("short-lived");
    // Holding a Ref does not keep the copy alive; it only lets the holder notice that the copy is
    // gone.
    Ref<Material> own(r.material());
    r.gameObject().Destroy();
    // Destroy() takes effect during a frame, so one has to run before the Ref is checked. The
    // reference r must not be used after this line.
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(own) << "a tween holding the copy sees it gone";

    // A renderer with no material assigned has nothing to copy, so material() makes a white
    // standard one and assigns it.
    auto& empty = engine.CreateObject("empty").AddComponent<LineRenderer>();
    Material& m = empty.material();
    EXPECT_EQ(m.shader, shaders::kStandard);
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(empty.sharedMaterial.get(), &m);
}

// --- Line renderer ---------------------------------------------------------------------------

TEST(LineRendererTest, PointsCountsAndOutOfRangeIndices) {
    Engine engine;
    auto& line = engine.CreateObject("bond").AddComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 0);
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 1.5f, 0});
    line.SetPosition(1, {-1.4f, 1.5f, 2.4f});
    EXPECT_EQ(line.GetPosition(1), Vec3(-1.4f, 1.5f, 2.4f));

    LogCapture log;
    // With two points the valid indices are 0 and 1. Writing to 2 logs an error and must not grow
    // the line, and reading -1 logs another and returns a default Vec3.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(-1), Vec3());
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        (std::vector<std::string>{"LineRenderer on 'bond': point 2 is out of range (2 points)",
                                  "LineRenderer on 'bond': point -1 is out of range (2 points)"}));
    EXPECT_EQ(line.positions(), (std::vector<Vec3>{{1, 1.5f, 0}, {-1.4f, 1.5f, 2.4f}}));

    line.SetPositionCount(0);
    EXPECT_TRUE(line.positions().empty());
    // A negative count is treated as zero.
    line.SetPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
}

TEST(LineRendererTest, LocalPointsFollowTheTransformAndStylesInterpolate) {
    Engine engine;
    auto& line = engine.CreateObject("line").AddComponent<LineRenderer>();
    line.transform().localPosition = {10, 0, 0};
    // A quarter turn about y takes (1, 0, 0) to (0, 0, -1), and adding the position gives (10, 0,
    // -1). The second point lies on the axis, so it is only moved, to (10, 2, 0).
    line.transform().localRotation = Quat::Euler(0, 90, 0);
    line.SetPositions({{1, 0, 0}, {0, 2, 0}});
    EXPECT_EQ(line.WorldPositions(), line.positions()) << "world space by default";
    line.useWorldSpace = false;
    auto world = line.WorldPositions();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_TRUE(Near(world[0], {10, 0, -1}));
    EXPECT_TRUE(Near(world[1], {10, 2, 0}));

    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 2, 0};
    // Halfway between 0.2 and 0.6 is 0.4. The position along the line is clamped, so 3 reads as
    // the end and gives 0.6.
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.4f);
    EXPECT_FLOAT_EQ(line.WidthAt(3), 0.6f);
    // A quarter of the way along, red is 0.75 of 1, blue is 0.25 of 2, and alpha fades with them
    // to 0.75.
    EXPECT_TRUE(Near(line.ColorAt(0.25f), {0.75f, 0, 0.5f, 0.75f}));
}

}  // namespace
}  // namespace engine
