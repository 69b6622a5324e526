// SPDX-License-Identifier: GPL-3.0-or-later
// A page-oriented text printer: lines of monospaced text placed by column.
// The Qt printer puts them on paper or into a PDF file; the recording
// printer keeps them for tests.
#pragma once

#include <string>

#include "files/result.h"

namespace kel {

class TextPrinter
{
public:
    virtual ~TextPrinter() = default;

    virtual void setFont(const std::string &family, double points) = 0;
    // Prints text starting at a column (1 = the first column of the line);
    // with endLine false the line stays open for continueLine.
    virtual void printAt(int column, const std::string &text, bool endLine = true) = 0;
    // Continues the open line (or starts one at column 1).
    virtual void continueLine(const std::string &text, bool endLine = true) = 0;
    // An empty line.
    void printEmpty() { continueLine(std::string()); }
    virtual void newPage() = 0;
    // Ends the document and sends the job. Ending it right after newPage adds
    // no blank page. A failed job says why.
    virtual Result endDocument() = 0;
};

} // namespace kel
