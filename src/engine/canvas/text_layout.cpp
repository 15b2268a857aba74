#include "engine/canvas/text_layout.hpp"

#include <algorithm>

#include "engine/canvas/text_markup.hpp"
#include "engine/canvas/text_shaper.hpp"

namespace engine {
namespace {

struct Piece {
    std::string text;
    Color color;
    float size;
};

class Layouter {
  public:
    Layouter(const TextLayoutSettings& s, const TextShaper* shaper) : s_(s), shaper_(shaper) {}

    TextLayout Run() {
        std::vector<TextRun> runs;
        if (s_.richText)
            runs = ParseTextMarkup(s_.text);
        else if (!s_.text.empty())
            runs.push_back({std::string(s_.text), std::nullopt, 1});
        SplitIntoParagraphs(runs);
        Place();
        return std::move(out_);
    }

  private:
    TextMetrics Measure(std::string_view text, float size) const {
        if (!shaper_) return {};
        return shaper_->Measure(text, s_.font, size, s_.rightToLeft);
    }

    // Breaks runs into words (text up to and including the following spaces), one list of
    // pieces per paragraph.
    void SplitIntoParagraphs(const std::vector<TextRun>& runs) {
        std::vector<Piece> paragraph;
        for (const TextRun& run : runs) {
            Color color = run.color.value_or(s_.color);
            float size = s_.fontSize * run.sizeScale;
            std::string word;
            auto flush = [&] {
                if (!word.empty()) paragraph.push_back({std::move(word), color, size});
                word.clear();
            };
            for (size_t i = 0; i < run.text.size(); ++i) {
                char c = run.text[i];
                if (c == '\n') {
                    flush();
                    BreakParagraph(paragraph);
                    paragraph.clear();
                    continue;
                }
                word.push_back(c);
                bool nextIsWordStart =
                    i + 1 < run.text.size() && c == ' ' && run.text[i + 1] != ' ';
                if (nextIsWordStart) flush();
            }
            flush();
        }
        BreakParagraph(paragraph);
    }

    static std::string_view TrimTrailingSpaces(std::string_view t) {
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    }

    // Whether a word of `full` width (spaces after it included) runs past the box's edge after
    // `lineWidth` of a line: what counts is the word without those spaces. Trailing spaces
    // never make a word narrower, so a word that fits with them, with room to spare, fits
    // without them and is not measured again.
    bool Overflows(const std::vector<Piece>& word, float full, float endWidth,
                   float lineWidth) const {
        constexpr float kRoom = 0.01f;  // far above the rounding of the sums below
        if (lineWidth + full <= s_.box.x - kRoom) return false;
        const Piece& end = word.back();
        std::string_view trimmed = TrimTrailingSpaces(end.text);
        float trimmedWidth =
            trimmed.size() == end.text.size() ? endWidth : Measure(trimmed, end.size).width;
        return lineWidth + (full - endWidth + trimmedWidth) > s_.box.x;
    }

    // Greedy wrapping. Lines break only where a space ends a piece, so text that changes style
    // in the middle of a word stays together.
    void BreakParagraph(const std::vector<Piece>& pieces) {
        std::vector<std::vector<Piece>> words;
        for (const Piece& p : pieces) {
            bool startsWord = words.empty() || words.back().back().text.back() == ' ';
            if (startsWord) words.emplace_back();
            words.back().push_back(p);
        }
        std::vector<Piece> line;
        float width = 0;
        for (const auto& word : words) {
            float full = 0, endWidth = 0;
            for (const Piece& p : word) full += endWidth = Measure(p.text, p.size).width;
            if (s_.wrap && !line.empty() && Overflows(word, full, endWidth, width)) {
                EmitLine(line);
                line.clear();
                width = 0;
            }
            line.insert(line.end(), word.begin(), word.end());
            width += full;
        }
        EmitLine(line);
    }

    // Merges pieces of one style back into runs and measures the line.
    void EmitLine(std::vector<Piece> pieces) {
        if (!pieces.empty()) {
            std::string& last = pieces.back().text;
            last.resize(TrimTrailingSpaces(last).size());
        }
        TextLayoutLine line;
        for (Piece& p : pieces) {
            if (p.text.empty()) continue;
            if (!line.runs.empty() && line.runs.back().color == p.color &&
                line.runs.back().size == p.size)
                line.runs.back().text += p.text;
            else
                line.runs.push_back({std::move(p.text), p.color, p.size, 0, 0});
        }
        ToVisualOrder(line.runs);
        TextMetrics base = Measure("", s_.fontSize);
        if (line.runs.empty()) line.height = base.height, line.ascent = base.ascent;
        for (TextLayoutRun& r : line.runs) {
            TextMetrics m =
                shaper_ ? shaper_->Measure(r.text, s_.font, r.size, r.rightToLeft) : TextMetrics{};
            r.width = m.width;
            line.width += m.width;
            line.height = std::max(line.height, m.height);
            line.ascent = std::max(line.ascent, m.ascent);
        }
        line.height *= s_.lineSpacing;
        out_.lines.push_back(std::move(line));
    }

    void Place() {
        float total = 0;
        for (const auto& line : out_.lines) {
            total += line.height;
            out_.width = std::max(out_.width, line.width);
        }
        out_.height = total;
        float top = (s_.box.y - total) * AnchorFraction(s_.alignment, false);
        float fx = AnchorFraction(s_.alignment, true);
        for (auto& line : out_.lines) {
            line.top = top;
            line.baseline = top + line.ascent;
            top += line.height;
            float x = (s_.box.x - line.width) * fx;
            for (auto& r : line.runs) r.x = x, x += r.width;
        }
    }

    // Splits a line's runs (in reading order) where the direction changes and puts the pieces
    // in visual order from left to right: the pieces of each level are reversed from the
    // highest level down to the lowest odd one. Without levels from the shaper, the line runs
    // in its base direction as a whole.
    void ToVisualOrder(std::vector<TextLayoutRun>& runs) const {
        std::string all;
        for (const TextLayoutRun& r : runs) all += r.text;
        std::vector<uint8_t> levels =
            shaper_ ? shaper_->BidiLevels(all, s_.rightToLeft) : std::vector<uint8_t>{};
        if (levels.size() != all.size()) {
            for (TextLayoutRun& r : runs) r.rightToLeft = s_.rightToLeft;
            if (s_.rightToLeft) std::reverse(runs.begin(), runs.end());
            return;
        }
        std::vector<TextLayoutRun> pieces;
        std::vector<uint8_t> pieceLevels;
        size_t offset = 0;
        for (const TextLayoutRun& r : runs) {
            size_t start = 0;
            for (size_t i = 1; i <= r.text.size(); ++i) {
                if (i < r.text.size() && levels[offset + i] == levels[offset + start]) continue;
                TextLayoutRun piece = r;
                piece.text = r.text.substr(start, i - start);
                piece.rightToLeft = levels[offset + start] % 2 == 1;
                pieces.push_back(std::move(piece));
                pieceLevels.push_back(levels[offset + start]);
                start = i;
            }
            offset += r.text.size();
        }
        if (!pieceLevels.empty()) {
            uint8_t highest = *std::max_element(pieceLevels.begin(), pieceLevels.end());
            uint8_t lowestOdd = 255;
            for (uint8_t l : pieceLevels)
                if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
            for (int level = highest; level >= lowestOdd && level > 0; --level) {
                for (size_t i = 0; i < pieces.size();) {
                    if (pieceLevels[i] < level) {
                        ++i;
                        continue;
                    }
                    size_t end = i;
                    while (end < pieces.size() && pieceLevels[end] >= level) ++end;
                    std::reverse(pieces.begin() + long(i), pieces.begin() + long(end));
                    std::reverse(pieceLevels.begin() + long(i), pieceLevels.begin() + long(end));
                    i = end;
                }
            }
        }
        runs = std::move(pieces);
    }

    const TextLayoutSettings& s_;
    const TextShaper* shaper_;
    TextLayout out_;
};

}  // namespace

TextLayout LayoutText(const TextLayoutSettings& settings, const TextShaper* shaper) {
    return Layouter(settings, shaper).Run();
}

std::vector<float> PlaceRunPictures(const TextLayoutLine& line,
                                    const std::vector<float>& pictureWidths, bool rightToLeft) {
    const std::vector<TextLayoutRun>& runs = line.runs;
    auto width = [&](size_t i) {
        return i < pictureWidths.size() && pictureWidths[i] >= 0 ? pictureWidths[i] : runs[i].width;
    };
    std::vector<float> xs(runs.size());
    if (runs.empty()) return xs;
    if (runs.size() == 1) {
        xs[0] = runs[0].rightToLeft ? runs[0].x + runs[0].width - width(0) : runs[0].x;
        return xs;
    }
    float total = 0;
    for (size_t i = 0; i < runs.size(); ++i) total += width(i);
    float x = rightToLeft ? runs.back().x + runs.back().width - total : runs.front().x;
    for (size_t i = 0; i < runs.size(); ++i) xs[i] = x, x += width(i);
    return xs;
}

}  // namespace engine
