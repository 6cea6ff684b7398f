/*
 * Stores local dates as text in a form chosen by the device's locale, and reads them back. One
 * pattern per locale drives both directions: format and parse cut it into the same tokens, so a
 * new kind of token needs a branch in each. The locale is looked up at saving and again at
 * loading, so changing it in between can make the text unreadable. A missing or unreadable entry
 * yields the present moment, which spares callers a failure case.
 */
#include "game/rewards/DateTimeExtension_New.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

using namespace std::chrono;

// The general date and long time of a locale, in the usual pattern letters: yyyy the year,
// MM / dd / HH / mm / ss two digits, M / d / h / H one or two, tt "AM" or "PM".
std::string_view patternFor(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    // "en-US" gives "en" and "US", while "de" has no separator and leaves the country empty.
    const std::string_view country =
        language.size() < locale.size() ? locale.substr(language.size() + 1) : std::string_view{};
    // An empty locale falls in with the US form. Other English ones, such as "en-GB", go on to the
    // last line, with the day first and a 24-hour clock.
    if (language.empty() || (language == "en" && (country.empty() || country == "US")))
        return "M/d/yyyy h:mm:ss tt";
    static constexpr std::array<std::string_view, 21> dotted = {
        "de", "ru", "pl", "tr", "fi", "nb", "nn", "no", "cs", "sk", "da",
        "uk", "ro", "bg", "hr", "sr", "sl", "et", "lv", "lt", "is"};
    for (std::string_view d : dotted)
        if (language == d) return "dd.MM.yyyy HH:mm:ss";
    if (language == "ja" || language == "zh" || language == "ko") return "yyyy/MM/dd H:mm:ss";
    return "dd/MM/yyyy HH:mm:ss";
}

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Minus one means the pattern had no such token, which tells parse whether `hour` was read
    // directly or has to be derived.
    int hour12 = -1;  // set by h
    int pm = -1;      // set by tt
};

// The pattern's next token: a run of one letter, or one literal character.
std::string_view nextToken(std::string_view pattern, std::size_t at) {
    // `at` must be below the pattern's size, which the loops in format and parse ensure. "h:mm"
    // comes out as "h", ":" and "mm".
    const char c = pattern[at];
    if (!std::isalpha(static_cast<unsigned char>(c))) return pattern.substr(at, 1);
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == c) ++end;
    return pattern.substr(at, end - at);
}

// Reads at most maxDigits digits, so "123" with a limit of 2 gives 12 and leaves the 3 for the
// next token to refuse. The limits used here go up to four digits, so the value cannot overflow.
// On failure `out` is unchanged, though `at` may have moved.
bool readNumber(std::string_view text, std::size_t& at, int minDigits, int maxDigits, int& out) {
    int digits = 0, value = 0;
    while (at < text.size() && digits < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    if (digits < minDigits) return false;
    out = value;
    return true;
}

}  // namespace

LocalDateTime DateTimeExtension_New::Now() {
    return time_point_cast<microseconds>(engine::Application::localNow());
}

std::string DateTimeExtension_New::format(LocalDateTime date, std::string_view locale) {
    // Rounding down and not toward zero keeps a moment before 1970 on its own day, with a time of
    // day that is not negative.
    const sys_days day = floor<days>(date);
    const year_month_day ymd{day};
    // Fractions of a second are lost here, so a date read back can be just under a second earlier
    // than the one saved.
    const hh_mm_ss<seconds> time{floor<seconds>(date - day)};
    const int hour = static_cast<int>(time.hours().count());
    const int fields[] = {static_cast<int>(ymd.year()),
                          static_cast<int>(unsigned(ymd.month())),
                          static_cast<int>(unsigned(ymd.day())),
                          hour,
                          static_cast<int>(time.minutes().count()),
                          static_cast<int>(time.seconds().count())};
    const std::string_view pattern = patternFor(locale);
    std::string out;
    // On a 12-hour clock both 0 and 12 are written as 12, and the tt token tells them apart:
    // 00:07:09 becomes "12:07:09 AM" in the US form.
    for (std::size_t at = 0; at < pattern.size();) {
        const std::string_view token = nextToken(pattern, at);
        at += token.size();
        if (token == "yyyy")
            out += fmt::format("{:04}", fields[0]);
        else if (token == "MM")
            out += fmt::format("{:02}", fields[1]);
        else if (token == "M")
            out += std::to_string(fields[1]);
        else if (token == "dd")
            out += fmt::format("{:02}", fields[2]);
        else if (token == "d")
            out += std::to_string(fields[2]);
        else if (token == "HH")
            out += fmt::format("{:02}", hour);
        else if (token == "H")
            out += std::to_string(hour);
        else if (token == "h")
            out += std::to_string(hour % 12 == 0 ? 12 : hour % 12);
        else if (token == "mm")
            out += fmt::format("{:02}", fields[4]);
        else if (token == "ss")
            out += fmt::format("{:02}", fields[5]);
        else if (token == "tt")
            out += hour < 12 ? "AM" : "PM";
        else
            out += token;
    }
    return out;
}

std::optional<LocalDateTime> DateTimeExtension_New::parse(std::string_view text,
                                                          std::string_view locale) {
    const std::string_view pattern = patternFor(locale);
    Fields f;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pattern.size();) {
        const std::string_view token = nextToken(pattern, p);
        p += token.size();
        bool ok = true;
        if (token == "yyyy")
            ok = readNumber(text, at, 4, 4, f.year);
        else if (token == "MM")
            ok = readNumber(text, at, 2, 2, f.month);
        else if (token == "M")
            ok = readNumber(text, at, 1, 2, f.month);
        else if (token == "dd")
            ok = readNumber(text, at, 2, 2, f.day);
        else if (token == "d")
            ok = readNumber(text, at, 1, 2, f.day);
        else if (token == "HH")
            ok = readNumber(text, at, 2, 2, f.hour);
        else if (token == "H")
            ok = readNumber(text, at, 1, 2, f.hour);
        else if (token == "h")
            ok = readNumber(text, at, 1, 2, f.hour12);
        else if (token == "mm")
            ok = readNumber(text, at, 2, 2, f.minute);
        else if (token == "ss")
            ok = readNumber(text, at, 2, 2, f.second);
        else if (token == "tt") {
            // substr throws when `at` is past the end. That cannot happen here, because a token
            // that finds too little text ends the parse before the next one is read.
            const std::string_view rest = text.substr(at, 2);
            f.pm = rest == "PM" ? 1 : (rest == "AM" ? 0 : -1);
            ok = f.pm >= 0;
            at += 2;
        } else {
            ok = text.substr(at, token.size()) == token;
            at += token.size();
        }
        if (!ok) return std::nullopt;
    }
    // Leftover text is refused, so the pattern has to account for the whole string.
    if (at != text.size()) return std::nullopt;
    if (f.hour12 >= 0) {
        if (f.hour12 < 1 || f.hour12 > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        f.hour = f.hour12 % 12 + (f.pm == 1 ? 12 : 0);
    }
    const year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)},
                             day{static_cast<unsigned>(f.day)}};
    // Digits alone do not make a date: ok() refuses the 31st of a 30-day month, which the
    // conversion below would carry into the next month.
    if (!ymd.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    return time_point_cast<microseconds>(sys_days{ymd} + hours{f.hour} + minutes{f.minute} +
                                         seconds{f.second});
}

void DateTimeExtension_New::SaveDate_New(LocalDateTime date, std::string_view key) {
    engine::Prefs::setString(key, format(date, engine::Device::info().locale));
}

LocalDateTime DateTimeExtension_New::GetSavedDate_New(std::string_view key) {
    // Tested first so that a key never saved passes silently, and the warning is kept for text
    // that is there but does not parse.
    if (!engine::Prefs::hasKey(key)) return Now();
    const std::string text = engine::Prefs::getString(key);
    const std::string& locale = engine::Device::info().locale;
    if (auto date = parse(text, locale)) return *date;
    engine::Log::warning(fmt::format(
        "the stored \"{}\" \"{}\" is not a date of this device's locale ({}): taken as now", key,
        text, locale.empty() ? "none" : locale));
    return Now();
}

}  // namespace game
