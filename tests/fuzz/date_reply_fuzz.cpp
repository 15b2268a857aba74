// The date service's reply: any bytes are a day of the year and a year, or refused with a
// reason that is one printable line.
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "progress/date_time_checker.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view reply(reinterpret_cast<const char*>(data), size);
    std::string problem;
    auto parsed = tandem::DateTimeChecker::Parse(reply, &problem);
    if (!parsed) return fuzz::RequireOneLine(problem, ""), 0;
    fuzz::Require(parsed->dayOfYear >= 1 && parsed->dayOfYear <= 366,
                  "a day of the year is 1 to 366");
    fuzz::Require(parsed->GetYear() >= 0 && parsed->GetYear() <= 9999, "a year has four digits");
    return 0;
}
