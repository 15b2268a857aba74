/*
 * Checks content files and gathers what is wrong in a report, going on after a problem where it
 * can instead of stopping at the first. Relative paths are resolved against one content folder,
 * both to open files and to name them in messages. Parsed documents are kept by path and decoded
 * sounds are remembered, so neither is done again when several fields name the same file. The
 * image, sound, font and text checks report against the document and field that hold the value,
 * not against the file it points to.
 */
#include "content/check_context.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/json_file.hpp"
#include "content/level_file.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/printable_text.hpp"

namespace tandem {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The first bytes of a file, or "" when it cannot be read.
std::string Head(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    // A file shorter than `n` fails the read, yet gcount still tells how much arrived: two bytes
    // of a wanted four give a string of two. A file that did not open gives 0, hence "".
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// The {name} placeholders of a text, in order.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> slots;
    // "{steps} of {max}" gives "{steps}" and "{max}", braces included. An opening brace with no
    // closing one after it ends the search, since no later one could be closed either.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        slots.push_back(text.substr(open, close - open + 1));
    }
    return slots;
}

}  // namespace

// Names a list item the way messages show it: field "levels" and index 2 give "levels[2]".
std::string IndexedField(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

std::string QuotedWord(const std::string& word) {
    return engine::QuotedText(word);
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined answers false instead of
    // throwing. A folder answers false too.
    return fs::is_regular_file(path, ec);
}

// Builds "FILE: field: what"; an empty `field` leaves out the middle part, for problems of the
// file as a whole.
void CheckContext::Problem(const std::string& rel, const std::string& field,
                           const std::string& what) {
    std::string line = Shown(rel) + ": ";
    if (!field.empty()) line += field + ": ";
    line += what;
    report.problems.push_back(engine::PrintableText(line, line.size()));
}

// Makes one problem of each line. For "a\nb" the first pass takes "a" and sets `start` to 2, the
// second takes "b" and sets it to 4, which is past the size of 3 and ends the loop. The last line
// has no newline to find, so its end is clamped to the size.
void CheckContext::Add(const std::string& lines) {
    for (size_t start = 0; start <= lines.size();) {
        size_t end = std::min(lines.find('\n', start), lines.size());
        std::string_view line(lines.data() + start, end - start);
        report.problems.push_back(engine::PrintableText(line, line.size()));
        start = end + 1;
    }
}

std::string CheckContext::Shown(const std::string& rel) const {
    return fs::path(rel).is_absolute() ? rel : (fs::path(dir_) / rel).string();
}

const json* CheckContext::Read(const std::string& rel) {
    if (auto it = parsed_.find(rel); it != parsed_.end())
        return it->second ? &*it->second : nullptr;
    JsonRead read = ReadJsonFile(Shown(rel));
    if (!read.json) Add(read.error);
    // A failed read is kept as well, as an empty entry: later calls get null from the lookup above
    // and the error is reported once. The key is the path as written, so two spellings of one file
    // count as two.
    std::optional<json>& kept = parsed_[rel];
    kept = std::move(read.json);
    return kept ? &*kept : nullptr;
}

// Returns "" once the problem is reported, so a caller has only to skip an empty path. Whether the
// file is there is left to Exists.
std::string CheckContext::PathField(const json& doc, const std::string& rel,
                                    const std::string& field) {
    auto it = doc.find(field);
    if (it == doc.end()) {
        Problem(rel, field, "is missing");
        return "";
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        Problem(rel, field, "must be a file path");
        return "";
    }
    return it->get<std::string>();
}

// `rel` and `field` say where the path is written, `target` is the path itself; `kind` is the noun
// in the message.
bool CheckContext::Exists(const std::string& rel, const std::string& field,
                          const std::string& target, const char* kind) {
    if (IsRegularFile(Shown(target))) return true;
    Problem(rel, field, std::string("no ") + kind + " at " + Shown(target));
    return false;
}

void CheckContext::CheckImage(const std::string& rel, const std::string& field,
                              const std::string& image) {
    if (!Exists(rel, field, image, "image")) return;
    ImageLoad load = LoadPng(Shown(image));
    if (!load.image) Problem(rel, field, load.error);
}

void CheckContext::CheckSound(const std::string& rel, const std::string& field,
                              const std::string& sound) {
    if (!Exists(rel, field, sound, "sound")) return;
    // This comes after the existence check, so each field that names an absent sound is reported,
    // while a sound that fails to decode is reported only for the first field naming it.
    if (!decoded_.insert(sound).second) return;  // each clip is decoded once
    std::ifstream in(Shown(sound), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Read as the game reads it (a music track's pages and headers are checked before it
    // streams), then decoded to its end as a track played through would be.
    engine::AudioClip clip;
    engine::DecodedSound decoded;
    std::string why;
    // The second step runs only if the first succeeds, so `why` holds the reason of the one that
    // failed.
    if (!engine::FillClip(bytes, Shown(sound), clip, why) ||
        !engine::DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             decoded, why))
        Problem(rel, field, Shown(sound) + " cannot be decoded (" + why + ")");
}

// Takes `path` as it stands, without resolving it against the content folder as the image and
// sound checks do; the caller passes one that can be opened directly.
void CheckContext::CheckFont(const std::string& rel, const std::string& field,
                             const std::string& path) {
    if (!IsRegularFile(path)) {
        Problem(rel, field, "no font at " + path);
        return;
    }
    std::string head = Head(path, 4);
    // The length 4 is given because the first signature starts with a zero byte, where a plain
    // literal would end and compare as empty. A file under four bytes matches none of them.
    if (head != std::string("\0\1\0\0", 4) && head != "OTTO" && head != "true")
        Problem(rel, field, path + " is not a TrueType or OpenType font");
}

// `field` is empty when the text is the whole document; otherwise "title" gives names such as
// "title.fallbackText". A bad fallback does not stop the check of the translations.
void CheckContext::CheckText(const json& text, const std::string& rel, const std::string& field) {
    auto where = [&](const std::string& sub) { return field.empty() ? sub : field + "." + sub; };
    if (!text.is_object()) {
        Problem(rel, field, "must be a localised text {\"fallbackText\", \"translations\"}");
        return;
    }
    auto fallback = text.find("fallbackText");
    if (fallback == text.end())
        Problem(rel, where("fallbackText"), "is missing");
    else if (!fallback->is_string() || fallback->get<std::string>().empty())
        Problem(rel, where("fallbackText"), "must be a text that is not empty");
    auto translations = text.find("translations");
    if (translations == text.end() || !translations->is_object()) {
        Problem(rel, where("translations"),
                translations == text.end() ? "is missing" : "must map each language to its text");
        return;
    }
    // Languages without a usable text are collected into one problem, "no text for de, fr",
    // instead of one each.
    std::vector<std::string> missing;
    for (const std::string& abr : languages) {
        auto t = translations->find(abr);
        if (t == translations->end() || !t->is_string() || t->get<std::string>().empty())
            missing.push_back(abr);
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& abr : missing) list += (list.empty() ? "" : ", ") + abr;
        Problem(rel, where("translations"), "no text for " + list);
    }
    // While the language list is not fully known, every name passes, as a stray one cannot be told
    // from one that was not read. Names in `brokenLanguages` pass too.
    auto known = [&](const std::string& abr) {
        return !everyLanguageKnown ||
               std::find(languages.begin(), languages.end(), abr) != languages.end() ||
               std::find(brokenLanguages.begin(), brokenLanguages.end(), abr) !=
                   brokenLanguages.end();
    };
    for (const auto& [abr, value] : translations->items())
        if (!known(abr))
            Problem(rel, where("translations." + abr), "names no language of the list");
    // Without a fallback string there are no placeholders to compare with. Each one must appear in
    // a translation letter for letter, but the order is free.
    if (fallback == text.end() || !fallback->is_string()) return;
    // A placeholder such as {steps} is filled in by the game: every translation keeps it.
    for (const std::string& slot : Placeholders(fallback->get<std::string>()))
        for (const auto& [abr, value] : translations->items())
            if (value.is_string() && value.get<std::string>().find(slot) == std::string::npos)
                Problem(rel, where("translations." + abr), "lacks the placeholder " + slot);
}

}  // namespace tandem
