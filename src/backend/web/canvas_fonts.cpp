// The browser build's fonts: text is measured and drawn by the page's 2D canvas, which shapes
// every script (Arabic joining, Hebrew, marks) and lays out mixed directions itself. The font
// files the languages name are preloaded at their paths and handed to the page as font faces
// before the first frame (see web_runner.cpp); letters a face lacks fall back to the default
// face, then to the page's sans-serif.
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "backend/shared/ttf_fonts.hpp"
#include "engine/canvas/font.hpp"

// clang-format off
EM_JS(void, tandem_text_measure, (const char* text, const char* path, float size, int rtl,
                                  float* out), {
    const m = Module.tandemText.measure(UTF8ToString(text), UTF8ToString(path), size, rtl);
    HEAPF32[(out >> 2) + 0] = m.width;
    HEAPF32[(out >> 2) + 1] = m.ascent + m.descent;
    HEAPF32[(out >> 2) + 2] = m.ascent;
});
EM_JS(int, tandem_text_render, (const char* text, const char* path, int size, int rtl, int* out), {
    const image = Module.tandemText.render(UTF8ToString(text), UTF8ToString(path), size, rtl);
    if (!image) return 0;
    const bytes = _malloc(image.data.length);
    HEAPU8.set(image.data, bytes);
    HEAP32[(out >> 2) + 0] = image.width;
    HEAP32[(out >> 2) + 1] = image.height;
    HEAP32[(out >> 2) + 2] = image.ascent;
    return bytes;
});
// clang-format on

namespace engine {
namespace {

std::string PathOf(const Font* font) {
    return font ? font->path : "";
}

}  // namespace

TtfFonts::TtfFonts() {
    ready_ = true;
}
TtfFonts::~TtfFonts() = default;

TtfFonts::Measure TtfFonts::MeasureText(std::string_view utf8, const Font* font, float pixelSize,
                                        bool rightToLeft) {
    std::string text(utf8);
    float out[3] = {0, 0, 0};
    tandem_text_measure(text.c_str(), PathOf(font).c_str(), pixelSize, rightToLeft, out);
    return {out[0], out[1], out[2]};
}

TextImage TtfFonts::Render(std::string_view utf8, const Font* font, int pixelSize,
                           bool rightToLeft) {
    TextImage image;
    if (utf8.empty() || pixelSize <= 0) return image;
    std::string text(utf8);
    int size[3] = {0, 0, 0};
    auto* bytes = reinterpret_cast<uint8_t*>(
        tandem_text_render(text.c_str(), PathOf(font).c_str(), pixelSize, rightToLeft, size));
    if (!bytes) return image;
    image.width = size[0];
    image.height = size[1];
    image.ascent = size[2];
    image.rgba.assign(bytes, bytes + size_t(size[0]) * size[1] * 4);
    std::free(bytes);
    return image;
}

}  // namespace engine

// clang-format off
EM_JS(void, tandem_text_init, (), {
    const T = Module.tandemText = {ready: false, families: new Map()};
    const canvas = document.createElement("canvas");
    const ctx = canvas.getContext("2d", {willReadFrequently: true});
    const familyOf = (path) => {
        const name = path.substring(path.lastIndexOf("/") + 1).replace(/[.][^.]*$/, "");
        return "tandem-" + name.replace(/[^A-Za-z0-9-]/g, "");
    };
    const cssFont = (path, size) => {
        const own = path && T.families.has(path) ? '"' + T.families.get(path) + '", ' : "";
        return size + 'px ' + own + '"tandem-NotoSans-Regular", sans-serif';
    };
    T.measure = (text, path, size, rtl) => {
        ctx.font = cssFont(path, size);
        ctx.direction = rtl ? "rtl" : "ltr";
        const m = ctx.measureText(text || "M");
        return {width: text ? m.width : 0, ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent};
    };
    T.render = (text, path, size, rtl) => {
        const m = T.measure(text, path, size, rtl);
        const ascent = Math.ceil(m.ascent), height = ascent + Math.ceil(m.descent);
        const width = Math.ceil(m.width);
        if (width <= 0 || height <= 0) return null;
        canvas.width = width;
        canvas.height = height;
        ctx.font = cssFont(path, size);
        ctx.direction = rtl ? "rtl" : "ltr";
        ctx.textAlign = "left";
        ctx.textBaseline = "alphabetic";
        ctx.fillStyle = "#ffffff";
        ctx.clearRect(0, 0, width, height);
        ctx.fillText(text, 0, ascent);
        return {width, height, ascent, data: ctx.getImageData(0, 0, width, height).data};
    };
    // Every font file preloaded into the file system becomes a face of the page.
    const folder = "/usr/share/fonts/truetype/noto";
    let files = [];
    try { files = FS.readdir(folder).filter(f => /[.](ttf|otf)$/i.test(f)); } catch (e) {}
    const loads = files.map((file) => {
        const path = folder + "/" + file;
        const face = new FontFace(familyOf(path), FS.readFile(path));
        T.families.set(path, familyOf(path));
        document.fonts.add(face);
        return face.load().catch((e) => console.warn("tandem: cannot use the font " + path + ": " + e));
    });
    Promise.all(loads).then(() => { T.ready = true; });
});
EM_JS(int, tandem_text_ready, (), { return Module.tandemText && Module.tandemText.ready ? 1 : 0; });
// clang-format on

namespace engine {

void StartCanvasFonts() {
    tandem_text_init();
}
bool CanvasFontsReady() {
    return tandem_text_ready() != 0;
}

}  // namespace engine
