#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace engine {
namespace {

struct Marker : Component {};

// An object or component whose destruction is queued but not yet flushed must not be touched
// again once it is freed some other way (a shutdown, a scene change, a parent's destruction).
TEST(DestroyQueue, QueuedObjectsFreedByShutdownAreNotFlushedAgain) {
    auto engine = std::make_unique<Engine>();
    SceneObject& parent = engine->CreateObject("parent");
    SceneObject& child = engine->CreateObject("child", &parent.transform());
    child.Destroy();
    engine->Destroy(*parent.AddComponent<Marker>().GetComponent<Marker>());
    engine->CreateObject("loose").Destroy();
    engine.reset();  // under the sanitizer build, a use after free shows here
    SUCCEED();
}

}  // namespace
}  // namespace engine
