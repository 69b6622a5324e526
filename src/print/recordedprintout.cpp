// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/recordedprintout.h"

#include "print/qttextprinter.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>

namespace kel {

namespace {
// What a character is counted as: the bytes of UTF-8 that start one.
int characters(const std::string &text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
} // namespace

void RecordedPrintout::setFont(const std::string &family, double points)
{
    calls_.push_back({Kind::Font, 0, family, true, points});
}

void RecordedPrintout::startLineIfClosed()
{
    if (lineOpen_)
        return;
    lineOpen_ = true;
    lineChars_ = 0;
    mostLines_ = std::max(mostLines_, ++pageLines_);
}

void RecordedPrintout::reach(int columns)
{
    lineChars_ = columns;
    mostColumns_ = std::max(mostColumns_, columns);
}

void RecordedPrintout::printAt(int column, const std::string &text, bool endLine)
{
    calls_.push_back({Kind::At, column, text, endLine, 0});
    column = std::max(column, 1);
    // As the printer does: a line already past the column gives way to a new one.
    if (lineOpen_ && lineChars_ > column - 1)
        lineOpen_ = false;
    startLineIfClosed();
    reach(column - 1 + characters(text));
    if (endLine)
        lineOpen_ = false;
}

void RecordedPrintout::continueLine(const std::string &text, bool endLine)
{
    calls_.push_back({Kind::Continue, 0, text, endLine, 0});
    startLineIfClosed();
    reach(lineChars_ + characters(text));
    if (endLine)
        lineOpen_ = false;
}

void RecordedPrintout::newPage()
{
    calls_.push_back({Kind::Page, 0, {}, true, 0});
    lineOpen_ = false;
    pageLines_ = 0;
}

Result RecordedPrintout::endDocument()
{
    lineOpen_ = false;
    return Result::done();
}

Result RecordedPrintout::playOnto(TextPrinter &printer) const
{
    for (const Call &call : calls_) {
        switch (call.kind) {
        case Kind::Font:
            printer.setFont(call.text, call.points);
            break;
        case Kind::At:
            printer.printAt(call.column, call.text, call.endLine);
            break;
        case Kind::Continue:
            printer.continueLine(call.text, call.endLine);
            break;
        case Kind::Page:
            printer.newPage();
            break;
        }
    }
    return printer.endDocument();
}

QPageSize paperOfMedia(const QString &media)
{
    // The size is the name's last part: width x height and the unit.
    static const QRegularExpression Size(
            QStringLiteral("_(\\d{1,5}(?:\\.\\d{1,4})?)x(\\d{1,5}(?:\\.\\d{1,4})?)(mm|in)$"));
    const QRegularExpressionMatch m = Size.match(media);
    if (!m.hasMatch())
        return {};
    double w = m.captured(1).toDouble();
    double h = m.captured(2).toDouble();
    const bool inches = m.captured(3) == QLatin1String("in");
    // A PDF page is at most 200 inches a side.
    const double pointsPerUnit = inches ? 72.0 : 72.0 / 25.4;
    if (w <= 0 || h <= 0 || w * pointsPerUnit > 14400 || h * pointsPerUnit > 14400)
        return {};
    if (w > h)
        std::swap(w, h);
    return QPageSize(QSizeF(w, h), inches ? QPageSize::Inch : QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

QPageSize localePaper()
{
    // Only the United States' custom measures paper in inches; the United
    // Kingdom's imperial measures go with A4 paper.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QPageSize paperFor(const RecordedPrintout &printout, const QString &media)
{
    const QPageSize paper = paperOfMedia(media);
    if (!paper.isValid())
        return localePaper();
    const auto probe = QtTextPrinter::toPdfInMemory();
    probe->setPageSize(paper);
    const bool fits = probe->linesPerPage() >= printout.linesPerPage()
            && probe->columnsPerPage() >= printout.columns();
    return fits ? paper : localePaper();
}

} // namespace kel
