/*
 * Asks a web service for the date and hands the day of the year and the year to a callback. A
 * reply goes from GetDayOfYear's request through UnpackingDayOfYear to Parse, and the callback
 * gets values only after every check has passed. Failures end in the log, so a caller hears
 * nothing of them.
 */
#include "progress/date_time_checker.hpp"

#include <nlohmann/json.hpp>

#include "core/json_parse.hpp"
#include "engine/log.hpp"
#include "progress/web_requests.hpp"

namespace tandem {

int DateTimeChecker::DayOfYear::GetYear() const {
    size_t dash = datetime.find('-');
    int year = 0;
    // Reads up to the first dash or the end of the text: "2024-03-01" builds 2, 20, 202, 2024. An
    // empty text or a character that is not a digit gives 0.
    for (size_t i = 0; i < dash && i < datetime.size(); ++i) {
        if (datetime[i] < '0' || datetime[i] > '9') return 0;
        year = year * 10 + (datetime[i] - '0');
        // Stopping above 99999 keeps the next multiplication by ten well inside an int.
        if (year > 99999) return 0;
    }
    return year;
}

std::string DateTimeChecker::DayOfYear::ToString() const {
    return "day of year: " + std::to_string(dayOfYear) + ", Year: " + std::to_string(GetYear());
}

void DateTimeChecker::GetDayOfYear(OnGetDayOfYear onGetDayOfYear) {
    if (address_.empty()) return;
    // The lambda keeps the callback and calls a static method, so it does not need this object
    // when the reply comes.
    WebRequests::Get(engine_, address_, DebugNetworkError,
                     [callback = std::move(onGetDayOfYear)](const std::string& body) {
                         UnpackingDayOfYear(body, callback);
                     });
}

std::optional<DateTimeChecker::DayOfYear> DateTimeChecker::Parse(std::string_view json,
                                                                 std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<DayOfYear> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    JsonParse parse = ParseJsonText(json);
    if (!parse.json) return fail("it " + parse.problem);
    if (!parse.json->is_object()) return fail("it is not a JSON object");
    const nlohmann::json& reply = *parse.json;
    auto day = reply.find("day_of_year");
    if (day == reply.end()) return fail("\"day_of_year\" is missing");
    if (!day->is_number_integer()) return fail("\"day_of_year\" is not a whole number");
    // Read as long long so that the range check sees the full number: 4294967297 cut to 32 bits
    // would pass as day 1.
    long long dayNumber = day->get<long long>();
    if (dayNumber < 1 || dayNumber > 366) return fail("\"day_of_year\" is outside 1..366");
    auto datetime = reply.find("datetime");
    if (datetime == reply.end()) return fail("\"datetime\" is missing");
    if (!datetime->is_string()) return fail("\"datetime\" is not a string");
    const std::string& text = datetime->get_ref<const std::string&>();
    // The length test comes first and keeps text[4] and the loop below within the string.
    bool yearFirst = text.size() >= 5 && text[4] == '-';
    for (size_t i = 0; yearFirst && i < 4; ++i) yearFirst = text[i] >= '0' && text[i] <= '9';
    if (!yearFirst) return fail("\"datetime\" does not start with a four-digit year and \"-\"");
    return DayOfYear{static_cast<int>(dayNumber), text};
}

bool DateTimeChecker::UnpackingDayOfYear(std::string_view jsonReturned,
                                         const OnGetDayOfYear& callBackWithDayNumber) {
    std::string problem;
    std::optional<DayOfYear> parsed = Parse(jsonReturned, &problem);
    if (!parsed) {
        engine::Log::Error("the date service's reply cannot be read: " + problem);
        return false;
    }
    // An empty callback is skipped, and the result is still true because the reply was
    // well-formed.
    if (callBackWithDayNumber) callBackWithDayNumber(parsed->dayOfYear, parsed->GetYear());
    return true;
}

void DateTimeChecker::DebugNetworkError(const std::string& errorString) {
    engine::Log::Info(errorString);
}

}  // namespace tandem
