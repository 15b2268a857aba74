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
            float full = 0;
            for (const Piece& p : word) full += Measure(p.text, p.size).width;
            const Piece& end = word.back();
            float visible = full - Measure(end.text, end.size).width +
                            Measure(TrimTrailingSpaces(end.text), end.size).width;
            if (s_.wrap && !line.empty() && width + visible > s_.box.x) {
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
        TextMetrics base = Measure("", s_.fontSize);
        if (line.runs.empty()) line.height = base.height, line.ascent = base.ascent;
        for (TextLayoutRun& r : line.runs) {
            TextMetrics m = Measure(r.text, r.size);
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
            if (s_.rightToLeft) {
                float cursor = x + line.width;
                for (auto& r : line.runs) r.x = (cursor -= r.width);
                std::reverse(line.runs.begin(), line.runs.end());
            } else {
                for (auto& r : line.runs) r.x = x, x += r.width;
            }
        }
    }

    const TextLayoutSettings& s_;
    const TextShaper* shaper_;
    TextLayout out_;
};

}  // namespace

TextLayout LayoutText(const TextLayoutSettings& settings, const TextShaper* shaper) {
    return Layouter(settings, shaper).Run();
}

}  // namespace engine
