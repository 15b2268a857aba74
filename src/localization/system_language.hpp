#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tandem {

// The device language as a short lower-case language code ("en", "ar", "he"), read from the
// locale environment the way the C library chooses the language of messages: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty decides. A locale that names no
// language ("C", "POSIX", or nothing at all) gives an empty code, which no language serves.
struct SystemLanguage {
    using EnvironmentReader = std::function<const char*(const char*)>;

    // The language code of the current process environment.
    static std::string Current();
    // The same, reading variables through `getenv` (tests pass their own environment).
    static std::string FromEnvironment(const EnvironmentReader& getenv);
    // The language part of one locale name: "ar_EG.UTF-8" -> "ar", "he" -> "he", "C" -> "".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace tandem
