#include "core/json_parse.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tandem {
namespace {

std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Every JSON reader of the game parses through this: what it refuses, with where and why.
TEST(JsonParse, RefusesBadAndTooDeepTextSayingWhereAndWhy) {
    const std::string tooDeep = "is nested deeper than 64 levels of arrays and objects";
    struct Case {
        std::string text;
        std::string problem;  // "" when the text parses
    };
    const Case cases[] = {
        {Nested(kMaxJsonDepth), ""},
        {Nested(kMaxJsonDepth + 1), tooDeep},
        // Deep enough to overflow the stack of anything that walks the tree recursively.
        {Nested(200000), tooDeep},
        {Nested(200000, "{\"a\":", "}"), tooDeep},
        {"[1,]",
         "is not valid JSON at line 1, column 4: unexpected ']'; expected '[', '{', or a "
         "literal"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}",
         "is not valid JSON at line 3, column 7: unexpected number literal; expected ':'"},
        {"[1,",
         "is not valid JSON at line 1, column 4: unexpected end of input; expected '[', "
         "'{', or a literal"},
        // What the parser last read is not echoed: it may be binary or very long.
        {"\"\xff\"",
         "is not valid JSON at line 1, column 2: invalid string: ill-formed UTF-8 "
         "byte"},
        {"[" + std::string(5000, '7') + "e999]",
         "is not valid JSON at line 1, column 5005: number overflow parsing '" +
             std::string(160 - 25, '7') + "..."},
    };
    for (const Case& c : cases) {
        JsonParse parse = ParseJsonText(c.text);
        EXPECT_EQ(parse.json.has_value(), c.problem.empty()) << c.text.substr(0, 40);
        EXPECT_EQ(parse.problem, c.problem) << c.text.substr(0, 40);
    }
}

}  // namespace
}  // namespace tandem
