/*
 * Plays the splash as a chain of callbacks in which each step starts the next. TransitionHoldTime
 * pauses, AnimateNext moves the counter on, AnimateIn fades the element in, ElementHoldTime lets
 * it rest, and AnimateOut fades it out and returns to TransitionHoldTime, until the counter passes
 * the last element and EndSplashScreen runs. One wait or fade carries the chain at a time, so the
 * single handle fade_ is enough to stop it. Update runs beside the chain and can cut it short, and
 * ended_ keeps it from doing so once the end has begun.
 */
#include "ui/screens/splash_screen.hpp"

#include "audio/audio_manager.hpp"
#include "core/bool_value.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"
#include "engine/time.hpp"
#include "localization/localization_manager.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

namespace {

// Takes the component and not its object, so callers can pass an unset reference without a test.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void SplashScreen::Start() {
    // On this path ended_ keeps its initial true, so Update ignores input.
    if (shownThisRun && shownThisRun->value) {
        endOfSplashScreen.Invoke();
        return;
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    SetShown(image.get(), false);
    SetShown(text.get(), false);
    currentLanguageRef_ = engine().Get<LocalizationManager>().GetLanguage();
    // Set at the beginning and not at the end, so a skipped splash counts as shown too.
    if (shownThisRun) shownThisRun->value = true;
    ended_ = false;
    playingFor_ = 0;
    if (elements.empty()) {
        EndSplashScreen();
        return;
    }
    // Stands before the first element: AnimateNext adds one before it reads the list.
    elementsCounter_ = -1;
    TransitionHoldTime();
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the wait.
engine::Routine SplashScreen::HoldTimeLoop(float holdTime, std::function<void()> afterWait) {
    co_await engine::Wait::Seconds(holdTime);
    afterWait();
}

engine::Routine SplashScreen::DecodeAhead(float wait, engine::Ref<engine::Sprite> picture) {
    co_await engine::Wait::Seconds(wait);
    if (picture) picture->EnsureLoaded();
}

void SplashScreen::TransitionHoldTime() {
    // The cast matters: compared with an unsigned size, the starting -1 would turn into a huge
    // number and fail the test. After the last of two elements the counter is 1, so one more pause
    // is held before AnimateNext reaches 2 and ends the splash.
    if (elementsCounter_ < static_cast<int>(elements.size()) || holdAfterLast) {
        StartRoutine(HoldTimeLoop(timeBetweenElements, [this] { AnimateNext(); }));
        // The next picture is decoded half-way through the pause, in a frame that draws nothing
        // new, rather than in the busy frame that first shows it.
        size_t next = static_cast<size_t>(elementsCounter_ + 1);
        if (next < elements.size() && elements[next].type != SplashScreenElementType::Text &&
            elements[next].type != SplashScreenElementType::Audio)
            StartRoutine(DecodeAhead(timeBetweenElements / 2, elements[next].image));
    } else {
        EndSplashScreen();
    }
}

void SplashScreen::AnimateNext() {
    ++elementsCounter_;
    if (elementsCounter_ < static_cast<int>(elements.size()))
        AnimateIn();
    else
        EndSplashScreen();
}

// Uses the language stored by Start, so one splash keeps to one language; with none, the text
// object's fallback is shown.
void SplashScreen::ShowText(const SplashScreenElement& element) {
    engine::Text* shown = text.get();
    if (!shown) return;
    if (Language* language = currentLanguageRef_.get()) {
        language->ChangeFonts({shown});
        if (element.text) shown->text = element.text->GetCorrespondingText(language->languageCode);
    } else if (element.text) {
        shown->text = element.text->fallbackText;
    }
}

void SplashScreen::FadeChangingGroupIn() {
    engine::CanvasGroup* group = changingCanvasGroup.get();
    // With no group to fade, the chain must still be carried on by hand, or the splash would stop
    // at this element.
    if (!group) {
        ElementHoldTime();
        return;
    }
    group->alpha = 0;
    fade_ = FadeGroup(*group, 1, fadeTime).OnComplete([this] { ElementHoldTime(); });
}

void SplashScreen::AnimateIn() {
    // The index has to be within the list; AnimateNext checks it before calling, and the counter
    // stays put until the element has faded out.
    const SplashScreenElement& element = elements[size_t(elementsCounter_)];
    switch (element.type) {
        case SplashScreenElementType::Image:
            SetShown(image.get(), true);
            SetShown(text.get(), false);
            if (image) image->sprite = element.image;
            FadeChangingGroupIn();
            break;
        case SplashScreenElementType::Text:
            SetShown(image.get(), false);
            SetShown(text.get(), true);
            ShowText(element);
            FadeChangingGroupIn();
            break;
        case SplashScreenElementType::ImageAndText:
            SetShown(image.get(), true);
            SetShown(text.get(), true);
            ShowText(element);
            if (image) image->sprite = element.image;
            FadeChangingGroupIn();
            break;
        case SplashScreenElementType::Audio: {
            engine::AudioSource* source = audioSource.get();
            if (!source) {
                ElementHoldTime();
                break;
            }
            // Silenced before Play, so that the sound starts unheard and climbs to the element's
            // own volume.
            source->SetVolume(0);
            source->clip = element.audio;
            source->Play();
            fade_ = FadeVolume(*source, element.audioVolume, fadeTime).OnComplete([this] {
                ElementHoldTime();
            });
            break;
        }
    }
}

void SplashScreen::ElementHoldTime() {
    const SplashScreenElement& element = elements[size_t(elementsCounter_)];
    StartRoutine(HoldTimeLoop(element.holdTime, [this] { AnimateOut(); }));
}

void SplashScreen::AnimateOut() {
    const SplashScreenElement& element = elements[size_t(elementsCounter_)];
    if (element.type == SplashScreenElementType::Audio) {
        engine::AudioSource* source = audioSource.get();
        if (!source) {
            TransitionHoldTime();
            return;
        }
        // The sound fades from where it is and then stops: no jump to full volume first, no
        // source left playing unheard.
        engine::Ref<engine::AudioSource> playing(source);
        fade_ = FadeVolume(*source, 0, fadeTime).OnComplete([this, playing] {
            if (playing) playing->Stop();
            TransitionHoldTime();
        });
        return;
    }
    engine::CanvasGroup* group = changingCanvasGroup.get();
    if (!group) {
        TransitionHoldTime();
        return;
    }
    group->alpha = 1;
    fade_ = FadeGroup(*group, 0, fadeTime).OnComplete([this] { TransitionHoldTime(); });
}

void SplashScreen::Update() {
    if (ended_) return;
    // Unscaled time, so the wait before skipping does not stretch when game time is slowed or
    // stopped.
    playingFor_ += engine().time().unscaledDeltaTime();
    if (playingFor_ < kSkippableAfter) return;
    const engine::Input& input = engine().Get<engine::Input>();
    bool touched = false;
    // Just a touch that begins in this frame counts; a finger resting on the screen since before
    // the first second does not skip.
    for (const engine::Touch& t : input.touches())
        touched = touched || t.phase == engine::TouchPhase::Began;
    if (!touched && !input.pointerWentDown() && !input.anyKeyDown()) return;
    // Skipped: what is under way stops, a sound of the splash included, and the splash ends.
    StopAllRoutines();
    // Has to precede EndSplashScreen, which stores its own fade in fade_; killed afterwards, the
    // closing fade would be the one to stop.
    fade_.Kill();
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    EndSplashScreen();
}

void SplashScreen::PlayMusic(Sound* musicSound) {
    // With no live audio manager the request is dropped.
    if (AudioManager* audio = FindLive<AudioManager>(engine())) audio->PlayMusic(musicSound);
}

void SplashScreen::EndSplashScreen() {
    // Set before the response and the fade, because Update may still run while the splash fades
    // and a second press would otherwise run the end response again.
    ended_ = true;
    // The response runs as the closing fade starts, not when it is over.
    endOfSplashScreen.Invoke();
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::CanvasGroup> splash(group);
    engine::Ref<SplashScreen> self(this);
    // The group goes on blocking the pointer until it is fully transparent, so presses during the
    // fade do not reach what lies beneath. The object is switched off last, once nothing is left
    // to draw.
    fade_ = FadeGroup(*group, 0, fadeTime).OnComplete([splash, self] {
        if (splash) {
            splash->interactable = false;
            splash->blocksRaycasts = false;
        }
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace tandem
