#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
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

    void StartWith(Scheme scheme, int language = 0) {
        Load([scheme, language](engine::KeyValueStore& s) {
            s.SetInt("Input", scheme);
            s.SetInt("Lang", language);
        });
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

// Each quarter of the tap scheme takes the taps anywhere inside it, up to the middle lines, and
// shows at rest an outline and its turn arrow in its pawn's colour; after a while without a tap
// the hint says in the player's language what each quarter does, the words on the other side
// of the arrow for a right-to-left language.
TEST(PlayControls, TheTapQuartersAreOutlinedLabelledAndSayWhatTheyDo) {
    struct Case {
        int index;
        const char* redForward;
        bool rightToLeft;
    };
    for (const Case& language :
         {Case{0, "Turn red forward", false}, Case{1,
                                                   "\u062a\u062f\u0648\u064a\u0631 "
                                                   "\u0627\u0644\u0623\u062d\u0645\u0631 "
                                                   "\u0644\u0644\u0623\u0645\u0627\u0645",
                                                   true}}) {
        SCOPED_TRACE(language.index);
        SchemeRun t;
        t.StartWith(kTap, language.index);
        ASSERT_TRUE(t.WaitForInput());
        engine::SceneObject* root = t.Root(kTap);
        ASSERT_NE(root, nullptr);

        // The screen is 1080 x 1920; the top bar's buttons lie above y 1560.
        struct Tap {
            engine::Vec2 at;
            const char* request;
        };
        const Tap taps[] = {{{1000, 1400}, "redForward"}, {{545, 965}, "redForward"},
                            {{1075, 5}, "redBackward"},   {{545, 955}, "redBackward"},
                            {{5, 1400}, "blueForward"},   {{535, 965}, "blueForward"},
                            {{5, 5}, "blueBackward"},     {{535, 955}, "blueBackward"}};
        for (const Tap& tap : taps) {
            ASSERT_TRUE(t.WaitForInput());
            t.requests.clear();
            t.Click(tap.at);
            EXPECT_EQ(t.requests, std::vector<std::string>{tap.request})
                << tap.at.x << ", " << tap.at.y;
            t.runner.AdvanceSeconds(1.2f);
        }

        for (const char* quarter : {"RedForward", "RedBackward", "BlueForward", "BlueBackward"}) {
            SCOPED_TRACE(quarter);
            engine::SceneObject* still = Named(t.e, std::string(quarter) + "Quadrant", root);
            ASSERT_NE(still, nullptr) << "shown at rest";
            EXPECT_EQ(still->GetComponentsInChildren<engine::Image>().size(), 5u)
                << "four sides of the outline and the arrow";
            engine::SceneObject* arrow = Named(t.e, "Arrow", still);
            ASSERT_NE(arrow, nullptr);
            auto* image = arrow->GetComponent<engine::Image>();
            bool red = quarter[0] == 'R', forward = std::string(quarter).ends_with("Forward");
            EXPECT_EQ(image->color.r > image->color.b, red) << "the pawn's colour";
            // Forward turns red counter-clockwise and blue clockwise.
            bool clockwise = red != forward;
            EXPECT_EQ(image->sprite->name(),
                      clockwise ? "icon_turn_clockwise" : "icon_turn_counter_clockwise");
        }

        EXPECT_EQ(Named(t.e, "HintWords", root), nullptr) << "no words before the hint";
        t.runner.AdvanceSeconds(11);
        engine::SceneObject* words = Named(t.e, "HintWords", root);
        ASSERT_NE(words, nullptr) << "the hint says what each quarter does";
        engine::SceneObject* redForward = Named(t.e, "Words", Named(t.e, "RedForward", words));
        ASSERT_NE(redForward, nullptr);
        auto* text = redForward->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, language.redForward);
        EXPECT_EQ(text->rightToLeft, language.rightToLeft);
        float x = engine::RequireRectTransform(*redForward).anchoredPosition().x;
        EXPECT_EQ(x < 0, language.rightToLeft) << "the words' side of the arrow";
        t.Click({1000, 1400});
        EXPECT_EQ(Named(t.e, "HintWords", root), nullptr) << "gone with the next tap";
    }
}

}  // namespace
}  // namespace tandem
