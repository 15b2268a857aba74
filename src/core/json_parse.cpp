#include "core/json_parse.hpp"

#include <algorithm>

#include "engine/printable_text.hpp"

namespace tandem {
namespace {

using nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<json>;

// nlohmann's own tree builder, with a count of the open arrays and objects: going deeper than
// the limit stops the parse there.
class DepthLimitedBuilder : public DomBuilder {
  public:
    explicit DepthLimitedBuilder(json& tree) : DomBuilder(tree, false) {}

    bool start_object(std::size_t elements) {
        return Enter() && DomBuilder::start_object(elements);
    }
    bool end_object() {
        --depth_;
        return DomBuilder::end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && DomBuilder::start_array(elements); }
    bool end_array() {
        --depth_;
        return DomBuilder::end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        position_ = position;
        reason_ = error.what();
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }

  private:
    bool Enter() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep_ = true;
        return false;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t position_ = 0;
    std::string reason_;
};

// The library's explanation without its prefixes ("[json.exception.parse_error.101] parse error
// at line 1, column 2: syntax error while parsing value - ") and without the text it last read,
// which repeats the input: "invalid literal", "unexpected end of input; expected ']'".
std::string ShortReason(std::string text) {
    if (size_t tag = text.find("] "); text.starts_with("[json.exception.") && tag != text.npos)
        text.erase(0, tag + 2);
    if (text.starts_with("parse error")) {
        size_t colon = text.find(": ");
        text.erase(0, colon == text.npos ? text.size() : colon + 2);
    }
    if (text.starts_with("syntax error while parsing ")) {
        size_t dash = text.find(" - ");
        if (dash != text.npos) text.erase(0, dash + 3);
    }
    if (size_t last = text.find("; last read: "); last != text.npos) text.erase(last);
    return engine::PrintableText(text, 160);
}

// "line L, column C" of the byte at fault: the last one the library read before `position` (one
// past the end for input that ends too soon). Columns count bytes.
std::string Place(std::string_view text, std::size_t position) {
    std::size_t at = position == 0 ? 0 : std::min(position - 1, text.size());
    std::string_view before = text.substr(0, at);
    auto line = 1 + std::count(before.begin(), before.end(), '\n');
    std::size_t newline = before.rfind('\n');
    std::size_t column = at - (newline == before.npos ? 0 : newline + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

JsonParse ParseJsonText(std::string_view text) {
    json root;
    DepthLimitedBuilder builder(root);
    if (json::sax_parse(text, &builder)) return {std::move(root), ""};
    if (builder.tooDeep())
        return {std::nullopt, "is nested deeper than " + std::to_string(kMaxJsonDepth) +
                                  " levels of arrays and objects"};
    return {std::nullopt, "is not valid JSON at " + Place(text, builder.position()) + ": " +
                              ShortReason(builder.reason())};
}

}  // namespace tandem
