// SPDX-License-Identifier: GPL-3.0-or-later
// The TextPrinter that makes a PDF document through QPdfWriter and QPainter,
// either kept in memory (to be handed to the print system) or saved as a
// file. Lines are laid out on a fixed grid: column n starts n - 1 character
// advances from the left margin and every line is 1/6 inch high, so 12-point
// text of a monospaced face prints at 10 characters and 6 lines per inch.
#pragma once

#include "print/textprinter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;

namespace kel {

class QtTextPrinter : public TextPrinter
{
public:
    // A printer whose document stays in memory: pdf() after endDocument.
    static std::unique_ptr<QtTextPrinter> toPdfInMemory();
    // A printer that saves the document as the PDF file `path`. The file is
    // replaced only by a whole document: a failed save leaves it as it was.
    static std::unique_ptr<QtTextPrinter> toPdfFile(const QString &path);

    ~QtTextPrinter() override;
    QtTextPrinter(const QtTextPrinter &) = delete;
    QtTextPrinter &operator=(const QtTextPrinter &) = delete;

    void setFont(const std::string &family, double points) override;
    void printAt(int column, const std::string &text, bool endLine = true) override;
    void continueLine(const std::string &text, bool endLine = true) override;
    void newPage() override;
    Result endDocument() override;

    // The document's title, shown by PDF viewers (set before the first line).
    void setTitle(const QString &title) { title_ = title; }
    // The last document ended well (in memory or as saved).
    const QByteArray &pdf() const { return done_; }

    // The paper of the pages, upright (A4 unless set); set before the first line.
    void setPageSize(const QPageSize &size);
    QPageSize pageSize() const { return pageSize_; }

    // The page the lines are laid out on: the paper upright, narrow margins.
    QPagedPaintDevice &device();
    // The PDF file's path; empty for a document in memory.
    QString destinationName() const { return pdfPath_; }

    // How many columns and lines of the current font fit on a page.
    int columnsPerPage() const;
    int linesPerPage() const;

private:
    explicit QtTextPrinter(const QString &pdfPath);

    void makeWriter();
    QFont printFont() const;
    void applyFont();
    // Begins the job at the first output; false when it could not start.
    bool ensureStarted();
    // Readies the row for a new line: page breaks (asked for or because the
    // page is full) are made here, only when something follows them.
    bool startLine();
    void draw(int column, const QString &text);
    void finishLine();
    QString pdfError(const QString &why) const;

    QString pdfPath_;
    QString title_ = QStringLiteral("Kelvane");
    QPageSize pageSize_ {QPageSize::A4};
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool writerUsed_ = false;
    QByteArray done_;
    QString family_ = QStringLiteral("Courier New");
    double points_ = 12;

    bool failed_ = false;
    bool lineOpen_ = false;
    bool breakPending_ = false;
    int row_ = 0;       // row of the open line or the next line on the page
    int lineChars_ = 0; // characters of the open line
    double advance_ = 0;
    double lineHeight_ = 0;
    double ascent_ = 0;
    QString error_;
};

} // namespace kel
