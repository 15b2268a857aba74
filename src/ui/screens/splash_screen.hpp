#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"
#include "engine/tween/tween_handle.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"

namespace tandem {

class BoolValue;
class Sound;

enum class SplashScreenElementType { Image = 0, Text = 1, Audio = 2, ImageAndText = 3 };

// One step of the splash: a picture, a localised line, both, or a sound.
struct SplashScreenElement {
    SplashScreenElementType type = SplashScreenElementType::Image;
    float holdTime = 0;
    engine::Ref<engine::Sprite> image;
    engine::Ref<LocalizedTextObject> text;
    engine::Ref<engine::AudioClip> audio;
    float audioVolume = 1;
};

// The start-up sequence: each element fades in, rests and fades out, with a pause before each
// and after the last; then the end response runs and the splash fades away. It plays once per
// run (`shownThisRun`, a run-long flag, says it has begun): a later start goes straight to the
// end response. After its first second a tap, a click or a key skips to the end.
class SplashScreen : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> changingCanvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::AudioSource> audioSource;
    float fadeTime = 0.6f;
    float timeBetweenElements = 0.8f;
    bool holdAfterLast = false;
    engine::Response<> endOfSplashScreen;
    std::vector<SplashScreenElement> elements;

    // Set once a splash has begun in this run; without it, every start plays the splash.
    engine::Ref<BoolValue> shownThisRun;

    void TransitionHoldTime();
    void AnimateNext();
    void AnimateIn();
    void ElementHoldTime();
    void AnimateOut();
    void EndSplashScreen();
    // Asks the game's audio manager to play `musicSound` as the music (for the end response).
    void PlayMusic(Sound* musicSound);

    // Seconds after the start before a tap, a click or a key skips the splash.
    static constexpr float kSkippableAfter = 1.0f;

    int elementsCounter() const { return elementsCounter_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine HoldTimeLoop(float holdTime, std::function<void()> afterWait);
    engine::Routine DecodeAhead(float wait, engine::Ref<engine::Sprite> picture);
    void ShowText(const SplashScreenElement& element);
    void FadeChangingGroupIn();

    engine::Ref<Language> currentLanguageRef_;  // the language when the splash began
    int elementsCounter_ = -1;
    float playingFor_ = 0;
    bool ended_ = true;  // not playing: not yet begun, or the end response has run
    engine::TweenHandle fade_;
};

}  // namespace tandem
