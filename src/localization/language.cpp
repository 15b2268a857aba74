/*
 * Turns a language asset's stored words and settings into what the menus use: numbered titles,
 * fonts and text direction, plus a table of its string fields and a hash. The list forms of
 * ChangeFonts only wrap their arguments and pass them to the span forms, which hold the null and
 * missing-font checks. Identity rests on the abbreviation, so the hash reads no other field.
 */
#include "localization/language.hpp"

#include "engine/canvas/text.hpp"

namespace tandem {

namespace {

// The cast takes the negative constant modulo 2^32, giving 3040497112, so Hash can add it in
// unsigned arithmetic, which wraps where a signed sum could overflow.
constexpr uint32_t kHashOffset = static_cast<uint32_t>(int64_t{-1254470184});

}  // namespace

std::string Language::Joined(const std::string& word, int number) const {
    std::string digits = std::to_string(number);
    // With the word "Level" and 12 this gives "Level12", or "12Level" for a right-to-left
    // language; a space between them has to be part of the word.
    return rightToLeft ? digits + word : word + digits;
}

std::string Language::GetWorld(int worldNumber) const {
    return Joined(worldWord, worldNumber);
}

std::string Language::GetLevel(int levelNumber) const {
    return Joined(levelWord, levelNumber);
}

void Language::ChangeFonts(std::span<engine::Text* const> texts) const {
    // The direction is always the language's own, so leaving a right-to-left language for a
    // left-to-right one without a font of its own turns the texts back; only the font is kept.
    for (engine::Text* text : texts) {
        if (!text) continue;
        if (fontAsset) text->font = fontAsset;
        text->rightToLeft = rightToLeft;
    }
}

void Language::ChangeFonts(std::initializer_list<engine::Text*> texts) const {
    // The span copies nothing; it stays valid because the list's array lives until this call
    // returns.
    ChangeFonts(std::span<engine::Text* const>(texts.begin(), texts.size()));
}

void Language::ChangeFonts(std::span<engine::Text* const> texts, FontOnly) const {
    if (!fontAsset) return;
    for (engine::Text* text : texts)
        if (text) text->font = fontAsset;
}

void Language::ChangeFonts(std::initializer_list<engine::Text*> texts, FontOnly tag) const {
    ChangeFonts(std::span<engine::Text* const>(texts.begin(), texts.size()), tag);
}

std::span<const LanguageStringField> LanguageStringFields() {
    // Static, so the returned span stays valid after the call. Some names differ from their
    // member, such as "languageABR" for languageCode, so a lookup by name must use the spelling
    // given here.
    static const LanguageStringField fields[] = {
        {"languageNativeName", &Language::languageNativeName},
        {"languageABR", &Language::languageCode},
        {"systemLanguage", &Language::systemLanguage},
        {"playButton", &Language::playButton},
        {"continueButton", &Language::continueButton},
        {"worldsButton", &Language::worldsButton},
        {"colorsButton", &Language::colorsButton},
        {"moreGamesButton", &Language::moreGamesButton},
        {"controls", &Language::controls},
        {"bigKeysInput", &Language::bigKeysInput},
        {"swipeInput", &Language::swipeInput},
        {"fourKeyInput", &Language::fourKeyInput},
        {"audioAndSFX", &Language::audioAndSFX},
        {"worldWord", &Language::worldWord},
        {"levelWord", &Language::levelWord},
        {"deletePreviousData", &Language::deletePreviousData},
        {"YouSeemStuckRestart", &Language::youSeemStuckRestart},
        {"noWayToWin", &Language::noWayToWin},
        {"hintGaveUp", &Language::hintGaveUp},
        {"YouJustEarnedANewColor", &Language::youJustEarnedANewColor},
        {"ThanksForPlaying", &Language::thanksForPlaying},
        {"progressNotKept", &Language::progressNotKept},
        {"graphicsLost", &Language::graphicsLost},
        {"needsWebGL2", &Language::needsWebGL2},
    };
    return fields;
}

int32_t Language::Hash() const {
    // Equal abbreviations give equal hashes, in keeping with operator==. The standard promises
    // std::hash values only within one run, so the result is not fit for saving.
    auto hash = static_cast<uint32_t>(std::hash<std::string>{}(languageCode));
    return static_cast<int32_t>(hash + kHashOffset);
}

}  // namespace tandem
