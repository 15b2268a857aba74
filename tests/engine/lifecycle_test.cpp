/*
 * Pins down the order in which components get their lifecycle callbacks, and when activation,
 * destruction and scene loads take effect. Recorders append each callback to a log in the fixture,
 * and tests compare the whole log after a chosen number of frames. Objects are mostly built inside
 * a ConstructionScope, which holds back Awake and OnEnable until it closes, so that a recorder's
 * log pointer is set before the first callback writes through it. Activating and deactivating call
 * back at once, Start waits for a frame, and Destroy and a queued scene load wait for the end of
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"

namespace engine {
namespace {

// Records every lifecycle call as "<name>.<Callback>".
struct Recorder : Component {
    // Has to be set before the first callback, since Note writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Runs after the Update entry is written, so whatever it sets off is logged behind
    // "<name>.Update". May be empty.
    std::function<void(Recorder&)> onUpdate;

    void Note(const char* what) { log->push_back(name + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    HeadlessRunner runner{engine};

    Recorder& MakeBuilt(const std::string& name, Transform* parent = nullptr) {
        // Closes on return, so Awake and OnEnable are in the log by the time the caller has the
        // recorder. Inside a caller's own scope they wait for the outer one to close.
        Engine::ConstructionScope scope(engine);
        SceneObject& o = engine.CreateObject(name, parent);
        auto& r = o.AddComponent<Recorder>();
        r.log = &log;
        r.name = name;
        return r;
    }
};

TEST_F(LifecycleTest, FullOrderThroughDeactivationAndDestruction) {
    Recorder& a = MakeBuilt("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    runner.AdvanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    log.clear();
    // OnDisable comes at once, and the frame that follows adds nothing. Coming back brings
    // OnEnable, but no second Awake or Start.
    a.gameObject().SetActive(false);
    runner.AdvanceFrames(1);
    a.gameObject().SetActive(true);
    runner.AdvanceFrames(1);
    a.gameObject().Destroy();
    // The four are OnDisable, OnEnable, Update and LateUpdate. The next frame still updates the
    // object before it disables and destroys it, which makes eight.
    EXPECT_EQ(log.size(), 4u) << "destruction waits for the end of the frame";
    runner.AdvanceFrames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate",
                                        "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
    Recorder& parent = MakeBuilt("p");
    Recorder& child = MakeBuilt("c", &parent.transform());
    log.clear();
    parent.gameObject().SetActive(false);
    // The child keeps its own active flag and is off only through its parent, which is why the
    // parent's return is enough to enable it again.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    parent.gameObject().SetActive(true);
    EXPECT_EQ(log,
              (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveIsAwokenOnFirstActivation) {
    Recorder* r;
    {
        Engine::ConstructionScope scope(engine);
        SceneObject& o = engine.CreateObject("late");
        // Switched off before the component is added, so the scope closes on an inactive object
        // and neither Awake nor OnEnable is due.
        o.SetActive(false);
        r = &o.AddComponent<Recorder>();
        r->log = &log;
        r->name = "late";
    }
    runner.AdvanceFrames(1);
    EXPECT_TRUE(log.empty());
    r->gameObject().SetActive(true);
    runner.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                             "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectEnabledInsideAnotherCallbackStartsNextFrame) {
    Recorder* bp;
    {
        // Keeps the scope inside MakeBuilt from waking b before it is switched off in the next
        // line.
        Engine::ConstructionScope scope(engine);
        bp = &MakeBuilt("b");
        bp->gameObject().SetActive(false);  // never awoken until activated
    }
    Recorder& b = *bp;
    Recorder& a = MakeBuilt("a");
    a.onUpdate = [&](Recorder&) { b.gameObject().SetActive(true); };
    log.clear();
    runner.AdvanceFrames(1);
    // b is enabled synchronously inside a's Update, but gets its Start only in the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "b.Awake", "b.OnEnable",
                                             "a.LateUpdate"}));
    log.clear();
    a.onUpdate = nullptr;
    runner.AdvanceFrames(1);
    // b runs ahead of a although it was enabled later: the order is that of addition, and b was
    // added first.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "b.Update", "a.Update", "b.LateUpdate",
                                             "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
    Recorder& a = MakeBuilt("a");
    log.clear();
    // Awake and OnEnable have already run, but Start has not. It stays due while the component is
    // disabled and comes in the first frame after it is enabled, ahead of that frame's Update.
    a.SetEnabled(false);
    runner.AdvanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable"}));
    a.SetEnabled(true);
    runner.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersAwakeUntilFieldsAreSet) {
    struct NeedsField : Component {
        int field = 0;
        // Tells the two failures apart: -1 means Awake never ran, 0 that it ran before the field
        // was set.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    NeedsField* c;
    {
        Engine::ConstructionScope scope(engine);
        c = &engine.CreateObject("x").AddComponent<NeedsField>();
        c->field = 7;
    }
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestruction) {
    SceneObject& o = engine.CreateObject("gone");
    Ref<SceneObject> ref(o);
    Ref<Transform> none;
    EXPECT_FALSE(none);
    o.Destroy();
    // Destroy() only marks the object, so the reference holds until the frame ends. After that o
    // itself must not be used; ref turns to null instead of dangling.
    EXPECT_TRUE(ref);
    runner.AdvanceFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

// GetComponent remembers its answers per object: an added component, one marked for destruction
// and one destroyed must each show in the next answer.
TEST_F(LifecycleTest, GetComponentSeesComponentsAddedAndDestroyed) {
    struct Marker : Component {};
    SceneObject& o = engine.CreateObject("o");
    // Asked before anything is added on purpose, so that the remembered miss has to be dropped by
    // AddComponent.
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    Marker& first = o.AddComponent<Marker>();
    EXPECT_EQ(o.GetComponent<Marker>(), &first) << "added after a miss was remembered";
    Marker& second = o.AddComponent<Marker>();
    EXPECT_EQ(o.GetComponent<Marker>(), &first) << "still the first in component order";
    // The marked component still exists until the frame ends, but it must no longer be given out.
    engine.Destroy(first);
    EXPECT_EQ(o.GetComponent<Marker>(), &second) << "marked for destruction";
    runner.AdvanceFrames(1);
    EXPECT_EQ(o.GetComponent<Marker>(), &second);
    EXPECT_EQ(o.GetComponent<Component>(), &second) << "a base type is its own question";
    engine.Destroy(second);
    runner.AdvanceFrames(1);
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    // Each object has a Transform, yet it is not found as a Component: with both markers gone the
    // base type has no answer either.
    EXPECT_EQ(o.GetComponent<Component>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    SceneObject& p = engine.CreateObject("p");
    SceneObject& c = engine.CreateObject("c", &p.transform());
    Ref<SceneObject> child(c);
    p.Destroy();
    runner.AdvanceFrames(1);
    EXPECT_FALSE(child);
    // The fixture creates no objects of its own, so zero means that parent and child are both
    // gone.
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjects) {
    int built = 0;
    engine.scenes().Register(0, [&](Engine& e) {
        ++built;
        e.CreateObject("scene object");
    });
    engine.scenes().Register(1, [&](Engine& e) { e.CreateObject("other"); });
    // Builds scene 0 here and now, so that its object can be found below without running a frame.
    engine.scenes().LoadImmediately(0);
    // Created while scene 0 is active; the DontDestroyOnLoad call is what carries it over to scene
    // 1.
    SceneObject& keep = engine.CreateObject("keeper");
    keep.DontDestroyOnLoad();
    Ref<SceneObject> kept(keep);
    Ref<SceneObject> first(engine.FindByName("scene object"));
    engine.scenes().Load(1);
    EXPECT_TRUE(first) << "loading waits for the end of the frame";
    runner.AdvanceFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_NE(engine.FindByName("other"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    // Scene 0 was built by the first load only; loading scene 1 ran just its own builder.
    EXPECT_EQ(built, 1);
}

TEST_F(LifecycleTest, ShutdownDisablesThenDestroysEverything) {
    MakeBuilt("a");
    log.clear();
    // Works without a frame, and is called by hand so that the log can be read while the fixture
    // still stands.
    engine.Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplateCloneGetsAwakeAfterFactory) {
    Template& t = engine.assets().Create<Template>("cube");
    // The factory opens no scope, yet sets log after adding the recorder. Instantiate therefore
    // has to hold Awake back until the factory returns, or Note would write through a null
    // pointer.
    t.SetFactory([this](Engine& e) -> SceneObject& {
        SceneObject& o = e.CreateObject("cube");
        auto& r = o.AddComponent<Recorder>();
        r.log = &log;
        r.name = "cube";
        return o;
    });
    SceneObject& parent = engine.CreateObject("parent");
    parent.transform().localPosition = {5, 0, 0};
    SceneObject& clone = engine.Instantiate(t, &parent.transform());
    // No frame has run: both callbacks come within Instantiate, while Start is still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"cube.Awake", "cube.OnEnable"}));
    EXPECT_EQ(clone.transform().parent(), &parent.transform());
    // The clone's own offset is zero under a parent at x = 5, so its world position is the
    // parent's.
    EXPECT_TRUE(Near(clone.transform().position(), {5, 0, 0}));
}

}  // namespace
}  // namespace engine
