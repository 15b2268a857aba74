// A list of strings as the store keeps it: a list, or nothing with a one-line problem.
#include <string>
#include <string_view>

#include "core/list_wrapper.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto list = tandem::ListWrapper::FromJson(text, &error);
    if (!list) return fuzz::RequireOneLine(error, ""), 0;
    auto again = tandem::ListWrapper::FromJson(list->ToJson());
    fuzz::Require(again && again->items() == list->items(), "a stored list reads back the same");
    return 0;
}
