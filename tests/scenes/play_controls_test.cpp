#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "play/click_input.hpp"
#include "play/four_key_input.hpp"
#include "play/swipe_input.hpp"
#include "play_scene_fixture.hpp"

namespace tandem {
namespace {

enum Scheme { kTap = 0, kSwipe = 1, kFourKeys = 2 };
const char* const kSchemeNames[] = {"tap", "swipe", "four keys"};
const char* const kRequests[] = {"redForward", "redBackward", "blueForward", "blueBackward"};

// The active object named `name` below `root` (or anywhere when root is null).
engine::SceneObject* Named(engine::Engine& e, std::string_view name,
                           engine::SceneObject* root = nullptr) {
    std::function<engine::SceneObject*(engine::Transform&)> walk =
        [&](engine::Transform& t) -> engine::SceneObject* {
        if (!t.gameObject().activeInHierarchy()) return nullptr;
        if (t.gameObject().name == name) return &t.gameObject();
        for (engine::Transform* child : t.children())
            if (engine::SceneObject* found = walk(*child)) return found;
        return nullptr;
    };
    if (root) return walk(root->transform());
    for (engine::Transform* r : e.roots())
        if (engine::SceneObject* found = walk(*r)) return found;
    return nullptr;
}

void Press(engine::Engine& e, std::string_view name, engine::SceneObject* root = nullptr) {
    engine::SceneObject* o = Named(e, name, root);
    ASSERT_NE(o, nullptr) << name;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    button->Press();
}

struct SchemeRun : PlayRun {
    std::vector<std::string> requests;

    void StartWith(Scheme scheme) {
        Load([scheme](engine::KeyValueStore& s) { s.SetInt("Input", scheme); });
        ASSERT_TRUE(content.board.kit);
        const engine::Ref<GameEvent> events[] = {kit().redForward, kit().redBackward,
                                                 kit().blueForward, kit().blueBackward};
        for (int i = 0; i < 4; ++i) {
            engine::Engine::ConstructionScope scope(e);
            auto& o = e.CreateObject(std::string("request recorder ") + kRequests[i]);
            o.DontDestroyOnLoad();
            auto& listener = o.AddComponent<GameEventListener>();
            listener.event = events[i];
            std::string name = kRequests[i];
            listener.response.Add([this, name] { requests.push_back(name); });
        }
        Start();
    }
    engine::SceneObject* Root(Scheme scheme) {
        const char* roots[] = {"TapInput", "SwipeInput", "FourKeysInput"};
        return e.FindByName(roots[scheme]);
    }
    // The player opens the in-level options panel, picks the scheme and closes the panel.
    void SwitchTo(Scheme scheme) {
        Press(e, "Options", Named(e, "Hud"));
        runner.AdvanceFrames(1);
        engine::SceneObject* panel = Named(e, "InGameOptions");
        ASSERT_NE(panel, nullptr);
        Press(e, "Scheme" + std::to_string(scheme), panel);
        Press(e, "Close", panel);
        runner.AdvanceFrames(1);
    }
    // Nothing of the scheme shows or counts: its object is off and every overlay invisible.
    void ExpectFullyOff(Scheme scheme) {
        engine::SceneObject* root = Root(scheme);
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->activeSelf());
        for (auto* group : root->GetComponentsInChildren<engine::CanvasGroup>(true))
            EXPECT_EQ(group->alpha, 0) << group->gameObject().name << " still shows";
        if (auto* tap = root->GetComponent<ClickInput>()) {
            EXPECT_FALSE(tap->hintShowing());
            EXPECT_FALSE(tap->canMoveNow());
        }
        if (auto* swipe = root->GetComponent<SwipeInput>()) {
            EXPECT_FALSE(swipe->hintShowing());
            EXPECT_FALSE(swipe->canMoveNow());
        }
        if (auto* keys = root->GetComponent<FourKeyInput>()) {
            EXPECT_FALSE(keys->canMoveNow());
        }
    }

    // One gesture of each scheme, in window pixels (1080 x 1920, origin bottom left).
    void Click(engine::Vec2 at) {
        input->PointerDown(at);
        runner.AdvanceFrames(1);
        input->PointerUp(at);
        runner.AdvanceFrames(1);
    }
    engine::Vec2 KeyE() {
        for (auto* button : Root(kFourKeys)->GetComponentsInChildren<engine::Button>(true))
            if (button->gameObject().name == "RedForward")
                return engine::RequireRectTransform(button->gameObject()).screenRect().center();
        ADD_FAILURE() << "no E key";
        return {};
    }
    void Gesture(Scheme scheme) {
        switch (scheme) {
            case kTap:  // the top-left quarter, away from the four-key box
                Click({270, 1500});
                break;
            case kSwipe:  // up on the right half, from one quarter into the other
                input->PointerDown({810, 700});
                runner.AdvanceFrames(1);
                input->PointerMove({810, 1200});
                runner.AdvanceFrames(1);
                input->PointerUp({810, 1200});
                runner.AdvanceFrames(1);
                break;
            case kFourKeys:  // the box's E key
                Click(KeyE());
                break;
        }
    }
    // The requests the gesture of `scheme` raises once input is on, letting a move finish.
    std::vector<std::string> RequestsOf(Scheme gesture) {
        EXPECT_TRUE(WaitForInput());
        requests.clear();
        Gesture(gesture);
        runner.AdvanceSeconds(1.2f);
        return requests;
    }
};

// What the scheme makes of each gesture: [scheme][gesture].
const std::vector<std::string> kReading[3][3] = {
    // tap: its own quarter; the swipe ends on another button; the E key lies in the
    // bottom-right quarter.
    {{"blueForward"}, {}, {"redBackward"}},
    // swipe: only the swipe.
    {{}, {"redForward"}, {}},
    // four keys: only its key (the swipe drags the box).
    {{}, {}, {"redForward"}},
};

TEST(PlayControls, AfterASwitchOnlyTheNewSchemeMovesAndTheOldShowsNothing) {
    struct Moment {
        const char* name;
        std::function<void(SchemeRun&)> before;  // what happens just before the switch
    };
    const Moment moments[] = {
        {"at rest, with the old scheme's hint showing",
         [](SchemeRun& t) { t.runner.AdvanceSeconds(11); }},
        {"during a move",
         [](SchemeRun& t) {
             t.Move(MoveToken::RedForward);
             t.Move(MoveToken::RedBackward);
             t.kit().redForward->Raise();
             t.runner.AdvanceSeconds(0.2f);
         }},
        {"in the victory pause",
         [](SchemeRun& t) {
             t.Play(t.Solution());
             t.runner.AdvanceFrames(3);
             ASSERT_TRUE(t.Brain()->won());
         }},
    };
    for (const Moment& m : moments)
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to) {
                if (from == to) continue;
                SCOPED_TRACE(std::string(kSchemeNames[from]) + " -> " + kSchemeNames[to] + ", " +
                             m.name);
                SchemeRun t;
                t.StartWith(Scheme(from));
                ASSERT_TRUE(t.WaitForInput());
                m.before(t);
                t.SwitchTo(Scheme(to));
                t.ExpectFullyOff(Scheme(from));
                for (Scheme gesture : {kFourKeys, kTap, kSwipe}) {
                    SCOPED_TRACE(std::string("the gesture of ") + kSchemeNames[gesture]);
                    EXPECT_EQ(t.RequestsOf(gesture), kReading[to][gesture]);
                }
                EXPECT_EQ(t.Stored("Input"), to) << "the choice is kept";
            }
}

// The options panel covers the board: nothing behind it moves, and Escape (a gamepad's B)
// closes it rather than leaving the level.
TEST(PlayControls, TheOptionsPanelHoldsTheBoardAndEscapeClosesIt) {
    SchemeRun t;
    t.StartWith(kSwipe);
    ASSERT_TRUE(t.WaitForInput());
    Press(t.e, "Options", Named(t.e, "Hud"));
    t.runner.AdvanceFrames(1);
    ASSERT_NE(Named(t.e, "InGameOptions"), nullptr);
    EXPECT_FALSE(t.InputOn());
    t.requests.clear();
    t.Gesture(kSwipe);
    t.runner.AdvanceSeconds(1);
    EXPECT_TRUE(t.requests.empty()) << "a swipe over the panel moves nothing";

    t.input->KeyDown(engine::Key::Escape);
    t.runner.AdvanceFrames(1);
    t.input->KeyUp(engine::Key::Escape);
    t.runner.AdvanceSeconds(1);
    EXPECT_EQ(Named(t.e, "InGameOptions"), nullptr) << "closed";
    EXPECT_EQ(t.menuBuilds, 0) << "still in the level";
    EXPECT_EQ(t.RequestsOf(kSwipe), std::vector<std::string>{"redForward"});
}

}  // namespace
}  // namespace tandem
