// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kel {

namespace {

struct Installed
{
    LanguageLoaded loaded;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// The names of the cycles and their states as the model gives them, listed
// here so that the translations hold them.
[[maybe_unused]] constexpr const char *CycleNames[] = {
        QT_TRANSLATE_NOOP("kel::Cycles", "Physical"),
        QT_TRANSLATE_NOOP("kel::Cycles", "Emotional"),
        QT_TRANSLATE_NOOP("kel::Cycles", "Intellectual"),
};
constexpr const char *CycleStates[] = {
        //: A cycle at its peak
        QT_TRANSLATE_NOOP("kel::Cycles", "High"),
        //: A cycle above the axis and climbing
        QT_TRANSLATE_NOOP("kel::Cycles", "Positive-Rising"),
        //: A cycle above the axis and falling
        QT_TRANSLATE_NOOP("kel::Cycles", "Positive-Dropping"),
        //: A cycle crossing the axis: the day of change
        QT_TRANSLATE_NOOP("kel::Cycles", "Critical"),
        //: A cycle below the axis and climbing
        QT_TRANSLATE_NOOP("kel::Cycles", "Negative-Rising"),
        //: A cycle below the axis and falling
        QT_TRANSLATE_NOOP("kel::Cycles", "Negative-Dropping"),
        //: A cycle at its lowest
        QT_TRANSLATE_NOOP("kel::Cycles", "Low"),
};

// Qt counts weekdays from Monday (1) to Sunday (7).
int qtWeekday(int weekday)
{
    return (weekday + 5) % 7 + 1;
}

bool validMonth(int month)
{
    return month >= 1 && month <= 12;
}

} // namespace

QString translationsFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("translations"));
}

LanguageLoaded installTranslations(const QString &folder, const QLocale &locale)
{
    removeTranslations();
    Installed &in = installed();
    auto program = std::make_unique<QTranslator>();
    // The languages the user asked for in their order (LANGUAGE may name
    // several); the first the program has a translation for wins.
    if (!program->load(locale, QStringLiteral("kelvane"), QStringLiteral("_"), folder))
        return in.loaded;
    // An English file (there is none: the sources are English) would change
    // nothing; the dates stay the calendar's own as well.
    const QLocale translation(program->language());
    if (translation.language() == QLocale::English || translation.language() == QLocale::C)
        return in.loaded;
    in.loaded.files << program->filePath();
    // The user's own variant where it is of the translation's language
    // (de_AT, fr_CA), so that its month names are the user's. Made from
    // language and territory alone: the system's locale object would take
    // its names from LC_TIME, which may be another language than the texts.
    in.loaded.locale = locale.language() == translation.language()
            ? QLocale(locale.language(), locale.territory())
            : QLocale(translation.language(), translation.territory());
    QCoreApplication::installTranslator(program.get());
    in.program = std::move(program);

    // Qt's own texts (the buttons of the standard dialogs) in the same
    // language, where Qt has them; the program works without them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(in.loaded.locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        in.loaded.files << qt->filePath();
        QCoreApplication::installTranslator(qt.get());
        in.qt = std::move(qt);
    }
    return in.loaded;
}

void removeTranslations()
{
    Installed &in = installed();
    if (in.qt)
        QCoreApplication::removeTranslator(in.qt.get());
    if (in.program)
        QCoreApplication::removeTranslator(in.program.get());
    in.qt.reset();
    in.program.reset();
    in.loaded = LanguageLoaded {};
}

const LanguageLoaded &languageInUse()
{
    return installed().loaded;
}

bool englishTexts()
{
    return !languageInUse().translated();
}

QString monthNameText(int month)
{
    if (!validMonth(month))
        return {};
    if (englishTexts())
        return QLatin1String(monthName(month));
    return languageInUse().locale.monthName(month, QLocale::LongFormat);
}

QString monthAbbrevText(int month)
{
    if (!validMonth(month))
        return {};
    if (englishTexts())
        return QLatin1String(monthAbbrev(month));
    // The form that stands alone, as in a field by itself ("Mär", not "März").
    return languageInUse().locale.standaloneMonthName(month, QLocale::ShortFormat);
}

QString weekdayNameText(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return {};
    if (englishTexts())
        return QLatin1String(weekdayName(weekday));
    return languageInUse().locale.dayName(qtWeekday(weekday), QLocale::LongFormat);
}

// The dates are put together here rather than by QDate: the date editor may
// hold 29 February in a common year, which QDate has no date for.
QString localDateText(const CalendarDate &d)
{
    if (!validMonth(d.month))
        return {};
    if (englishTexts())
        return QString::fromStdString(dateText(d));
    return QCoreApplication::translate("kel::DateTexts", "%1 %2, %3",
                                       "A long date: %1 the month's name, %2 the day, %3 the year")
            .arg(monthNameText(d.month), QString::number(d.day), QString::number(d.year));
}

QString localShortDateText(const CalendarDate &d)
{
    if (!validMonth(d.month))
        return {};
    if (englishTexts())
        return QString::fromStdString(shortDateText(d));
    return QCoreApplication::translate(
                   "kel::DateTexts", "%1 %2, %3",
                   "A short date: %1 the month's abbreviation, %2 the day, %3 the year")
            .arg(languageInUse().locale.monthName(d.month, QLocale::ShortFormat),
                 QString::number(d.day), QString::number(d.year));
}

QString dataFileInLanguage(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!englishTexts()) {
        const QFileInfo file(name);
        const QString base = file.completeBaseName();
        const QString suffix =
                file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
        const QLocale &l = languageInUse().locale;
        const QString language = l.name().section(QLatin1Char('_'), 0, 0);
        for (const QString &tag : {l.name(), language}) {
            QString candidate = dir.filePath(base + QLatin1Char('_') + tag + suffix);
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    return dir.filePath(name);
}

QString cycleStateText(const char *englishState)
{
    return QCoreApplication::translate("kel::Cycles", englishState);
}

QStringList cycleStateTexts()
{
    QStringList texts;
    for (const char *state : CycleStates)
        texts << cycleStateText(state);
    return texts;
}

QString cycleNameText(const char *englishName)
{
    return QCoreApplication::translate("kel::Cycles", englishName);
}

} // namespace kel
