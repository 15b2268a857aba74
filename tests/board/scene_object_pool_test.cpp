/*
 * Checks how pooled clones are made, handed out, taken back and discarded. The generator keeps one
 * pool per template; Get takes the oldest queued clone or builds one, and ReturnToPool deactivates
 * the clone and queues it again. AnimateGridCell holds a link back to its pool, so a cell can
 * return itself, restoring the pose recorded when it was placed. The tests share one pool for the
 * cube template, created by the fixture before the test body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using engine::Vec3;
using testing::BoardFixture;

struct PoolTest : BoardFixture {
    engine::Template& cube = CubeTemplate("cube");
    // The search creates the pool on first request. It must stay declared after cube, because
    // members are initialised in declaration order and this one uses the template.
    SceneObjectPool& pool = generator.SearchForPool(&cube);
};

TEST_F(PoolTest, PoolObjectIsNamedAfterItsTemplateAndSitsUnderTheBuilder) {
    EXPECT_EQ(pool.gameObject().name, "pool_cube");
    EXPECT_EQ(pool.gameObject().transform().parent(), &boardObject.transform());
    EXPECT_TRUE(pool.objects.empty());  // clones are made on demand
    EXPECT_EQ(&generator.SearchForPool(&cube), &pool);
}

TEST_F(PoolTest, TemplatesAreComparedByIdentity) {
    // Same name, same factory: still another template, so another pool.
    engine::Template& twin = CubeTemplate("cube twin");
    // The twin builds through cube, so both templates yield the same kind of object and only their
    // addresses can tell them apart.
    twin.SetFactory([this](engine::Engine& e) -> engine::SceneObject& { return cube.Build(e); });
    EXPECT_NE(&generator.SearchForPool(&twin), &pool);
    EXPECT_FALSE(pool.CheckPoolObject(&twin));
    EXPECT_TRUE(pool.CheckPoolObject(&cube));
    EXPECT_EQ(generator.pools.size(), 2u);
}

TEST_F(PoolTest, GetOnAnEmptyPoolMakesExactlyOneCloneAndReusesItOnceReturned) {
    pool.SetStartingPosition({3, 0, 0});
    engine::SceneObject* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.clonesCreated(), 1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(pool.objects.empty());
    EXPECT_EQ(first->transform().parent(), &pool.transform());
    EXPECT_EQ(first->transform().position(), Vec3(3, 0, 0));
    EXPECT_EQ(first->GetComponent<AnimateGridCell>()->pool.get(), &pool);

    pool.ReturnToPool(*first);
    EXPECT_FALSE(first->activeSelf());
    // The returned clone comes back out instead of a new one being built, so the count of created
    // clones stays at 1.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.clonesCreated(), 1);
}

TEST_F(PoolTest, QueueIsFirstInFirstOutAndADoubleReturnQueuesOnce) {
    engine::SceneObject* a = pool.Get();
    engine::SceneObject* b = pool.Get();
    pool.ReturnToPool(*a);
    pool.ReturnToPool(*b);
    // The object a is still queued here, so this return must neither add a third entry nor move a
    // behind b.
    pool.ReturnToPool(*a);
    ASSERT_EQ(pool.objects.size(), 2u);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
}

TEST_F(PoolTest, AddObjectsMakesInactiveClones) {
    pool.AddObjects(3);
    ASSERT_EQ(pool.objects.size(), 3u);
    for (const auto& clone : pool.objects) EXPECT_FALSE(clone->activeSelf());
}

TEST_F(PoolTest, ChangingTheTemplateDestroysOnlyQueuedClones) {
    engine::SceneObject* handedOut = pool.Get();
    pool.AddObjects(2);
    // The Ref turns false once its object is destroyed, so it can be tested after the frame ends,
    // when a raw pointer would dangle.
    engine::Ref<engine::SceneObject> queued = pool.objects.front();
    engine::Template& other = CubeTemplate("other");

    pool.ChangePoolObjects(&cube);  // the same template: nothing happens
    EXPECT_EQ(pool.objects.size(), 2u);

    pool.ChangePoolObjects(&other);
    EXPECT_TRUE(pool.objects.empty());
    runner.AdvanceFrames(1);  // destruction happens at the end of the frame
    EXPECT_FALSE(queued);
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(handedOut));
    EXPECT_TRUE(pool.CheckPoolObject(&other));
}

TEST_F(PoolTest, TemplateWithoutPooledComponentIsRefusedWithAClearError) {
    auto& bare = assets.Create<engine::Template>("bare");
    bare.SetFactory([](engine::Engine& e) -> engine::SceneObject& { return e.CreateObject("b"); });
    // Creating the pool succeeds even for an unusable template; the refusal comes from Get, which
    // returns null and logs the error.
    SceneObjectPool& barePool = generator.SearchForPool(&bare);
    engine::LogCapture log;
    EXPECT_EQ(barePool.Get(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "pool_bare: the template bare has no pooled-object component and cannot be "
                  "pooled"});
}

TEST_F(PoolTest, CellGoesBackToItsRestingStateAndRunsItsReset) {
    engine::SceneObject* object = pool.Get();
    auto* cell = object->GetComponent<AnimateGridCell>();
    int resets = 0;
    cell->resetEvent.Add([&] { ++resets; });
    cell->overrideIn = nullptr;
    currentSet.held = nullptr;  // no animation: the object stays where it is placed
    cell->StartGridCell({1, 2, 3});
    // Moving and shrinking the object gives the return something to undo: position goes back to
    // the {1, 2, 3} given to StartGridCell, and scale to 1.
    object->transform().SetPosition({9, 9, 9});
    object->transform().localScale = Vec3(0, 0, 0);

    cell->ReturnToPool();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(object->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(object->transform().localScale, Vec3(1, 1, 1));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(pool.objects.size(), 1u);
}

TEST_F(PoolTest, PlacedHookRunsAfterPositioningAndBeforeTheAnimationMovesIt) {
    slideIn.movementDirection = Vec3(4, 0, 0);
    engine::SceneObject* object = pool.Get();
    auto* cell = object->GetComponent<AnimateGridCell>();
    // Filled in by the hook, which sees the resting place {1, 0, 1}. The slide then adds its
    // offset of 4 on x, giving {5, 0, 1}, while originalPosition keeps the resting place.
    Vec3 seen;
    cell->onPlaced.Add([&] { seen = object->transform().position(); });
    cell->StartGridCell({1, 0, 1});
    EXPECT_EQ(seen, Vec3(1, 0, 1));
    EXPECT_EQ(object->transform().position(), Vec3(5, 0, 1));  // the slide starts away
    EXPECT_EQ(cell->originalPosition, Vec3(1, 0, 1));
}

TEST_F(PoolTest, DebugNameLogsTheObjectName) {
    engine::LogCapture log;
    pool.Get()->GetComponent<AnimateGridCell>()->DebugName();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"cube in."});
}

}  // namespace
}  // namespace tandem
