/*
 * Opens font faces from memory-mapped files, then measures UTF-8 text or rasterises it to RGBA
 * images. Both MeasureText and Render pick a face with Open, split the text with Segments into
 * runs that one face can draw, and set direction and script on each run's face before using it.
 * Faces stay in faces_ until the destructor, keyed by path and index, and are shared by all
 * callers of one instance: asking for another size resizes the face in place. A file that failed
 * to load keeps its entry too, so it is not tried again.
 */
#include "backend/shared/ttf_fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/canvas/font.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 1024;

// Decodes the code point at `i` and moves past it; U+FFFD for a malformed sequence.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    // The cast keeps bytes from 0x80 up positive where char is signed; the shifts and range tests
    // below depend on that.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // A stray continuation byte or an impossible lead byte has already been consumed, so a caller
    // looping on `i` still advances.
    if (extra < 0) return 0xFFFD;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. For D7 90, the lead gives 0x17, and shifting by 6 and adding 0x10 gives
    // U+05D0.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed: it may start a valid character, which
        // the next call then decodes.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// Both ends are inclusive, and the tag is the four-letter script code handed to the shaper.
struct ScriptRange {
    uint32_t first, last;
    const char* tag;
};

// The ranges do not overlap, so their order does not affect the result. Digits, spaces and ASCII
// punctuation are left out on purpose of the lookup: they occur in text of every script and so
// decide nothing.
constexpr ScriptRange kScripts[] = {
    {0x0041, 0x005A, "Latn"}, {0x0061, 0x007A, "Latn"}, {0x00C0, 0x024F, "Latn"},
    {0x0370, 0x03FF, "Grek"}, {0x0400, 0x052F, "Cyrl"}, {0x0590, 0x05FF, "Hebr"},
    {0xFB1D, 0xFB4F, "Hebr"}, {0x0600, 0x06FF, "Arab"}, {0x0750, 0x077F, "Arab"},
    {0x08A0, 0x08FF, "Arab"}, {0xFB50, 0xFDFF, "Arab"}, {0xFE70, 0xFEFF, "Arab"},
    {0x0900, 0x097F, "Deva"}, {0x0E00, 0x0E7F, "Thai"}, {0x3040, 0x309F, "Hira"},
    {0x30A0, 0x30FF, "Kana"}, {0x4E00, 0x9FFF, "Hani"}, {0xAC00, 0xD7AF, "Hang"},
    {0x1E00, 0x1EFF, "Latn"},
};

}  // namespace

// The first character found in the table decides for the whole text: digits followed by Hebrew
// letters give "Hebr". Text with no such character, empty text included, counts as Latin. The
// result is a string literal, so it never needs freeing.
const char* DetectScript(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodePoint(utf8, i);
        for (const ScriptRange& r : kScripts)
            if (cp >= r.first && cp <= r.last) return r.tag;
    }
    return "Latn";
}

TtfFonts::TtfFonts() {
    // The library counts its users: each instance starts it and quits it once, so one instance
    // going away leaves the others' faces working.
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
}

// The order matters: a font reads its tables from the mapping, so it is closed before the memory
// is unmapped, and all fonts are closed before the library is quit.
TtfFonts::~TtfFonts() {
    for (Face& f : faces_) {
        if (f.font) TTF_CloseFont(f.font);
        if (f.mapped) munmap(f.mapped, f.mappedBytes);
    }
    faces_.clear();
    if (ready_) TTF_Quit();
}

// Entries whose file failed to load stay in faces_ with a null font, so the size of faces_ would
// count too many.
size_t TtfFonts::openFaces() const {
    return size_t(
        std::count_if(faces_.begin(), faces_.end(), [](const Face& f) { return f.font; }));
}

// On success fills in the font, its size and its mapping; on any failure leaves the font null and
// the reason in face.error, with the descriptor closed and nothing left mapped.
void TtfFonts::Load(Face& face, int pixelSize) {
    // The file is mapped rather than read: its pages are shared with the page cache and only
    // the tables the faces touch are ever brought in.
    int fd = open(face.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        face.error = std::strerror(errno);
        return;
    }
    struct stat info {};
    // The size limits come from the calls below: mmap rejects a length of zero, and
    // SDL_RWFromConstMem takes its length as an int.
    const char* unfit = fstat(fd, &info) != 0    ? std::strerror(errno)
                        : !S_ISREG(info.st_mode) ? "not a file"
                        : info.st_size <= 0      ? "empty file"
                        : info.st_size > INT_MAX ? "too large"
                                                 : nullptr;
    if (unfit) {
        face.error = unfit;
        close(fd);
        return;
    }
    void* mapped = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // A mapping outlives the descriptor it was made from, so the descriptor can go at once,
    // whether or not mmap succeeded.
    close(fd);
    if (mapped == MAP_FAILED) {
        face.error = std::strerror(errno);
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(mapped, int(info.st_size));
    // The 1 hands `rw` to SDL_ttf, which closes it with the font or when opening fails. The memory
    // behind it still belongs to this class.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index) : nullptr;
    if (!font) {
        face.error = TTF_GetError();
        munmap(mapped, size_t(info.st_size));
        return;
    }
    // Unhinted outlines scale evenly with the size, so text measured at one size and drawn at
    // another keeps its proportions (and the hinting interpreter's cost is saved).
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    face.font = font;
    face.size = pixelSize;
    face.mapped = mapped;
    face.mappedBytes = size_t(info.st_size);
}

// Finds or creates the entry for this path and index. The entry may hold a null font, so callers
// check it. A pointer obtained earlier for the same face is the same object and takes on the new
// size as well.
TtfFonts::Face& TtfFonts::OpenPath(const std::string& path, int index, int size) {
    auto it = std::find_if(faces_.begin(), faces_.end(),
                           [&](const Face& f) { return f.index == index && f.path == path; });
    if (it == faces_.end()) {
        Face& face = faces_.emplace_back();
        face.path = path;
        face.index = index;
        Load(face, size);
        return faces_.back();
    }
    // The size is recorded only when the change succeeded, so a failed change is attempted again
    // on the next call.
    if (it->font && it->size != size && TTF_SetFontSize(it->font, size) == 0) it->size = size;
    return *it;
}

// Falls back to the default font when `font` is null, has no path or cannot be opened; returns
// null only if that fails too. `reported_` limits the log to one message per path, since this runs
// for every text measured or drawn.
TTF_Font* TtfFonts::Open(const Font* font, int size) {
    if (!ready_) return nullptr;
    size = std::clamp(size, 1, kMaxPixelSize);
    if (font && !font->path.empty()) {
        Face& face = OpenPath(font->path, font->faceIndex, size);
        if (face.font) return face.font;
        if (reported_.insert(font->path).second)
            Log::Warning("cannot open font " + font->path + " (" + face.error +
                         "): using the default font");
    }
    Face& fallback = OpenPath(kDefaultFontPath, 0, size);
    if (!fallback.font && reported_.insert(kDefaultFontPath).second)
        Log::Error(std::string("cannot open the default font ") + kDefaultFontPath + " (" +
                   fallback.error + ")");
    return fallback.font;
}

// Direction and script are state of the shared face and persist between calls, so they are set
// anew before each measurement or drawing.
void TtfFonts::Prepare(TTF_Font* face, std::string_view utf8, bool rightToLeft) {
    TTF_SetFontDirection(face, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(face, DetectScript(utf8));
}

// Empty text still gets the font's height and ascent, with zero width; a size of zero or less, or
// no usable face, gives a default Measure.
TtfFonts::Measure TtfFonts::MeasureText(std::string_view utf8, const Font* font, float pixelSize,
                                        bool rightToLeft) {
    Measure m;
    if (pixelSize <= 0) return m;
    // Faces are opened at whole sizes and the results scaled to the fraction: 15.4 opens at 15 and
    // multiplies by about 1.027. A size of 0.3 rounds to 0, is raised to 1, and scales by 0.3.
    int whole = std::max(1, static_cast<int>(std::lround(pixelSize)));
    TTF_Font* face = Open(font, whole);
    if (!face) return m;
    float scale = pixelSize / whole;
    m.height = TTF_FontHeight(face) * scale;
    m.ascent = TTF_FontAscent(face) * scale;
    if (utf8.empty()) return m;
    for (const Segment& segment : Segments(utf8, face, whole)) {
        Prepare(segment.face, segment.text, rightToLeft);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(segment.face, segment.text.c_str(), &w, &h) == 0) m.width += w * scale;
    }
    return m;
}

// Pieces come out in the order of the text, and neighbouring characters with the same face share
// one, so that they are shaped together. With a Hebrew face lacking Latin, a Hebrew word, a space
// and "abc" give two pieces: the word with its space, then "abc".
std::vector<TtfFonts::Segment> TtfFonts::Segments(std::string_view utf8, TTF_Font* face,
                                                  int pixelSize) {
    // Characters the language's face lacks (Latin words and punctuation inside Hebrew or Arabic,
    // say) are drawn with the default face, in pieces of their own.
    TTF_Font* fallback = nullptr;
    std::vector<Segment> out;
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        uint32_t cp = NextCodePoint(utf8, i);
        TTF_Font* use = face;
        if (cp > 0x20 && !TTF_GlyphIsProvided32(face, cp)) {
            if (!fallback) fallback = OpenPath(kDefaultFontPath, 0, pixelSize).font;
            // A character that neither face has stays with the requested face, so it does not
            // split the run.
            if (fallback && fallback != face && TTF_GlyphIsProvided32(fallback, cp)) use = fallback;
        }
        // Spaces join the piece they follow.
        if (cp <= 0x20 && !out.empty()) use = out.back().face;
        if (out.empty() || out.back().face != use)
            out.push_back({std::string(utf8.substr(start, i - start)), use});
        else
            out.back().text.append(utf8.substr(start, i - start));
    }
    return out;
}

// Draws each piece separately and joins them side by side on a common baseline. Returns an image
// of zero width when there is nothing to draw or nothing could be drawn.
TextImage TtfFonts::Render(std::string_view utf8, const Font* font, int pixelSize,
                           bool rightToLeft) {
    TextImage image;
    if (utf8.empty() || pixelSize <= 0) return image;
    TTF_Font* face = Open(font, pixelSize);
    if (!face) return image;
    std::vector<Segment> segments = Segments(utf8, face, pixelSize);
    // Right-to-left pieces lie from right to left: the first one drawn rightmost.
    if (rightToLeft) std::reverse(segments.begin(), segments.end());
    std::vector<TextImage> pieces;
    // The line is at least as tall as the requested face and grows for taller pieces. With ascent
    // 20 and height 26, `below` is 6; a piece with ascent 22 and height 27 raises the ascent to 22
    // and keeps `below`, so the image is 28 rows high.
    int ascent = TTF_FontAscent(face), below = TTF_FontHeight(face) - ascent, width = 0;
    for (const Segment& segment : segments) {
        TextImage piece = RenderPiece(segment.text, segment.face, rightToLeft);
        if (piece.width == 0) continue;
        ascent = std::max(ascent, piece.ascent);
        below = std::max(below, piece.height - piece.ascent);
        width += piece.width;
        pieces.push_back(std::move(piece));
    }
    if (pieces.empty()) return image;
    // A lone piece with a smaller ascent than the line's is not returned as it is: it goes through
    // the copy below, which pads it to the line's baseline.
    if (pieces.size() == 1 && pieces[0].ascent == ascent) return std::move(pieces[0]);
    image.width = width;
    image.height = ascent + below;
    image.ascent = ascent;
    image.rgba.assign(size_t(image.width) * image.height * 4, 0);
    int x = 0;
    for (const TextImage& piece : pieces) {
        // Lowers a piece so its baseline meets the line's: ascent 20 in a line of 22 starts at row
        // 2. Pieces occupy separate columns, so plain copying is enough and no blending is needed.
        int top = ascent - piece.ascent;
        for (int y = 0; y < piece.height; ++y)
            std::memcpy(image.rgba.data() + (size_t(top + y) * image.width + x) * 4,
                        piece.rgba.data() + size_t(y) * piece.width * 4, size_t(piece.width) * 4);
        x += piece.width;
    }
    return image;
}

// Draws in opaque white, so the shape of the text is carried by the alpha channel. A failure at
// either SDL step returns an empty image, which Render skips.
TextImage TtfFonts::RenderPiece(const std::string& text, TTF_Font* face, bool rightToLeft) {
    TextImage image;
    Prepare(face, text, rightToLeft);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return image;
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A, the layout
    // `rgba` holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.ascent = TTF_FontAscent(face);
    image.rgba.resize(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width times 4, while the
    // image is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
