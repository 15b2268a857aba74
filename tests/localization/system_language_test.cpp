/*
 * Checks how a language code is taken from a locale name and which environment variable supplies
 * that name. FromLocale is tested on plain strings and FromEnvironment through a reader function,
 * so the results do not depend on the machine's own settings.
 */
#include "localization/system_language.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tandem {
namespace {

TEST(SystemLanguageTest, LanguagePartOfLocaleNames) {
    // The code is the part before "_", "." or "@", in lower case. "C" and "POSIX" name no
    // language, and a part with other characters than letters, such as "e1", gives an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en"},
        {"ar_EG.UTF-8", "ar"},
        {"he", "he"},
        {"de_DE@euro", "de"},
        {"FR_fr", "fr"},
        {"fil_PH", "fil"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"e1_US", ""},
        {"/etc/x", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(SystemLanguage::FromLocale(locale), code) << locale;
}

TEST(SystemLanguageTest, FirstNonEmptyVariableDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {{{"LC_ALL", "ar_EG.UTF-8"}, {"LC_MESSAGES", "he_IL"}, {"LANG", "en_US"}}, "ar"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "he_IL"}, {"LANG", "en_US"}}, "he"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LC_ALL", "C"}, {"LANG", "en_US"}}, ""},  // a set LC_ALL wins even when it names none
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Works like getenv: null for an unset variable and "" for one set to nothing, and both
        // let the next variable decide. The pointer refers to the case's own map, which outlives
        // the call.
        auto reader = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SystemLanguage::FromEnvironment(reader), c.expected);
    }
}

}  // namespace
}  // namespace tandem
