/*
 * Runs a splash screen frame by frame and checks its timing, skipping, picture loading, texts and
 * sound. For each element the splash waits, fades it in, rests and fades it out; after a last wait
 * it raises its end event and fades away. The scene counts those end events and notes the time of
 * the last one. Tests that need sprites, clips or languages fill in the elements after
 * construction but before the first frame. A flag shared by successive splashes lets a later one
 * go straight to its end.
 */
#include "ui/screens/splash_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "backend/headless/headless_input.hpp"
#include "core/bool_value.hpp"
#include "ui/ui_fixture.hpp"

namespace tandem {
namespace {

// A splash with every part wired, under the test canvas; times in the fixture's 1/64 s frames.
struct SplashRun : testing::UiScene {
    SplashScreen* splash = nullptr;
    engine::CanvasGroup* whole = nullptr;
    engine::CanvasGroup* changing = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    engine::AudioSource* source = nullptr;
    int ended = 0;
    float endedAt = -1;
    // Belongs to the scene and not to a splash, so it keeps its value when one splash is destroyed
    // and Build makes the next.
    BoolValue& shownThisRun = engine.assets().Create<BoolValue>("SplashShown");

    explicit SplashRun(std::vector<SplashScreenElement> elements) { Build(std::move(elements)); }
    // A splash of the scene, as each visit of the menu builds one.
    void Build(std::vector<SplashScreenElement> elements) {
        // All the parts are created and connected inside this scope, which closes when Build
        // returns.
        engine::Engine::ConstructionScope scope(engine);
        engine::SceneObject& root = engine.CreateObject("Splash", canvas);
        root.AddComponent<engine::RectTransform>();
        whole = &root.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& area = engine.CreateObject("Area", &root.transform());
        area.AddComponent<engine::RectTransform>();
        changing = &area.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& picture = engine.CreateObject("Picture", &area.transform());
        image = &picture.AddComponent<engine::Image>();
        engine::SceneObject& line = engine.CreateObject("Line", &area.transform());
        text = &line.AddComponent<engine::Text>();
        source = &root.AddComponent<engine::AudioSource>();
        // Keeps the source from starting by itself, so any sound heard was started by the splash.
        source->playOnAwake = false;
        splash = &root.AddComponent<SplashScreen>();
        splash->canvasGroup = *whole;
        splash->changingCanvasGroup = *changing;
        splash->image = *image;
        splash->text = *text;
        splash->audioSource = *source;
        splash->shownThisRun = shownThisRun;
        splash->elements = std::move(elements);
        // Counts instead of setting a flag, so a test can tell one end from two. Every splash made
        // by Build adds to the same counter.
        splash->endOfSplashScreen.Add([this] {
            ++ended;
            endedAt = engine.time().time();
        });
    }

    // Makes a line with a fallback and, if a language is named, one translation. That language is
    // looked up among the assets, so it must have been made before.
    LocalizedTextObject& Line(const std::string& fallback, const std::string& abr = "",
                              const std::string& translated = "") {
        auto& object = engine.assets().Create<LocalizedTextObject>("line" + fallback);
        object.fallbackText = fallback;
        if (!abr.empty())
            object.translations.push_back({engine.assets().Find<Language>(abr), translated});
        return object;
    }
};

SplashScreenElement Element(SplashScreenElementType type, float hold) {
    SplashScreenElement e;
    e.type = type;
    e.holdTime = hold;
    return e;
}

TEST(SplashScreen, EndsAfterEveryPauseFadeAndRestThenFadesAway) {
    // Two elements, f = 0.6, p = 0.8, rests 0.5 and 1: the end comes after
    // 2 (0.8 + 1.2) + 1.5 + 0.8 = 6.3 s and the splash is gone 0.6 s later.
    SplashRun run({Element(SplashScreenElementType::Image, 0.5f),
                   Element(SplashScreenElementType::Text, 1.0f)});
    // The first element takes 0.8 + 0.6 + 0.5 + 0.6 = 2.5 s and the second 0.8 + 0.6 + 1 + 0.6 = 3
    // s. With the last pause of 0.8 s that makes 6.3 s, so the end has to fall between the two
    // checks at 6.2 and 6.4 s.
    run.runner.AdvanceSeconds(6.2f);
    EXPECT_EQ(run.ended, 0);
    run.runner.AdvanceSeconds(0.2f);
    EXPECT_EQ(run.ended, 1);
    EXPECT_NEAR(run.endedAt, 6.3f, 10.0f / 64);  // each wait and fade starts on a frame
    // The end event comes before the final fade, so the splash is still active here and switches
    // itself off 0.6 s later.
    EXPECT_TRUE(run.splash->gameObject().activeSelf());
    run.runner.AdvanceSeconds(0.7f);
    EXPECT_FALSE(run.splash->gameObject().activeSelf());
    // Once gone, the splash must no longer catch presses meant for what lies under it.
    EXPECT_FALSE(run.whole->blocksRaycasts);
    EXPECT_FALSE(run.whole->interactable);
    EXPECT_EQ(run.ended, 1);
}

// A picture read when first needed is decoded half-way through the pause before its element,
// while nothing shows it yet, not in the frame that first draws it.
TEST(SplashScreen, ATapAClickOrAKeySkipsItAfterItsFirstSecond) {
    using Press = void (*)(engine::HeadlessInput&);
    // Plain function pointers are enough, as these lambdas capture nothing, and they let three
    // kinds of input share one table.
    const std::pair<const char*, Press> presses[] = {
        {"tap",
         [](engine::HeadlessInput& in) {
             in.TouchDown(1, {100, 100});
         }},
        {"click",
         [](engine::HeadlessInput& in) {
             in.PointerDown({100, 100});
         }},
        {"key", [](engine::HeadlessInput& in) { in.KeyDown(engine::Key::Space); }},
    };
    for (const auto& [what, press] : presses) {
        // Left alone, this splash would end after 0.8 + 0.6 + 5 + 0.6 + 0.8 = 7.8 s. An end seen
        // soon after 1.5 s can therefore only come from the press.
        SplashRun run({Element(SplashScreenElementType::Image, 5)});
        auto& input =
            run.engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        run.runner.AdvanceSeconds(0.5f);
        press(input);
        run.runner.AdvanceFrames(2);
        EXPECT_EQ(run.ended, 0) << what << ": not in the first second";
        input.Queue(engine::InputEvent::LostFocus());  // let go of what was held
        run.runner.AdvanceSeconds(1);
        press(input);
        run.runner.AdvanceFrames(2);
        EXPECT_EQ(run.ended, 1) << what;
        // Goes past the 7.8 s at which the sequence would have ended by itself. Had the skip left
        // it running, a second end would be counted here.
        run.runner.AdvanceSeconds(8);
        EXPECT_EQ(run.ended, 1) << what << ": the end runs once";
        EXPECT_FALSE(run.splash->gameObject().activeSelf()) << what;
    }
}

TEST(SplashScreen, EachPictureIsDecodedDuringThePauseBeforeIt) {
    struct Decode {
        double time;
        bool shown;  // whether the splash's picture was showing then
    };
    // Declared before the scene, since the loaders write to it, so it outlives the sprites that
    // hold them.
    std::vector<Decode> decodes;
    SplashRun run({Element(SplashScreenElementType::Image, 0.5f),
                   Element(SplashScreenElementType::Text, 0.5f),
                   Element(SplashScreenElementType::ImageAndText, 0.5f)});
    for (int i : {0, 1, 2}) {
        auto& sprite = run.engine.assets().Create<engine::Sprite>("picture" + std::to_string(i));
        // The loader runs when the pixels are first needed, and it notes the moment and whether
        // the picture was showing. It supplies 2 x 2 pixels of four bytes, 16 in all.
        sprite.SetLoader(2, 2, [&](engine::Sprite& s) {
            decodes.push_back({run.engine.time().time(), run.image->gameObject().activeSelf()});
            s.SetPixels(2, 2, std::vector<uint8_t>(16, 255));
        });
        run.splash->elements[size_t(i)].image = sprite;
    }
    run.runner.AdvanceSeconds(8);
    // Each element takes 0.8 + 0.6 + 0.5 + 0.6 s; the text's picture is never needed.
    ASSERT_EQ(decodes.size(), 2u);
    // Half of the 0.8 s pause is 0.4 s. The third element begins after two of 2.5 s, so its
    // picture is due at 5 + 0.4 = 5.4 s.
    EXPECT_NEAR(decodes[0].time, 0.4f, 2.0f / 64);
    EXPECT_NEAR(decodes[1].time, 2 * 2.5f + 0.4f, 8.0f / 64);  // each wait starts on a frame
    for (const Decode& d : decodes) EXPECT_FALSE(d.shown) << d.time;
}

TEST(SplashScreen, AnEmptyListEndsAtOnceAndASecondStartOnlyRunsTheEnd) {
    {
        SplashRun run({});
        run.runner.AdvanceFrames(1);
        // With no elements there is no last pause either: the end comes in the first frame. The
        // fade of 0.6 s still follows, which is why the splash is active now and gone after 0.7 s.
        EXPECT_EQ(run.ended, 1);
        EXPECT_TRUE(run.splash->gameObject().activeSelf());
        run.runner.AdvanceSeconds(0.7f);
        EXPECT_FALSE(run.splash->gameObject().activeSelf());
    }
    SplashRun again({Element(SplashScreenElementType::Image, 1)});
    again.runner.AdvanceFrames(1);
    // The flag is set as soon as the splash starts, well before it ends, so leaving the scene
    // half-way also counts as having seen it.
    EXPECT_TRUE(again.shownThisRun.value);
    // The same run of the game enters the scene again: straight to the end, splash untouched.
    again.splash->gameObject().Destroy();
    again.runner.AdvanceFrames(1);
    again.Build({Element(SplashScreenElementType::Image, 1)});
    // Cleared so that only the end of the second splash is counted.
    again.ended = 0;
    // An odd value that a fade would overwrite. Finding it unchanged three seconds later shows
    // that the second splash never touched its group.
    again.whole->alpha = 0.25f;
    again.runner.AdvanceFrames(1);
    EXPECT_EQ(again.ended, 1);
    again.runner.AdvanceSeconds(3);
    EXPECT_EQ(again.ended, 1);
    EXPECT_EQ(again.whole->alpha, 0.25f);
    EXPECT_TRUE(again.splash->gameObject().activeSelf());
    EXPECT_TRUE(again.image->gameObject().activeSelf());
}

TEST(SplashScreen, TextHidesThePictureAndUsesTheLanguageOfTheStart) {
    SplashRun run({});
    // The language is made and put in use before the first frame, as the splash takes its language
    // when it starts. The line below also needs it to exist for its translation.
    Language& hebrew = run.MakeLanguage("he", true);
    run.Use(hebrew);
    SplashScreenElement picture = Element(SplashScreenElementType::Image, 0.1f);
    auto& sprite = run.engine.assets().Create<engine::Sprite>("logo");
    picture.image = sprite;
    SplashScreenElement line = Element(SplashScreenElementType::Text, 0.1f);
    line.text = run.Line("Two pawns", "he", "שני כלים");
    SplashScreenElement both = Element(SplashScreenElementType::ImageAndText, 0.1f);
    both.image = sprite;
    both.text = line.text;
    run.splash->elements = {picture, line, both};

    // Runs until the given element, counted from zero, is visibly fading in, and returns false if
    // that never happens. Waiting for some opacity matters: during the pause before an element,
    // the picture and text need not be its own yet.
    auto fadingIn = [&](int element) {
        return run.runner.AdvanceUntil(
            [&] { return run.splash->elementsCounter() == element && run.changing->alpha > 0.2f; });
    };
    ASSERT_TRUE(fadingIn(0));
    // The three elements take the picture and the text through each combination: picture only,
    // text only, then both. The last one shows that a part hidden earlier is switched on again.
    EXPECT_TRUE(run.image->gameObject().activeSelf());
    EXPECT_FALSE(run.text->gameObject().activeSelf());
    EXPECT_EQ(run.image->sprite.get(), &sprite);
    ASSERT_TRUE(fadingIn(1));
    EXPECT_FALSE(run.image->gameObject().activeSelf());
    EXPECT_TRUE(run.text->gameObject().activeSelf());
    // The translation must win over the fallback "Two pawns", and the direction and font must come
    // from the same language.
    EXPECT_EQ(run.text->text, "שני כלים");
    EXPECT_TRUE(run.text->rightToLeft);
    EXPECT_EQ(run.text->font.get(), hebrew.fontAsset.get());
    ASSERT_TRUE(fadingIn(2));  // picture and line together
    EXPECT_TRUE(run.image->gameObject().activeSelf());
    EXPECT_TRUE(run.text->gameObject().activeSelf());
}

TEST(SplashScreen, ASoundFadesInToItsVolumeAndOutFromWhereItIsThenStops) {
    SplashRun run({});
    SplashScreenElement sound = Element(SplashScreenElementType::Audio, 0.5f);
    auto& clip = run.engine.assets().Create<engine::AudioClip>("chime");
    // Ten seconds of sound, far longer than the 0.8 + 0.6 + 0.5 + 0.6 = 2.5 s of the element. If
    // the source is silent at the end, the splash stopped it, not the end of the clip.
    clip.SetData(std::vector<float>(44100 * 10, 0.1f), 1, 44100);
    sound.audio = clip;
    sound.audioVolume = 0.4f;
    run.splash->elements = {sound};

    // The rest lasts from 1.4 to 1.9 s, so at 1.5 s the volume should be steady at the element's
    // own 0.4.
    run.runner.AdvanceSeconds(0.8f + 0.6f + 0.1f);  // faded in, resting
    EXPECT_TRUE(run.source->isPlaying());
    EXPECT_NEAR(run.source->volume(), 0.4f, 1e-4);
    float highest = 0;
    // Two more seconds, one frame at a time, cover the fade out from 1.9 to 2.5 s and what
    // follows. Looking at every frame catches a jump in volume that lasts only one.
    for (int i = 0; i < 64 * 2; ++i) {
        run.runner.AdvanceFrames(1);
        highest = std::max(highest, run.source->volume());
    }
    EXPECT_LE(highest, 0.4f + 1e-4);        // never jumps to full volume on the way out
    EXPECT_FALSE(run.source->isPlaying());  // and does not go on playing unheard
}

}  // namespace
}  // namespace tandem
