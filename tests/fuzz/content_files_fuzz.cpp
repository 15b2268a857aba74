// The content files the game and `tandem check` read with the same readers: game.json, the
// sounds list, the palettes and their labels, the language list and a language. The input
// replaces one of them (chosen by its first byte; the rest is the file) in a copy of the shipped
// content, and both read the copy: the game's loaders give its content or one line per problem
// naming the file, and the check gives its report, every line naming a file, without crashing.
// The copy is made small enough to check quickly, and clean, so the check goes on to the
// game's loaders: two worlds (and the samples world nothing lists), every sound a tiny WAV file
// and every picture a small one.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_check.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "fuzz_check.hpp"
#include "scenes/game_start.hpp"

namespace {

namespace fs = std::filesystem;

const char* const kFuzzedFiles[] = {"game.json",
                                    "audio/sounds.json",
                                    "palettes/palettes.json",
                                    "palettes/labels.json",
                                    "languages/languages.json",
                                    "languages/en.json"};

const char kGameFile[] = R"({
  "languages": "languages/languages.json",
  "colorLabels": "palettes/labels.json",
  "palettes": "palettes/palettes.json",
  "worlds": ["worlds/meadow.json", "worlds/castle.json"],
  "wonNewColorText": "texts/won_new_color.json"
})";

const fs::path kShipped = TANDEM_SOURCE_DIR "/content";

// Mono 16-bit samples at 8000 Hz, two of them.
const char kTinyWav[] =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
    "data\x04\0\0\0\0\0\xff\x7f";

// Links every file of the shipped content but the third world, with sounds that are a tiny WAV
// file, pictures that are small, and a game.json of its own.
const fs::path& ContentCopy() {
    static const fs::path copy = [] {
        fs::path dir = fuzz::ScratchFolder();
        const fs::path tinySound = dir / "tiny.wav";
        std::ofstream(tinySound, std::ios::binary).write(kTinyWav, sizeof kTinyWav - 1);
        dir /= "content";
        for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
            fs::path rel = fs::relative(entry.path(), kShipped);
            fs::path target = dir / rel;
            std::string name = rel.string();
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else if (name.starts_with("worlds/glacier")) {
                continue;
            } else if (name.starts_with("audio/") && entry.path().extension() == ".ogg") {
                fs::create_symlink(tinySound, target);
            } else if (name.starts_with("images/") && entry.file_size() > 8000) {
                fs::create_symlink(kShipped / "images/restart.png", target);
            } else if (name != "game.json") {
                fs::create_symlink(entry.path(), target);
            }
        }
        std::ofstream(dir / "game.json") << kGameFile;
        return dir;
    }();
    return copy;
}

void Put(const fs::path& file, const uint8_t* data, size_t size) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

void Restore(const fs::path& dir, const std::string& name) {
    fs::remove(dir / name);
    if (name == "game.json")
        std::ofstream(dir / name) << kGameFile;
    else
        fs::create_symlink(kShipped / name, dir / name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuietBelow(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path& dir = ContentCopy();
    const std::string name = kFuzzedFiles[data[0] % std::size(kFuzzedFiles)];
    Put(dir / name, data + 1, size - 1);
    {
        engine::LogCapture quiet;
        engine::Engine engine;
        tandem::GameContentLoad load = tandem::LoadGameContent(engine, dir.string());
        if (!load.content) {
            size_t start = 0;
            for (size_t end; (end = load.error.find('\n', start)) != std::string::npos;
                 start = end + 1)
                fuzz::RequireOneLine(load.error.substr(start, end - start), dir.string());
            fuzz::RequireOneLine(load.error.substr(start), dir.string());
        }
        tandem::ContentReport report = tandem::CheckContent(dir.string());
        for (const std::string& line : report.problems) fuzz::RequireOneLine(line, "");
    }
    Restore(dir, name);
    return 0;
}
