/*
 * Turns a text element's fields into a laid-out result and keeps two of them, one for the current
 * rectangle and one for unbounded lines. Both paths gather the fields through Settings, compare
 * them with the key of the stored result and call LayoutText only on a difference. Each key views
 * its own copy of the string, so copy and key have to be refreshed together.
 */
#include "engine/canvas/text.hpp"

#include <limits>

#include "engine/canvas/event_system.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"

namespace engine {
namespace {

// Text compares by its characters, the font by its address.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.text == b.text && a.richText == b.richText && a.font == b.font &&
           a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment &&
           a.rightToLeft == b.rightToLeft && a.lineSpacing == b.lineSpacing && a.wrap == b.wrap &&
           a.box == b.box;
}

}  // namespace

std::vector<TextRun> Text::runs() const {
    if (!richText)
        return text.empty() ? std::vector<TextRun>{}
                            : std::vector<TextRun>{{text, std::nullopt, 1}};
    return ParseTextMarkup(text);
}

const TextShaper* Text::Shaper() const {
    const TextShaper* shaper = engine().Find<TextShaper>();
    if (!shaper)
        engine().Get<EventSystem>().WarnOnce(
            "no text shaper is installed: every text measures as empty");
    return shaper;
}

TextLayoutSettings Text::Settings(Vec2 box) const {
    TextLayoutSettings s;
    s.text = text;
    s.richText = richText;
    s.font = font.get();
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.rightToLeft = rightToLeft;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.box = box;
    return s;
}

const TextLayout& Text::layout() {
    TextLayoutSettings s = Settings(rectTransform().size());
    if (!layout_ || !SameSettings(s, layoutKey_)) {
        layout_ = LayoutText(s, Shaper());
        layoutText_ = text;  // the key must not view a string that may change
        layoutKey_ = s;
        layoutKey_.text = layoutText_;
    }
    // The reference names the stored layout, which a later call overwrites once an input has
    // changed.
    return *layout_;
}

Vec2 Text::preferredSize() {
    // Box, wrap and alignment are fixed here, so resizing or realigning the element leaves this
    // key equal. UpperLeft has fraction 0, which multiplies the huge box width away to x = 0.
    TextLayoutSettings s = Settings({std::numeric_limits<float>::max(), 0});
    s.wrap = false;
    s.alignment = TextAnchor::UpperLeft;
    if (!preferred_ || !SameSettings(s, preferredKey_)) {
        preferred_ = LayoutText(s, Shaper());
        preferredText_ = text;
        preferredKey_ = s;
        preferredKey_.text = preferredText_;
    }
    return {preferred_->width, preferred_->height};
}

}  // namespace engine
