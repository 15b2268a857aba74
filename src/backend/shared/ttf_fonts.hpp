#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font;

// The ISO 15924 tag HarfBuzz shapes a string with, from its first letter of a known script
// ("Latn" when there is none): "Arab", "Hebr", "Cyrl", "Grek", "Thai", "Deva", "Hani" ...
const char* DetectScript(std::string_view utf8);

// An 8-bit RGBA picture of a shaped string in white, so any colour can tint it when drawn.
struct TextImage {
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

// Opens TrueType faces through SDL2_ttf (which shapes with HarfBuzz) and shapes left to right or
// right to left with the script of the text. Each font file is mapped into memory once and opened
// as one face for the whole run, resized to whatever whole pixel size is asked for, so no size
// costs another open, another copy of the file's tables or another HarfBuzz face. A font file
// that cannot be opened is reported once (warning naming the file) and the default face stands
// in for it; the default face itself is opened only when a text uses it or needs a letter from
// it.
class TtfFonts {
  public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TtfFonts();
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool ready() const { return ready_; }

    struct Measure {
        float width = 0, height = 0, ascent = 0;
    };
    // The shaped advance width and the line height and ascent of `font` (null: the default) at
    // `pixelSize` (fractional sizes are scaled from the nearest whole size).
    Measure MeasureText(std::string_view utf8, const Font* font, float pixelSize, bool rightToLeft);
    // The shaped string drawn in white, anti-aliased; empty for an empty string or a failure.
    TextImage Render(std::string_view utf8, const Font* font, int pixelSize, bool rightToLeft);

    // Font files opened so far (one face each, whatever sizes were asked for).
    size_t openFaces() const;

  private:
    struct Face {
        std::string path;
        int index = 0;
        int size = 0;
        TTF_Font* font = nullptr;  // null when the file could not be opened
        void* mapped = nullptr;    // the whole file, read-only, while the face uses it
        size_t mappedBytes = 0;
        std::string error;  // why it could not be opened
    };
    struct Segment {
        std::string text;
        TTF_Font* face = nullptr;
    };
    // The string in pieces by the face that has their glyphs: `face`, or the default face for
    // what `face` lacks.
    std::vector<Segment> Segments(std::string_view utf8, TTF_Font* face, int pixelSize);
    TextImage RenderPiece(const std::string& text, TTF_Font* face, bool rightToLeft);
    TTF_Font* Open(const Font* font, int pixelSize);
    // The file's face resized to `pixelSize`; null when the file cannot be opened (the reason is
    // kept in its entry).
    Face& OpenPath(const std::string& path, int index, int pixelSize);
    static void Load(Face& face, int pixelSize);
    void Prepare(TTF_Font* face, std::string_view utf8, bool rightToLeft);

    bool ready_ = false;
    std::list<Face> faces_;  // every file asked for, opened or not
    std::set<std::string> reported_;
};

}  // namespace engine
