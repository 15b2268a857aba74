/*
 * Checks the cover that hides a change of scene: it shrinks away when a scene opens, and AnimateIn
 * grows it over the old scene before loading the next. Each scene builds its own cover, so one
 * change passes from the old scene's object to the new one's. The fixture registers two scenes,
 * counts their builds and starts in scene 1. Further cases cover repeated requests, a second copy,
 * the turning of the image and a scene that does not exist.
 */
#include "ui/scene_transitions.hpp"

#include <gtest/gtest.h>

#include "backend/headless/headless_runner.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "ui/ui_builders.hpp"

namespace tandem {
namespace {

// Two scenes, each with its cover; counts how often each is built.
struct SceneTransitionsTest : ::testing::Test {
    engine::Engine e;
    engine::HeadlessRunner runner{e, 1.0f / 64};
    // Indexed by scene number. Loading scene 1 in the constructor already counts as one build, so
    // a test that changes once to scene 0 expects one of each.
    int builds[2] = {0, 0};

    SceneTransitionsTest() {
        for (int index : {0, 1}) {
            e.scenes().Register(index, [this, index](engine::Engine& en) {
                ++builds[index];
                BuildSceneTransitions(en);
            });
        }
        e.scenes().LoadImmediately(1);
    }
    // Looked up anew on each call, because loading a scene replaces the cover and a kept reference
    // would point to the old one.
    SceneTransitions& Cover() { return *FindLive<SceneTransitions>(e); }
    engine::Transform& Image() { return Cover().transitionImage->transform(); }
    float Scale() { return Image().localScale.x; }
    bool Shown() { return Cover().transitionImage->gameObject().activeSelf(); }
    void Run(float seconds) { runner.AdvanceSeconds(seconds); }
};

TEST_F(SceneTransitionsTest, ASceneOpensCoveredAndUncoversItself) {
    runner.AdvanceFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Cover().animating());
    // A frame of shrinking has already passed, so the scale is compared with nine tenths of the
    // full size and not with the full size itself.
    EXPECT_GT(Scale(), Cover().targetScale * 0.9f) << "starts from the full cover";
    Run(Cover().transitionTime + 0.1f);
    EXPECT_FALSE(Shown()) << "the image goes away once the scene is uncovered";
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(SceneTransitionsTest, AnimateInCoversThenLoadsTheSceneWhoseOwnCoverShrinks) {
    Run(1.5f);
    Cover().AnimateIn(0);
    EXPECT_TRUE(Shown());
    Run(Cover().transitionTime * 0.5f);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), Cover().targetScale);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 1) << "loaded only once covered";
    Run(Cover().transitionTime * 0.5f + 0.1f);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 0);
    runner.AdvanceFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Cover().animating()) << "the new scene's cover shrinks away";
    Run(Cover().transitionTime + 0.1f);
    EXPECT_FALSE(Shown());
}

TEST_F(SceneTransitionsTest, ASecondChangeWhileOneRunsIsIgnored) {
    Run(0.3f);  // still uncovering: the running cover tween is replaced, not completed
    Cover().AnimateIn(0);
    Run(0.2f);
    Cover().AnimateIn(0);  // a double press
    Cover().AnimateIn(1);
    Run(Cover().transitionTime + 0.1f);
    // One build of each scene means that the repeated request did not load scene 0 twice and that
    // the request for scene 1 was dropped, not queued.
    EXPECT_EQ(builds[0], 1);
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 0);
}

TEST_F(SceneTransitionsTest, ASecondCopyInTheSceneRemovesItself) {
    SceneTransitions& first = Cover();
    SceneTransitions& copy = BuildSceneTransitions(e);
    EXPECT_TRUE(copy.gameObject().destroyPending());
    runner.AdvanceFrames(2);
    EXPECT_EQ(FindLive<SceneTransitions>(e), &first);
}

TEST_F(SceneTransitionsTest, RotationFollowsTheEntryAndAnEmptyListIsAnError) {
    SceneTransitions& cover = Cover();
    cover.transitionSprites = {{nullptr, false}};
    // Several rounds are run so that a turn which only some calls apply, or which builds up from
    // call to call, would show.
    for (int i = 0; i < 5; ++i) {
        cover.AnimateOut();
        EXPECT_NEAR(Image().localEulerAngles().z, 0, 1e-3) << "an unturned entry never turns";
    }
    engine::LogCapture log;
    cover.transitionSprites.clear();
    cover.AnimateOut();
    EXPECT_TRUE(log.Contains(SceneTransitions::kNoSprites));
}

TEST_F(SceneTransitionsTest, AnUnknownSceneLeavesTheCoverUsable) {
    engine::LogCapture log;
    Run(1.5f);
    // Only scenes 0 and 1 are registered, so this load fails after the cover has closed. The
    // change must still be marked as over, or the next AnimateIn would be ignored like a double
    // press.
    Cover().AnimateIn(7);
    Run(Cover().transitionTime + 0.1f);
    EXPECT_FALSE(Cover().changing());
    Cover().AnimateIn(0);
    Run(Cover().transitionTime + 0.1f);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 0);
}

}  // namespace
}  // namespace tandem
