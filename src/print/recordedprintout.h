// SPDX-License-Identifier: GPL-3.0-or-later
// A printout kept as the calls that make it, to be played onto a printer
// later: the pages are taken from the window as it is when Print is chosen,
// and laid out on paper only once it is known which paper that is.
#pragma once

#include "print/textprinter.h"

#include <QPageSize>
#include <QString>

#include <string>
#include <vector>

namespace kel {

class RecordedPrintout : public TextPrinter
{
public:
    void setFont(const std::string &family, double points) override;
    void printAt(int column, const std::string &text, bool endLine = true) override;
    void continueLine(const std::string &text, bool endLine = true) override;
    void newPage() override;
    Result endDocument() override;

    // Makes the same calls on `printer`, endDocument last; what its endDocument says.
    Result playOnto(TextPrinter &printer) const;

    // The most lines any page holds and the most columns any line reaches
    // (the last column a character is printed in).
    int linesPerPage() const { return mostLines_; }
    int columns() const { return mostColumns_; }

private:
    enum class Kind { Font, At, Continue, Page };
    struct Call
    {
        Kind kind;
        int column = 0;
        std::string text;
        bool endLine = true;
        double points = 0;
    };
    void startLineIfClosed();
    void reach(int columns);

    std::vector<Call> calls_;
    bool lineOpen_ = false;
    int lineChars_ = 0;
    int pageLines_ = 0;
    int mostLines_ = 0;
    int mostColumns_ = 0;
};

// The paper a printer prints on unless told, from the name the print service
// gives it ("iso_a4_210x297mm", "na_letter_8.5x11in"), upright; an invalid
// size for a name that gives no size or one no PDF page can have.
QPageSize paperOfMedia(const QString &media);

// The paper of the locale's custom: Letter where it measures in inches, A4
// elsewhere.
QPageSize localePaper();

// The paper a printout is laid out on for a printer with this default
// medium: that medium where every page of the printout fits on it as it is
// (its lines and columns), else the locale's paper. Empty media: the
// locale's paper (as for a PDF file).
QPageSize paperFor(const RecordedPrintout &printout, const QString &media);

} // namespace kel
