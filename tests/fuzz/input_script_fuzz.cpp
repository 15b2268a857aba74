// Input scripts, with the commands every run adds: a script or one line naming file and line.
#include <cmath>
#include <string_view>

#include "engine/input/input_script.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScriptParse parse =
        engine::ParseInputScript(text, "s.txt", engine::RunScriptCommands());
    if (!parse.ok()) return fuzz::RequireOneLine(parse.error, "s.txt:"), 0;
    for (const engine::ScriptAction& a : parse.script.actions)
        fuzz::Require(a.frames >= 0 && a.seconds >= 0 && std::isfinite(a.seconds) &&
                          std::isfinite(a.position.x) && std::isfinite(a.position.y),
                      "script numbers are in range");
    return 0;
}
