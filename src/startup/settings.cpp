// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/settings.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kel {

namespace {

// Month, day and year of the birth date and of each recent date.
constexpr int FieldCount = 3 * (1 + RecentList::Size);

// Line ends count as blanks, so the numbers are read as one run whatever way they are split into
// lines.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// raw points into the text being parsed and is valid only as long as that text. value is set only
// for a Number and is 0 otherwise.
struct Field
{
    enum Kind { Number, NotNumber, OutOfRange };
    std::string_view raw;
    Kind kind = Number;
    int value = 0;
};

// Takes an optional sign followed by digits alone. The scan goes on after the number has grown too
// big, so "99999x" is NotNumber and not OutOfRange.
Field classify(std::string_view raw)
{
    Field f;
    f.raw = raw;
    if (raw.empty())
        return f; // an empty field between two commas reads as 0
    std::size_t i = 0;
    bool negative = false;
    if (raw[0] == '+' || raw[0] == '-') {
        negative = raw[0] == '-';
        i = 1;
    }
    // A sign with no digits after it.
    if (i == raw.size()) {
        f.kind = Field::NotNumber;
        return f;
    }
    long magnitude = 0;
    bool tooBig = false;
    for (; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c < '0' || c > '9') {
            f.kind = Field::NotNumber;
            return f;
        }
        // Stop growing once past the 16-bit range so that a long run of digits
        // cannot overflow.
        if (!tooBig) {
            magnitude = magnitude * 10 + (c - '0');
            // 32768 itself passes here because -32768 is in range; the check after the loop turns
            // away +32768. The magnitude never exceeds 327689, which fits a long.
            if (magnitude > 32768)
                tooBig = true;
        }
    }
    const long value = negative ? -magnitude : magnitude;
    // These are the limits of the 16-bit members that toDate casts to, so its casts lose nothing.
    if (tooBig || value < -32768 || value > 32767) {
        f.kind = Field::OutOfRange;
        return f;
    }
    f.value = static_cast<int>(value);
    return f;
}

// Hands out the fields of the text one by one.
class FieldReader
{
public:
    explicit FieldReader(std::string_view text) : text_(text) { }

    // Reads one field and the separator after it; false, with *field untouched, when only blanks
    // are left. "3,15,1960" gives three fields, and a line end after them is skipped by the next
    // call.
    bool next(Field *field)
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isBlank(text_[pos_]))
            ++pos_;
        *field = classify(text_.substr(start, pos_ - start));
        if (pos_ < text_.size()) {
            if (text_[pos_] == ',') {
                // Only one comma is taken, so "3,,15" yields an empty field, read as 0, between
                // the two numbers.
                ++pos_;
            } else {
                // Blanks that pad a number before its comma belong to the same
                // separator; otherwise "3 ,15" would read an empty field between.
                std::size_t p = pos_;
                // Looks across spaces and tabs but not line ends: a comma that opens the next line
                // still marks an empty field before it.
                while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t'))
                    ++p;
                if (p < text_.size() && text_[p] == ',')
                    pos_ = p + 1;
            }
        }
        return true;
    }

    // True when something other than blanks, line ends or an old end-of-file
    // mark follows the fields read so far.
    bool hasMoreText() const
    {
        for (std::size_t p = pos_; p < text_.size(); ++p) {
            if (!isBlank(text_[p]) && text_[p] != '\x1a')
                return true;
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A field as the user would recognise it in the file, made safe to show:
// unprintable bytes become '?' and a long run is cut short.
std::string showField(const Field &f)
{
    // Shows the value and not the spelling: "007" appears as 7 and an empty field as 0.
    if (f.kind == Field::Number)
        return std::to_string(f.value);
    constexpr std::size_t MaxShown = 12;
    std::string shown;
    for (std::size_t i = 0; i < f.raw.size() && i < MaxShown; ++i) {
        const char c = f.raw[i];
        // Bytes from 0x80 up fail this test whether char is signed or not.
        shown += (c >= 0x20 && c <= 0x7e) ? c : '?';
    }
    if (f.raw.size() > MaxShown)
        shown += "...";
    return shown;
}

// Needs three fields in a row, in the order month, day, year, and gives text such as "2/30/1960".
std::string showRecord(const Field *f)
{
    return showField(f[0]) + "/" + showField(f[1]) + "/" + showField(f[2]);
}

// The result points into the caller's fields. A null result is also the condition for calling
// toDate.
const Field *firstBadField(const Field *f)
{
    for (int i = 0; i < 3; ++i) {
        if (f[i].kind != Field::Number)
            return &f[i];
    }
    return nullptr;
}

// Check firstBadField first: an unreadable field has the value 0 and would silently become part of
// the date.
CalendarDate toDate(const Field *f)
{
    return CalendarDate {static_cast<std::int16_t>(f[0].value),
                         static_cast<std::int16_t>(f[1].value),
                         static_cast<std::int16_t>(f[2].value)};
}

// Gives "a", "a and b" or "a, b and c".
std::string joinList(const std::vector<std::string> &items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += (i + 1 == items.size()) ? " and " : ", ";
        out += items[i];
    }
    return out;
}

void addSentence(std::string *text, const std::string &sentence)
{
    if (!text->empty())
        *text += ' ';
    *text += sentence;
}

// Explains a birth date that has already been turned down. A field that cannot be read is reported
// alone, ahead of any judgement on the date as a whole.
SettingsProblem birthProblem(const Field *f)
{
    SettingsProblem p;
    if (const Field *bad = firstBadField(f)) {
        p.kind = bad->kind == Field::NotNumber ? SettingsProblem::Kind::BirthNotNumber
                                               : SettingsProblem::Kind::BirthOutOfRange;
        p.field = showField(*bad);
        return p;
    }
    p.record = showRecord(f);
    p.kind = SettingsProblem::Kind::BirthNotValid;
    const CalendarDate d = toDate(f);
    // The upper limit of the day is left to isValidDate below. Year 0 is kept out, so it is
    // reported as not valid and not as outside the years.
    const bool realDay = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.year != 0;
    if (realDay && (d.year < FirstYear || d.year > LastYear)) {
        // The day may exist, but the calendar reaches only these years.
        CalendarDate sameDayInRange {d.month, d.day, 2000};
        // 2000 is a leap year, so 29 February is not refused on account of the year put in.
        if (isValidDate(sameDayInRange))
            p.kind = SettingsProblem::Kind::BirthOutsideYears;
    }
    return p;
}

SettingsProblem problemOf(SettingsProblem::Kind kind)
{
    SettingsProblem p;
    p.kind = kind;
    return p;
}

} // namespace

// Each kind uses only the members filled in for it, such as field for an unreadable number or
// numbersRead for a short file.
std::string problemText(const SettingsProblem &p)
{
    using Kind = SettingsProblem::Kind;
    const std::string defaultText = dateText(DefaultBirthDate);
    const std::string instead = defaultText + " is used instead.";
    switch (p.kind) {
    case Kind::NoDates:
        return "kel.ini holds no dates; " + defaultText + " is used as the birth date.";
    case Kind::BirthIncomplete:
        return "kel.ini ends before the birth date is complete; " + defaultText
                + " is used instead, and the recent list is empty.";
    case Kind::BirthNotNumber:
        return "The birth date in kel.ini holds \"" + p.field + "\", which is not a number; "
                + instead;
    case Kind::BirthOutOfRange:
        return "The birth date in kel.ini holds " + p.field + ", which is out of range for a date; "
                + instead;
    case Kind::BirthOutsideYears:
        return "The birth date in kel.ini (" + p.record + ") is outside the years "
                + std::to_string(FirstYear) + " to " + std::to_string(LastYear) + "; " + instead;
    case Kind::BirthNotValid:
        return "The birth date in kel.ini is not a valid date (" + p.record + "); " + instead;
    case Kind::RecentNotValid: {
        std::vector<std::string> labels;
        // The number is the place in the file counted from 1, as in "2 (13/5/1990)".
        for (const SettingsProblem::Entry &e : p.recent)
            labels.push_back(std::to_string(e.number) + " (" + e.record + ")");
        if (labels.size() == 1)
            return "Recent birth date " + labels[0]
                    + " in kel.ini is not a valid date and is left out.";
        return "Recent birth dates " + joinList(labels)
                + " in kel.ini are not valid dates and are left out.";
    }
    case Kind::EndsEarly:
        return "kel.ini ends after " + std::to_string(p.numbersRead)
                + " of its 15 numbers; the missing recent birth dates are left empty.";
    case Kind::MoreText:
        return "kel.ini holds more than its five dates; the rest of the file is ignored.";
    }
    return {};
}

// Collects up to 15 fields first and then judges them three at a time. Problems never stop it from
// returning a record: bad dates are replaced or left out, and each finding goes into both the list
// and the joined text.
SettingsReadResult parseSettings(std::string_view text)
{
    // A byte-order mark left by a text editor is not part of the first number.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    FieldReader reader(text);
    std::array<Field, FieldCount> fields {};
    int count = 0;
    // The count is tested first, so nothing is written past the array and a sixteenth field stays
    // unread for hasMoreText.
    while (count < FieldCount && reader.next(&fields[count]))
        ++count;

    SettingsReadResult result;
    // Set before any check, so the early returns below also hand back a usable birth date.
    result.record.birth = DefaultBirthDate;
    auto add = [&result](SettingsProblem p) {
        // The text has to be made before p is moved into the list.
        addSentence(&result.problem, problemText(p));
        result.problems.push_back(std::move(p));
    };

    if (count == 0) {
        add(problemOf(SettingsProblem::Kind::NoDates));
        return result;
    }
    if (count < 3) {
        add(problemOf(SettingsProblem::Kind::BirthIncomplete));
        return result;
    }

    const Field *birth = fields.data();
    if (!firstBadField(birth) && isValidDate(toDate(birth)))
        result.record.birth = toDate(birth);
    else
        add(birthProblem(birth));

    // Gathers all the bad recent dates, so that they are reported in one sentence.
    SettingsProblem dropped = problemOf(SettingsProblem::Kind::RecentNotValid);
    int used = 0;
    for (int i = 0; i < RecentList::Size; ++i) {
        // Fields 0 to 2 are the birth date, so the recent dates start at 3, 6, 9 and 12. With 10
        // fields read, the third date would need 12 and the loop stops there.
        const int first = 3 * (i + 1);
        if (first + 3 > count)
            break; // reported below as a short file
        const Field *f = &fields[first];
        if (firstBadField(f)) {
            dropped.recent.push_back({i + 1, showRecord(f)});
            continue;
        }
        const CalendarDate d = toDate(f);
        // Month 0 alone marks the slot as empty, whatever its day and year hold.
        if (d.month == 0)
            continue; // an empty slot, not an error
        if (!isValidDate(d)) {
            dropped.recent.push_back({i + 1, showRecord(f)});
            continue;
        }
        // used grows only for dates that are kept, so they close up: if the second is dropped, the
        // third lands in recent[1].
        result.record.recent[used++] = d;
    }
    if (!dropped.recent.empty())
        add(std::move(dropped));

    // A short file and surplus text exclude each other, since fewer than 15 fields means the
    // reader reached the end.
    if (count < FieldCount) {
        SettingsProblem early = problemOf(SettingsProblem::Kind::EndsEarly);
        early.numbersRead = count;
        add(std::move(early));
    } else if (reader.hasMoreText()) {
        add(problemOf(SettingsProblem::Kind::MoreText));
    }
    return result;
}

// Writes the order parseSettings reads: the birth date, then the recent dates, one per line, such
// as "3,5,1960".
std::string formatSettings(const SettingsRecord &record)
{
    auto line = [](const CalendarDate &d) {
        return std::to_string(d.month) + "," + std::to_string(d.day) + "," + std::to_string(d.year)
                + "\r\n";
    };
    std::string out = line(record.birth);
    // An empty slot is written as three zeros even if its day or year holds something, and keeps
    // its line so that later dates stay in place.
    for (const CalendarDate &d : record.recent)
        out += d.month == 0 ? std::string("0,0,0\r\n") : line(d);
    return out;
}

} // namespace kel
