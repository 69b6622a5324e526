// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the kel.ini reader. Whatever bytes the file holds, the
// reader must return a birth date the rest of the program can use, recent
// dates that are valid or empty with the used ones first, and a message that
// is safe to show; and what the writer makes of that record must read back
// unchanged and without complaint. The recent list and the date texts are run
// on the result, because that is where a bad month would reach the name
// tables.
#include "calendar/calendar.h"
#include "startup/recentlist.h"
#include "startup/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char *what, std::string_view input)
{
    std::fprintf(stderr, "settings_fuzz: %s\ninput (%zu bytes): ", what, input.size());
    for (unsigned char c : input)
        std::fprintf(stderr, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
    std::fputc('\n', stderr);
    std::abort();
}

void check(bool ok, const char *what, std::string_view input)
{
    if (!ok)
        Fail(what, input);
}

bool isEmptyEntry(const kel::CalendarDate &d)
{
    return d == kel::CalendarDate {};
}

// Touches every character of a date text, so that a pointer taken from past
// the end of a name table is read and the sanitizer sees it.
std::size_t touch(const std::string &s)
{
    std::size_t sum = 0;
    for (unsigned char c : s)
        sum += c;
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const kel::SettingsReadResult read = kel::parseSettings(input);
    const kel::SettingsRecord &r = read.record;

    check(kel::isValidDate(r.birth), "birth date is not a valid date", input);
    check(r.birth.month >= 1 && r.birth.month <= 12, "birth month outside 1..12", input);
    bool emptySeen = false;
    for (const kel::CalendarDate &d : r.recent) {
        check(d.month >= 0 && d.month <= 12, "recent month outside 0..12", input);
        if (isEmptyEntry(d)) {
            emptySeen = true;
            continue;
        }
        check(kel::isValidDate(d), "recent date neither valid nor empty", input);
        check(!emptySeen, "a used recent date follows an empty one", input);
    }

    // The message goes into a message box: printable text only, and short
    // whatever the file holds.
    for (unsigned char c : read.problem)
        check(c >= 0x20 && c < 0x7f, "unprintable byte in the message", input);
    check(read.problem.size() < 2000, "message grows with the input", input);

    // What the rest of the program does with the dates at start-up.
    std::size_t sum = touch(kel::dateText(r.birth)) + touch(kel::shortDateText(r.birth));
    sum += static_cast<std::size_t>(kel::weekdayOf(r.birth));
    kel::RecentList recent;
    recent.load(r.recent);
    check(recent.dates() == r.recent, "recent list does not keep the dates read", input);
    for (int i = 0; i < recent.count(); ++i)
        sum += touch(recent.caption(i)) + touch(recent.entry(i).text);

    // Exit writes the record back; the next start must read the same dates
    // and have nothing to report.
    const std::string written = kel::formatSettings(r);
    const kel::SettingsReadResult again = kel::parseSettings(written);
    check(again.record == r, "the written file reads back different dates", input);
    check(again.problem.empty(), "the written file reads back with a complaint", input);

    // Keeps the reads above from being optimised away.
    volatile std::size_t sink = sum;
    (void)sink;
    return 0;
}
