// SPDX-License-Identifier: GPL-3.0-or-later
// A TextPrinter that keeps what is printed as pages of plain lines, for tests.
#pragma once

#include "print/textprinter.h"

#include <string>
#include <vector>

namespace kel {

class RecordingPrinter : public TextPrinter
{
public:
    void setFont(const std::string &family, double points) override;
    void printAt(int column, const std::string &text, bool endLine = true) override;
    void continueLine(const std::string &text, bool endLine = true) override;
    void newPage() override;
    Result endDocument() override;

    // The pages of the current (or last ended) document. A line is its whole
    // text with the column placement applied: text at column n follows n - 1
    // spaces. An open line is already included.
    std::vector<std::vector<std::string>> pages() const { return pages_; }
    // All lines of all pages, in order.
    std::vector<std::string> lines() const;

    std::string fontFamily() const { return family_; }
    double fontPoints() const { return points_; }
    // The font in effect when the first line of the document was started
    // (empty family when no font had been set by then).
    std::string firstLineFontFamily() const { return firstFamily_; }
    double firstLineFontPoints() const { return firstPoints_; }

    bool ended() const { return ended_; }
    int endDocCount() const { return endCount_; }

    // Makes the next endDocument fail with this message, as a real printer might.
    void failOnEnd(const std::string &message);

private:
    std::vector<std::string> &openPage();
    void beginLine(int column);

    std::vector<std::vector<std::string>> pages_;
    bool lineOpen_ = false;
    bool breakPending_ = false;
    bool ended_ = false;
    int endCount_ = 0;
    std::string family_;
    double points_ = 0;
    std::string firstFamily_;
    double firstPoints_ = 0;
    bool failOnEnd_ = false;
    std::string failMessage_;
};

} // namespace kel
