#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/asset.hpp"
#include "engine/canvas/font.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/ref.hpp"

namespace engine {
class Text;
}

namespace tandem {

// A language: its name, abbreviation, font, writing direction and the short texts of the menus
// and messages. The abbreviation identifies it everywhere: two language assets with the same
// abbreviation are the same language.
class Language : public engine::Asset {
  public:
    // Selects the plain form of ChangeFonts, which leaves the elements' direction alone.
    struct FontOnly {};

    std::string languageNativeName;
    std::string languageCode;
    engine::Ref<engine::Sprite> languageIcon;
    // The device-language code this language serves ("en", "ar"), see SystemLanguage.
    std::string systemLanguage;
    bool rightToLeft = false;
    engine::Ref<engine::Font> fontAsset;
    std::string playButton;
    std::string continueButton;
    std::string worldsButton;
    std::string colorsButton;
    std::string moreGamesButton;
    std::string controls;
    std::string bigKeysInput;
    std::string swipeInput;
    std::string fourKeyInput;
    std::string audioAndSFX;
    std::string worldWord;
    std::string levelWord;
    std::string deletePreviousData;
    std::string youSeemStuckRestart;
    // The hint's notices: no win can be reached from the position any more; the search for a
    // hint gave up at its limit.
    std::string noWayToWin;
    std::string hintGaveUp;
    std::string youJustEarnedANewColor;
    std::string thanksForPlaying;
    // Said by the browser's page rather than drawn by the game: progress cannot be stored on
    // this device (storage full or turned off), the graphics were lost and did not come back,
    // and the browser cannot draw with WebGL2.
    std::string progressNotKept;
    std::string graphicsLost;
    std::string needsWebGL2;

    // The word and the number joined without a separator: word first for a left-to-right
    // language, number first for a right-to-left one.
    std::string GetWorld(int worldNumber) const;
    std::string GetLevel(int levelNumber) const;

    // Sets every element's right-to-left flag to `rightToLeft` and its font to `fontAsset`;
    // without a font asset the font stays as it is. Null entries are skipped.
    void ChangeFonts(std::span<engine::Text* const> texts) const;
    void ChangeFonts(std::initializer_list<engine::Text*> texts) const;
    // The plain form: sets only the font (again, only when there is a font asset).
    void ChangeFonts(std::span<engine::Text* const> texts, FontOnly) const;
    void ChangeFonts(std::initializer_list<engine::Text*> texts, FontOnly) const;

    bool Equals(std::string_view lang) const { return languageCode == lang; }
    bool Equals(const Language& other) const { return languageCode == other.languageCode; }
    // The string hash of the abbreviation plus a fixed constant, in wrapping 32-bit arithmetic.
    int32_t Hash() const;

    friend bool operator==(const Language& a, const Language& b) { return a.Equals(b); }

  private:
    std::string Joined(const std::string& word, int number) const;
};

// A string field of Language by its field name, for loaders and content checks.
struct LanguageStringField {
    const char* name;
    std::string Language::*member;
};

// Every string field of Language, in field order (names, abbreviation, device language, texts).
std::span<const LanguageStringField> LanguageStringFields();

}  // namespace tandem

template <>
struct std::hash<tandem::Language> {
    size_t operator()(const tandem::Language& language) const {
        return static_cast<size_t>(static_cast<uint32_t>(language.Hash()));
    }
};
