#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/subsystem.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Learns the calendar day from the world-time service (a GET whose path is /api/ip, a JSON reply
// with "day_of_year" and "datetime"). The address is a setting; with none, nothing is asked.
// One per run: an engine subsystem (engine.Get<DateTimeChecker>()).
class DateTimeChecker : public engine::Subsystem {
  public:
    // The parsed reply.
    struct DayOfYear {
        int dayOfYear = 0;
        std::string datetime;

        // The year: the four digits before the first "-" of `datetime`.
        int GetYear() const;
        std::string ToString() const;
    };
    using OnGetDayOfYear = std::function<void(int dayOfYear, int year)>;

    explicit DateTimeChecker(engine::Engine& engine) : engine_(engine) {}

    // The request's address ("https://host/api/ip"), from the game's settings or the command
    // line. Empty: the date is never asked for.
    void SetServiceAddress(std::string address) { address_ = std::move(address); }
    const std::string& serviceAddress() const { return address_; }

    // Asks the service for the date; `onGetDayOfYear` runs on a later frame with the day and
    // the year when a well-formed answer comes. A network error is logged and nothing more.
    void GetDayOfYear(OnGetDayOfYear onGetDayOfYear);
    // Parses a reply and, when it is well-formed, calls the callback. An unreadable reply is
    // logged as an error and the callback does not run. Returns whether it ran.
    static bool UnpackingDayOfYear(std::string_view jsonReturned,
                                   const OnGetDayOfYear& callBackWithDayNumber);
    static void DebugNetworkError(const std::string& errorString);

    // The reply checked: a JSON object whose "day_of_year" is an integer in 1..366 and whose
    // "datetime" is a string starting with four digits and "-". `problem` says what is wrong.
    static std::optional<DayOfYear> Parse(std::string_view json, std::string* problem = nullptr);

  private:
    engine::Engine& engine_;
    std::string address_;
};

}  // namespace tandem
