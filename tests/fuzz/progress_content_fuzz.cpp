// The content of game.json and the files it names (colour labels, palettes, a world): the input
// replaces one of them in a copy of the shipped content, chosen by its first byte; the rest of
// the input is the file. The whole load either gives the game's progress assets or one line
// naming the file and the field.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/language_loader.hpp"
#include "content/progress_content.hpp"
#include "engine/engine.hpp"
#include "fuzz_check.hpp"

namespace {

namespace fs = std::filesystem;

const char* const kFuzzedFiles[] = {"game.json", "palettes/labels.json", "palettes/palettes.json",
                                    "worlds/meadow.json", "worlds/meadow_bonus.json"};

// A folder that looks like the shipped content: its folders made anew, its files linked, so
// one file at a time can be swapped for the input.
const fs::path& ContentCopy() {
    static const fs::path copy = [] {
        fs::path dir = fuzz::ScratchFolder();
        const fs::path shipped = TANDEM_SOURCE_DIR "/content";
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            fs::path target = dir / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
        return dir;
    }();
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path& dir = ContentCopy();
    const std::string name = kFuzzedFiles[data[0] % std::size(kFuzzedFiles)];
    const fs::path file = dir / name;
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), size - 1);

    engine::Engine engine;
    tandem::LanguagesLoad languages =
        tandem::LoadLanguages(engine.assets(), TANDEM_SOURCE_DIR "/content/languages");
    tandem::ProgressContentLoad load =
        tandem::LoadProgressContent(engine, dir.string(), *languages.list);
    if (!load.kit) fuzz::RequireOneLine(load.error, dir.string());

    fs::remove(file);
    fs::create_symlink(fs::path(TANDEM_SOURCE_DIR "/content") / name, file);
    return 0;
}
