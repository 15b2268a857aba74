// One language file: any text is a language or one line naming the file.
#include <string>

#include "content/language_loader.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tandem::LanguageFileLoad load = tandem::ParseLanguageFile(text, "xx.json");
    if (!load.ok) fuzz::RequireOneLine(load.error, "xx.json: ");
    return 0;
}
