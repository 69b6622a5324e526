// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingprinter.h"

#include <algorithm>

namespace kel {

void RecordingPrinter::setFont(const std::string &family, double points)
{
    family_ = family;
    points_ = points;
}

std::vector<std::string> &RecordingPrinter::openPage()
{
    if (ended_) {
        // Output after the end of a document starts the next one.
        pages_.clear();
        ended_ = false;
    }
    if (pages_.empty()) {
        firstFamily_ = family_;
        firstPoints_ = points_;
        pages_.emplace_back();
    } else if (breakPending_) {
        pages_.emplace_back();
    }
    breakPending_ = false;
    return pages_.back();
}

void RecordingPrinter::beginLine(int column)
{
    auto &page = openPage();
    const std::size_t indent = static_cast<std::size_t>(std::max(column, 1) - 1);
    // Like a print position tab: an open line that has not reached the column
    // is filled up to it; one that is already past it gives way to a new line.
    if (lineOpen_ && page.back().size() <= indent) {
        page.back().resize(indent, ' ');
        return;
    }
    page.emplace_back(indent, ' ');
    lineOpen_ = true;
}

void RecordingPrinter::printAt(int column, const std::string &text, bool endLine)
{
    beginLine(column);
    pages_.back().back() += text;
    lineOpen_ = !endLine;
}

void RecordingPrinter::continueLine(const std::string &text, bool endLine)
{
    auto &page = openPage();
    if (lineOpen_)
        page.back() += text;
    else
        page.push_back(text);
    lineOpen_ = !endLine;
}

void RecordingPrinter::newPage()
{
    lineOpen_ = false;
    // The break is made only when more output follows, so a page break at the
    // end of a document (or several in a row) adds no blank page.
    if (!pages_.empty() && !ended_)
        breakPending_ = true;
}

Result RecordingPrinter::endDocument()
{
    lineOpen_ = false;
    breakPending_ = false;
    ended_ = true;
    ++endCount_;
    if (failOnEnd_) {
        failOnEnd_ = false;
        return Result::failed(QString::fromStdString(failMessage_));
    }
    return Result::done();
}

std::vector<std::string> RecordingPrinter::lines() const
{
    std::vector<std::string> all;
    for (const auto &page : pages_)
        all.insert(all.end(), page.begin(), page.end());
    return all;
}

void RecordingPrinter::failOnEnd(const std::string &message)
{
    failOnEnd_ = true;
    failMessage_ = message;
}

} // namespace kel
