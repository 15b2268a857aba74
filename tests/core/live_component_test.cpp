/*
 * Checks the per-engine slot that names the one live component of a type: the first claim holds
 * it, a rival claim is refused, and it empties on release or when the holder is destroyed.
 * `FindLive` reads the slot and gives null while it is empty.
 */
#include "core/live_component.hpp"

#include <gtest/gtest.h>

#include "backend/headless/headless_runner.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"

namespace tandem {
namespace {

struct Box : engine::Component {};

TEST(LiveComponent, TheFirstClaimHoldsUntilItsComponentIsDestroyed) {
    engine::Engine e;
    engine::HeadlessRunner runner(e);
    auto& live = e.Get<LiveComponent<Box>>();
    EXPECT_EQ(FindLive<Box>(e), nullptr);
    Box& first = e.CreateObject("first").AddComponent<Box>();
    Box& second = e.CreateObject("second").AddComponent<Box>();
    EXPECT_TRUE(live.Claim(first));
    EXPECT_TRUE(live.Claim(first)) << "claiming again is no conflict";
    EXPECT_FALSE(live.Claim(second));
    EXPECT_EQ(FindLive<Box>(e), &first);

    first.gameObject().Destroy();
    // One frame lets the destroy take effect, which frees the slot for the second box.
    runner.AdvanceFrames(1);
    EXPECT_EQ(FindLive<Box>(e), nullptr) << "a destroyed component is not live";
    EXPECT_TRUE(live.Claim(second));
    live.Release(second);
    EXPECT_EQ(FindLive<Box>(e), nullptr);
}

TEST(LiveComponent, EachEngineHasItsOwn) {
    engine::Engine one, two;
    Box& box = one.CreateObject("box").AddComponent<Box>();
    one.Get<LiveComponent<Box>>().Set(&box);
    EXPECT_EQ(FindLive<Box>(one), &box);
    EXPECT_EQ(FindLive<Box>(two), nullptr);
}

}  // namespace
}  // namespace tandem
