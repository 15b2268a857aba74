#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

// Notes its Update and LateUpdate calls as "<name>.U" / "<name>.L".
struct Ticker : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Update() override { log->push_back(name + ".U"); }
    void LateUpdate() override { log->push_back(name + ".L"); }
};

// Has no per-frame work; counts its Start.
struct Idle : Component {
    int* started = nullptr;
    void Start() override { ++*started; }
};

// The frame calls only the components that have per-frame work, and still in the order they
// were added, however often they leave and come back.
TEST(FrameLists, UpdatesRunInOrderOfAdditionAcrossDisableAndEnable) {
    std::vector<std::string> log;
    Engine e;
    std::vector<Ticker*> tickers;
    int started = 0;
    for (const char* name : {"a", "b", "c"}) {
        SceneObject& o = e.CreateObject(name);
        auto& t = o.AddComponent<Ticker>();
        t.log = &log;
        t.name = name;
        tickers.push_back(&t);
        for (int i = 0; i < 100; ++i) o.AddComponent<Idle>().started = &started;
    }
    e.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.U", "b.U", "c.U", "a.L", "b.L", "c.L"}));
    EXPECT_EQ(started, 300);

    // "a" leaves and comes back after "c": it still runs first. "b"'s object leaves.
    tickers[0]->SetEnabled(false);
    tickers[1]->gameObject().SetActive(false);
    tickers[0]->SetEnabled(true);
    log.clear();
    e.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.U", "c.U", "a.L", "c.L"}));

    tickers[1]->gameObject().SetActive(true);
    e.Destroy(tickers[2]->gameObject());
    log.clear();
    e.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.U", "b.U", "c.U", "a.L", "b.L", "c.L"}))
        << "a destroyed object works until the end of its frame";
    log.clear();
    e.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.U", "b.U", "a.L", "b.L"}));
    EXPECT_EQ(started, 300) << "Start runs once, also for objects that come back";
}

}  // namespace
}  // namespace engine
