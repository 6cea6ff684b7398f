#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A local date and time: the device's wall clock as its time zone reads it, held as if it were
// a UTC time, so that two local times subtract as plain times (the daily reward's wait).
using LocalDateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Stores dates as text in the device's locale and reads them back (the daily reward's
// "SavedDate"). The text is the locale's general date with its long time, to the second:
// "1/5/2027 9:00:00 AM" in American English, "05/01/2027 09:00:00" in British English and most
// of Europe's Latin-script languages, "05.01.2027 09:00:00" in German and its neighbours,
// "2027/01/05 9:00:00" in Japanese and Chinese. Reading uses the locale the device has now, as
// strictly as writing, so a text written under another locale does not read as a wrong date:
// it does not read at all.
class DateTimeExtension_New {
  public:
    // Now, on the device's wall clock, in its time zone.
    static LocalDateTime Now();

    // Stores `date` (to the second) under `key` in the device's current locale.
    static void SaveDate_New(LocalDateTime date, std::string_view key);
    // The date stored under `key`, read with the device's current locale; now when the key is
    // absent. A text that cannot be read is logged as a warning naming it, left in the store
    // as it is, and taken as now (so a wait measured against it is over).
    static LocalDateTime GetSavedDate_New(std::string_view key);

    // The text forms, for a locale such as "en-US" or "de".
    static std::string format(LocalDateTime date, std::string_view locale);
    static std::optional<LocalDateTime> parse(std::string_view text, std::string_view locale);
};

}  // namespace game
