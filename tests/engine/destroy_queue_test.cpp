#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace engine {
namespace {

// Counts its OnDestroy calls by name in a table that outlives the engine.
struct Marker : Component {
    std::map<std::string, int>* destroyed = nullptr;
    std::string name;

  protected:
    void OnDestroy() override { ++(*destroyed)[name]; }
};

// An object or component whose destruction is queued but not yet flushed must not be touched
// again once it is freed some other way (a shutdown, a scene change, a parent's destruction):
// each is destroyed exactly once.
TEST(DestroyQueue, QueuedObjectsFreedByShutdownAreDestroyedOnce) {
    std::map<std::string, int> destroyed;
    auto engine = std::make_unique<Engine>();
    auto mark = [&](SceneObject& o, const std::string& name) -> Marker& {
        auto& m = o.AddComponent<Marker>();
        m.destroyed = &destroyed;
        m.name = name;
        return m;
    };
    SceneObject& parent = engine->CreateObject("parent");
    SceneObject& child = engine->CreateObject("child", &parent.transform());
    mark(parent, "parent");
    mark(child, "child");
    Marker& queued = mark(parent, "queued component");
    SceneObject& loose = engine->CreateObject("loose");
    mark(loose, "loose");
    child.Destroy();
    engine->Destroy(queued);
    loose.Destroy();
    EXPECT_TRUE(destroyed.empty()) << "queued destroys wait for the end of the frame";
    engine.reset();  // under the sanitizer build, a use after free shows here
    EXPECT_EQ(destroyed, (std::map<std::string, int>{
                             {"child", 1}, {"loose", 1}, {"parent", 1}, {"queued component", 1}}));
}

}  // namespace
}  // namespace engine
