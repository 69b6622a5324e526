#include "print/qttextprinter.h"

#include "print/eightbittext.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace kel {

namespace {
// Narrow side margins: the title lines run to print column 78, and 78 columns
// at 10 characters per inch need 7.8 of A4's 8.27 inches.
const QMarginsF PageMargins(5, 12, 5, 12);

QString DecodeText(const std::string& text)
{
    return DecodeEightBitText(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
}  // namespace

bool QtTextPrinter::HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<QtTextPrinter> QtTextPrinter::ToDefaultPrinter()
{
    return std::unique_ptr<QtTextPrinter>(new QtTextPrinter(Target::DefaultPrinter, QString()));
}

std::unique_ptr<QtTextPrinter> QtTextPrinter::ToPdfFile(const QString& path)
{
    return std::unique_ptr<QtTextPrinter>(new QtTextPrinter(Target::PdfFile, path));
}

QtTextPrinter::QtTextPrinter(Target target, const QString& pdfPath) : target_(target), pdfPath_(pdfPath)
{
    if (target_ == Target::DefaultPrinter) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            printerName_ = info.printerName();
        }
    }
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (target_ == Target::PdfFile) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath_);
    }
    printer_->setDocName(QStringLiteral("Kelvane"));
    printer_->setCreator(QStringLiteral("Kelvane"));
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setPageMargins(PageMargins, QPageLayout::Millimeter);
}

QtTextPrinter::~QtTextPrinter()
{
    // A job left open is finished rather than thrown away.
    if (painter_ && painter_->isActive()) painter_->end();
}

QString QtTextPrinter::destinationName() const
{
    return target_ == Target::PdfFile ? pdfPath_ : printerName_;
}

QFont QtTextPrinter::printFont() const
{
    QFont font(family_);
    font.setPointSizeF(points_);
    // Where the family is missing, fontconfig is to pick another fixed-pitch
    // face rather than the default proportional one.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

void QtTextPrinter::setFont(const std::string& family, double points)
{
    family_ = DecodeText(family);
    points_ = points > 0 ? points : 12;
    if (painter_ && painter_->isActive()) applyFont();
}

void QtTextPrinter::applyFont()
{
    const QFont font = printFont();
    painter_->setFont(font);
    const QFontMetricsF metrics(font, printer_.get());
    advance_ = metrics.horizontalAdvance(QLatin1Char('M'));
    ascent_ = metrics.ascent();
    // 1/6 inch at 12 points.
    lineHeight_ = printer_->resolution() * points_ / 72.0;
}

int QtTextPrinter::columnsPerPage() const
{
    const QFontMetricsF metrics(printFont(), printer_.get());
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    if (advance <= 0) return 0;
    return static_cast<int>(printer_->pageRect(QPrinter::DevicePixel).width() / advance + 1e-6);
}

int QtTextPrinter::linesPerPage() const
{
    const double height = printer_->resolution() * points_ / 72.0;
    if (height <= 0) return 0;
    return static_cast<int>(printer_->pageRect(QPrinter::DevicePixel).height() / height + 1e-6);
}

bool QtTextPrinter::ensureStarted()
{
    if (failed_) return false;
    if (painter_ && painter_->isActive()) return true;
    if (target_ == Target::DefaultPrinter && printerName_.isEmpty()) {
        error_ = QStringLiteral("No printer is installed.");
        failed_ = true;
        return false;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        error_ = target_ == Target::PdfFile
                     ? QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfPath_)
                     : QStringLiteral("The printer \"%1\" could not be started.").arg(printerName_);
        failed_ = true;
        return false;
    }
    row_ = 0;
    lineOpen_ = false;
    breakPending_ = false;
    applyFont();
    painter_->setPen(Qt::black);
    return true;
}

bool QtTextPrinter::startLine()
{
    const int rows = linesPerPage();
    if (breakPending_ || (rows > 0 && row_ >= rows)) {
        breakPending_ = false;
        if (!printer_->newPage()) {
            error_ = target_ == Target::PdfFile
                         ? QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfPath_)
                         : QStringLiteral("The printer \"%1\" could not start a new page.").arg(printerName_);
            failed_ = true;
            return false;
        }
        row_ = 0;
    }
    lineOpen_ = true;
    lineChars_ = 0;
    return true;
}

void QtTextPrinter::draw(int column, const QString& text)
{
    if (text.isEmpty()) return;
    const QPointF baseline((column - 1) * advance_, row_ * lineHeight_ + ascent_);
    painter_->drawText(baseline, text);
}

void QtTextPrinter::finishLine()
{
    if (!lineOpen_) return;
    lineOpen_ = false;
    ++row_;
}

void QtTextPrinter::printAt(int column, const std::string& text, bool endLine)
{
    if (!ensureStarted()) return;
    column = std::max(column, 1);
    // Like a print position tab: an open line that has not reached the column
    // goes on there; one that is already past it gives way to a new line.
    if (!lineOpen_ || lineChars_ > column - 1) {
        finishLine();
        if (!startLine()) return;
    }
    const QString piece = DecodeText(text);
    draw(column, piece);
    lineChars_ = column - 1 + static_cast<int>(piece.size());
    if (endLine) finishLine();
}

void QtTextPrinter::continueLine(const std::string& text, bool endLine)
{
    if (!ensureStarted()) return;
    if (!lineOpen_ && !startLine()) return;
    const QString piece = DecodeText(text);
    draw(lineChars_ + 1, piece);
    lineChars_ += static_cast<int>(piece.size());
    if (endLine) finishLine();
}

void QtTextPrinter::newPage()
{
    finishLine();
    // Made when the next line comes, so that a break at the very end of the
    // document does not leave a blank last page.
    if (painter_ && painter_->isActive()) breakPending_ = true;
}

bool QtTextPrinter::endDoc()
{
    finishLine();
    breakPending_ = false;
    bool ok = !failed_;
    QString error = error_;
    const bool printed = painter_ && painter_->isActive();
    if (printed && !painter_->end() && ok) {
        ok = false;
        error = target_ == Target::PdfFile
                    ? QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfPath_)
                    : QStringLiteral("The printer \"%1\" did not accept the job.").arg(printerName_);
    }
    if (printed && ok && target_ == Target::PdfFile) {
        const QFileInfo file(pdfPath_);
        if (!file.isFile() || file.size() == 0) {
            ok = false;
            error = QStringLiteral("The PDF file \"%1\" could not be written.").arg(pdfPath_);
        }
    }
    // The next output starts a new job.
    failed_ = false;
    row_ = 0;
    error_ = ok ? QString() : error;
    return ok;
}

}  // namespace kel
