#include "localization/system_language.hpp"

#include <cstdlib>

namespace tandem {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // A language code is the leading run of two or three letters, ended by the territory ("_"),
    // the codeset ("."), the modifier ("@") or the end of the name.
    size_t length = 0;
    while (length < locale.size() && IsAsciiLetter(locale[length])) ++length;
    if (length < 2 || length > 3) return {};
    if (length < locale.size()) {
        char next = locale[length];
        if (next != '_' && next != '.' && next != '@' && next != '-') return {};
    }
    std::string code;
    for (size_t i = 0; i < length; ++i) code += ToLowerAscii(locale[i]);
    return code;
}

std::string SystemLanguage::FromEnvironment(const EnvironmentReader& getenv) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return {};
}

std::string SystemLanguage::Current() {
    return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace tandem
