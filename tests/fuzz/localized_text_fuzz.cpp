// A localised text file, against the shipped languages: a text asset or one line naming the file.
#include <string>

#include "content/json_file.hpp"
#include "content/language_loader.hpp"
#include "content/text_loader.hpp"
#include "engine/assets.hpp"
#include "fuzz_check.hpp"
#include "localization/language_list.hpp"

namespace {

// Both statics are set up on the first call, so the languages load once for the whole run and the
// assets they were loaded through last as long as the pointer.
const tandem::LanguageList& ShippedLanguages() {
    static engine::Assets assets;
    static const tandem::LanguageList* list =
        tandem::LoadLanguages(assets, TANDEM_SOURCE_DIR "/content/languages").list;
    return *list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Made anew for each input, so nothing one text adds here reaches the next.
    engine::Assets assets;
    tandem::JsonRead json = tandem::ParseJson(text, "text.json");
    // Text that is not JSON ends here, so the text reader below only gets parsed JSON.
    if (!json.json) return fuzz::RequireOneLine(json.error, "text.json: "), 0;
    tandem::TextLoad load =
        tandem::ParseLocalizedText(assets, *json.json, "text.json", "Text", ShippedLanguages());
    if (!load.text) fuzz::RequireOneLine(load.error, "text.json: ");
    return 0;
}
