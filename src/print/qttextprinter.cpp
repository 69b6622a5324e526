// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qttextprinter.h"

#include "files/eightbittext.h"
#include "files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace kel {

namespace {

// Looks up a message in the context kel::QtTextPrinter. The literals passed in are marked with
// QT_TRANSLATE_NOOP under the same context; if the two names differed, no translation would be
// found and the source text would show.
QString text(const char *source)
{
    return QCoreApplication::translate("kel::QtTextPrinter", source);
}

QString pdfFileWords()
{
    //: Follows "The" in "The PDF file "name" could not be written"; in languages
    //: that need one, with its article
    return text(QT_TRANSLATE_NOOP("kel::QtTextPrinter", "PDF file"));
}
// Narrow side margins: the title lines run to print column 78, and 78 columns
// at 10 characters per inch need 7.8 of A4's 8.27 inches (and of Letter's 8.5).
const QMarginsF PageMargins(5, 12, 5, 12);
// Dots per inch. The line grid is worked out in these units: a 12-point line is 1200 * 12 / 72 =
// 200 units high.
constexpr int Resolution = 1200;

QString decodeText(const std::string &text)
{
    return decodeEightBitText(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
} // namespace

std::unique_ptr<QtTextPrinter> QtTextPrinter::toPdfInMemory()
{
    return std::unique_ptr<QtTextPrinter>(new QtTextPrinter(QString()));
}

std::unique_ptr<QtTextPrinter> QtTextPrinter::toPdfFile(const QString &path)
{
    return std::unique_ptr<QtTextPrinter>(new QtTextPrinter(path));
}

QtTextPrinter::QtTextPrinter(const QString &pdfPath) : pdfPath_(pdfPath)
{
    makeWriter();
}

// A document still being painted is ended here, while writer_ and buffer_ exist. It is not saved
// to the PDF file, which only endDocument does.
QtTextPrinter::~QtTextPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

// Puts a fresh writer on an emptied buffer. The constructor calls it so that page size and font
// measures work before any output; ensureStarted calls it again for each later document.
void QtTextPrinter::makeWriter()
{
    // The painter uses the writer and the writer uses the buffer, so they go in that order. The
    // buffer has to be closed as well, because QBuffer ignores setData while it is open.
    painter_.reset();
    writer_.reset();
    buffer_.close();
    buffer_.setData(QByteArray());
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(Resolution);
    writer_->setCreator(QStringLiteral("Kelvane"));
    writer_->setTitle(title_);
    writer_->setPageLayout(
            QPageLayout(pageSize_, QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
    writerUsed_ = false;
}

void QtTextPrinter::setPageSize(const QPageSize &size)
{
    // The page size stays fixed while a document is painted, so one row count holds for all its
    // pages. An invalid size leaves the former one in place.
    if (!size.isValid() || (painter_ && painter_->isActive()))
        return;
    pageSize_ = size;
    writer_->setPageLayout(
            QPageLayout(pageSize_, QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter));
}

QPagedPaintDevice &QtTextPrinter::device()
{
    return *writer_;
}

// Used both for drawing and for counting columns, so that columnsPerPage measures the very font
// the text is drawn in.
QFont QtTextPrinter::printFont() const
{
    QFont font(family_);
    font.setPointSizeF(points_);
    // Where the family is missing, fontconfig is to pick another fixed-pitch
    // face rather than the default proportional one.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Kerning would move characters within a piece of text off their columns.
    font.setKerning(false);
    return font;
}

void QtTextPrinter::setFont(const std::string &family, double points)
{
    family_ = decodeText(family);
    // The line height is derived from the size and has to stay above zero, so 0 or a negative size
    // becomes 12.
    points_ = points > 0 ? points : 12;
    // Without an active painter the values are only kept; ensureStarted applies them when the
    // document begins.
    if (painter_ && painter_->isActive())
        applyFont();
}

void QtTextPrinter::applyFont()
{
    const QFont font = printFont();
    painter_->setFont(font);
    // Measured against the writer, so that advance and ascent come in its dots and not in those of
    // the screen.
    const QFontMetricsF metrics(font, writer_.get());
    advance_ = metrics.horizontalAdvance(QLatin1Char('M'));
    ascent_ = metrics.ascent();
    // 1/6 inch at 12 points.
    lineHeight_ = writer_->resolution() * points_ / 72.0;
}

// Needs no started document: it measures the font anew instead of reading advance_, which is set
// only once painting begins.
int QtTextPrinter::columnsPerPage() const
{
    const QFontMetricsF metrics(printFont(), writer_.get());
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    if (advance <= 0)
        return 0;
    // The small addition guards against rounding: a quotient of 77.9999999 would otherwise be cut
    // to 77 where 78 columns fit.
    return static_cast<int>(
            writer_->pageLayout().paintRectPixels(writer_->resolution()).width() / advance + 1e-6);
}

int QtTextPrinter::linesPerPage() const
{
    // Must stay the same formula as lineHeight_ in applyFont, or pages would break at the wrong
    // row. At 12 points on A4 the 273 mm between the margins hold 64 lines.
    const double height = writer_->resolution() * points_ / 72.0;
    if (height <= 0)
        return 0;
    return static_cast<int>(
            writer_->pageLayout().paintRectPixels(writer_->resolution()).height() / height + 1e-6);
}

// Both values go into one arg() call, so a "%2" within the path is not mistaken for the place of
// the reason.
QString QtTextPrinter::pdfError(const QString &why) const
{
    //: %2 is why ("the document could not be finished")
    return text(QT_TRANSLATE_NOOP("kel::QtTextPrinter",
                                  "The PDF file \"%1\" could not be written: %2."))
            .arg(QDir::toNativeSeparators(pdfPath_), why);
}

bool QtTextPrinter::ensureStarted()
{
    // A failure sticks: later output is dropped here until endDocument reports the first error and
    // clears the flag.
    if (failed_)
        return false;
    if (painter_ && painter_->isActive())
        return true;
    if (!pdfPath_.isEmpty()) {
        // Said before the pages are made: a folder that takes no new file.
        WholeFile probe(pdfPath_);
        // Nothing is written through the probe, which is gone at the end of this block;
        // endDocument saves the pages.
        if (!probe.open()) {
            error_ = wholeFileError(probe, pdfFileWords());
            failed_ = true;
            return false;
        }
    }
    // buffer_ still holds the previous document, so a second one needs an empty buffer and a new
    // writer.
    if (writerUsed_)
        makeWriter();
    // setTitle only stores the title, and the writer may have been made before it was called.
    writer_->setTitle(title_);
    writerUsed_ = true;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        error_ = pdfPath_.isEmpty()
                ? text(QT_TRANSLATE_NOOP("kel::QtTextPrinter", "The printout could not be made."))
                : pdfError(text(QT_TRANSLATE_NOOP("kel::QtTextPrinter",
                                                  "the document could not be started")));
        failed_ = true;
        return false;
    }
    row_ = 0;
    lineOpen_ = false;
    breakPending_ = false;
    // The font and pen can be set only now that the painter is active.
    applyFont();
    painter_->setPen(Qt::black);
    return true;
}

bool QtTextPrinter::startLine()
{
    const int rows = linesPerPage();
    // With 64 rows, rows 0 to 63 are filled and the next line opens a new page. A row count of 0
    // turns off the automatic break.
    if (breakPending_ || (rows > 0 && row_ >= rows)) {
        breakPending_ = false;
        if (!writer_->newPage()) {
            error_ = pdfPath_.isEmpty()
                    ? text(QT_TRANSLATE_NOOP("kel::QtTextPrinter",
                                             "The printout could not start a new page."))
                    : pdfError(text(QT_TRANSLATE_NOOP("kel::QtTextPrinter",
                                                      "a new page could not be started")));
            failed_ = true;
            return false;
        }
        row_ = 0;
    }
    lineOpen_ = true;
    lineChars_ = 0;
    return true;
}

void QtTextPrinter::draw(int column, const QString &text)
{
    if (text.isEmpty())
        return;
    // drawText wants the baseline, so the ascent is added to the top of the row. Column 1 lies at
    // x = 0.
    const QPointF baseline((column - 1) * advance_, row_ * lineHeight_ + ascent_);
    painter_->drawText(baseline, text);
}

void QtTextPrinter::finishLine()
{
    // The row moves on only for an open line, so a second call skips nothing.
    if (!lineOpen_)
        return;
    lineOpen_ = false;
    ++row_;
}

void QtTextPrinter::printAt(int column, const std::string &text, bool endLine)
{
    if (!ensureStarted())
        return;
    column = std::max(column, 1);
    // Like a print position tab: an open line that has not reached the column
    // goes on there; one that is already past it gives way to a new line.
    if (!lineOpen_ || lineChars_ > column - 1) {
        finishLine();
        if (!startLine())
            return;
    }
    const QString piece = decodeText(text);
    draw(column, piece);
    // Counts the columns left of the text too: "abc" at column 10 gives 12. If the line stays
    // open, printAt(13) goes on in it, while printAt(12) starts a new one.
    lineChars_ = column - 1 + static_cast<int>(piece.size());
    if (endLine)
        finishLine();
}

void QtTextPrinter::continueLine(const std::string &text, bool endLine)
{
    if (!ensureStarted())
        return;
    if (!lineOpen_ && !startLine())
        return;
    const QString piece = decodeText(text);
    draw(lineChars_ + 1, piece);
    lineChars_ += static_cast<int>(piece.size());
    if (endLine)
        finishLine();
}

void QtTextPrinter::newPage()
{
    // With the line closed, the next output has to pass through startLine, where the pending break
    // is made. Repeated calls before that output still make a single break.
    finishLine();
    // Made when the next line comes, so that a break at the very end of the
    // document does not leave a blank last page.
    if (painter_ && painter_->isActive())
        breakPending_ = true;
}

Result QtTextPrinter::endDocument()
{
    finishLine();
    breakPending_ = false;
    bool ok = !failed_;
    QString error = error_;
    // False when nothing was printed: then no file is written and done_ keeps the former document.
    const bool printed = painter_ && painter_->isActive();
    // end() completes the PDF in buffer_, so it has to come before the buffer is read. It is
    // tested before ok so that the painter is ended after a failed page break too.
    if (printed && !painter_->end() && ok) {
        ok = false;
        error = pdfPath_.isEmpty()
                ? text(QT_TRANSLATE_NOOP("kel::QtTextPrinter", "The printout could not be made."))
                : pdfError(text(QT_TRANSLATE_NOOP("kel::QtTextPrinter",
                                                  "the document could not be finished")));
    }
    if (printed && ok) {
        const QByteArray document = buffer_.data();
        if (!pdfPath_.isEmpty()) {
            if (const Result saved = saveWholeFile(pdfPath_, document, pdfFileWords()); !saved) {
                ok = false;
                error = saved.error();
            }
        }
        // A failed document leaves the last good one in pdf().
        if (ok)
            done_ = document;
    }
    // The next output starts a new job.
    failed_ = false;
    // Font, title and page size are not reset and carry over to the next document.
    row_ = 0;
    error_ = ok ? QString() : error;
    return ok ? Result::done() : Result::failed(error);
}

} // namespace kel
