// The TextPrinter on paper or into a PDF file, through QPrinter and QPainter.
// Lines are laid out on a fixed grid: column n starts n - 1 character advances
// from the left margin and every line is 1/6 inch high, so 12-point text of a
// monospaced face prints at 10 characters and 6 lines per inch.
#pragma once

#include "print/textprinter.h"

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace kel {

class QtTextPrinter : public TextPrinter {
public:
    // Whether the system has a default printer to print to.
    static bool HasDefaultPrinter();
    // A printer for the system's default printer. With none installed the
    // first output fails and error() says so.
    static std::unique_ptr<QtTextPrinter> ToDefaultPrinter();
    // A printer that writes the job into a PDF file at `path`.
    static std::unique_ptr<QtTextPrinter> ToPdfFile(const QString& path);

    ~QtTextPrinter() override;
    QtTextPrinter(const QtTextPrinter&) = delete;
    QtTextPrinter& operator=(const QtTextPrinter&) = delete;

    void setFont(const std::string& family, double points) override;
    void printAt(int column, const std::string& text, bool endLine = true) override;
    void continueLine(const std::string& text, bool endLine = true) override;
    void newPage() override;
    bool endDoc() override;
    std::string error() const override { return error_.toStdString(); }

    // The underlying device, e.g. for a print dialog. Its page layout is set
    // to A4 portrait with narrow margins when it is made.
    QPrinter& device() { return *printer_; }
    // The printer's name or the PDF file's path, for messages.
    QString destinationName() const;

    // How many columns and lines of the current font fit on a page.
    int columnsPerPage() const;
    int linesPerPage() const;

private:
    enum class Target { DefaultPrinter, PdfFile };
    QtTextPrinter(Target target, const QString& pdfPath);

    QFont printFont() const;
    void applyFont();
    // Begins the job at the first output; false when it could not start.
    bool ensureStarted();
    // Readies the row for a new line: page breaks (asked for or because the
    // page is full) are made here, only when something follows them.
    bool startLine();
    void draw(int column, const QString& text);
    void finishLine();
    void resetJob();

    Target target_;
    QString pdfPath_;
    QString printerName_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString family_ = QStringLiteral("Courier New");
    double points_ = 12;

    bool failed_ = false;
    bool lineOpen_ = false;
    bool breakPending_ = false;
    int row_ = 0;        // row of the open line or the next line on the page
    int lineChars_ = 0;  // characters of the open line
    double advance_ = 0;
    double lineHeight_ = 0;
    double ascent_ = 0;
    QString error_;
};

}  // namespace kel
