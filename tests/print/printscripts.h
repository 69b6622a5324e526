// SPDX-License-Identifier: GPL-3.0-or-later
// Short print jobs with the pages they must give, shared by the recording
// printer's tests and the PDF tests so that both printers are held to the
// same placement rules.
#pragma once

#include "print/textprinter.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

namespace printscripts {

// Each entry pairs a small job, written as calls on a TextPrinter, with the text it must leave
// behind. The table is built afresh on each call and returned by value, so a caller owns its copy.
// Whoever runs an entry must call endDocument before comparing, since the rows with a trailing
// newPage or a line left open depend on that call.
struct Script
{
    const char *name;                            // says what fails when the row fails
    std::function<void(kel::TextPrinter &)> run; // the job without its endDocument
    // One inner list per page and one string per line, leading blanks included; an empty string is
    // a blank row that still takes its place.
    QList<QStringList> pages;
};

inline std::vector<Script> printScripts()
{
    using kel::TextPrinter;
    return {
            {"printAt puts column-1 blanks before the text",
             [](TextPrinter &p) {
                 // Column 10 means nine blanks, so the text begins at the tenth position.
                 p.printAt(10, "KELVANE");
                 p.printAt(1, "first column");
                 p.printAt(0, "column 0 counts as 1");
             },
             {{"         KELVANE", "first column", "column 0 counts as 1"}}},
            {"continueLine appends to the open line",
             [](TextPrinter &p) {
                 p.printAt(10, "Birth Date: ", false);
                 // The open line holds 9 blanks and 12 characters, so the date begins at column
                 // 22.
                 p.continueLine("June 15, 1960", false);
                 p.continueLine("     Start");
             },
             {{"         Birth Date: June 15, 1960     Start"}}},
            {"continueLine without an open line starts at column 1, empty lines keep their row",
             [](TextPrinter &p) {
                 p.continueLine("alone");
                 p.printEmpty();
                 p.printAt(3, "x");
             },
             {{"alone", "", "  x"}}},
            {"printAt on an open line fills it up to the column",
             [](TextPrinter &p) {
                 p.printAt(10, "P", false);
                 // The line is 10 characters long here, so nine more blanks bring E to column 20.
                 p.printAt(20, "E", false);
                 p.printAt(30, "I");
             },
             {{"         P         E         I"}}},
            {"printAt behind the end of the open line starts a new line",
             [](TextPrinter &p) {
                 p.printAt(10, "abcdefghij", false);
                 // The open line already reaches column 19 (9 + 10), so column 12 can only be met
                 // on a new line, after eleven blanks.
                 p.printAt(12, "z");
             },
             {{"         abcdefghij", "           z"}}},
            {"newPage starts a page",
             [](TextPrinter &p) {
                 p.printAt(1, "one");
                 p.newPage();
                 p.printAt(1, "two");
             },
             {{"one"}, {"two"}}},
            {"newPage ends the open line",
             [](TextPrinter &p) {
                 p.printAt(1, "one", false);
                 p.newPage();
                 p.continueLine("two");
             },
             {{"one"}, {"two"}}},
            {"newPage right before endDocument adds no blank page",
             [](TextPrinter &p) {
                 p.printAt(1, "one");
                 // A break takes effect only once something is printed after it.
                 p.newPage();
             },
             {{"one"}}},
            {"newPage twice in a row makes one break",
             [](TextPrinter &p) {
                 p.printAt(1, "one");
                 p.newPage();
                 p.newPage();
                 p.printAt(1, "two");
             },
             {{"one"}, {"two"}}},
            {"an empty line after newPage opens the page",
             [](TextPrinter &p) {
                 p.printAt(1, "one");
                 p.newPage();
                 // A blank row counts as output, so it uses up the pending break and pushes "two"
                 // to the second row.
                 p.printEmpty();
                 p.printAt(1, "two");
             },
             {{"one"}, {"", "two"}}},
            {"newPage before any output adds no page",
             [](TextPrinter &p) {
                 p.newPage();
                 p.printAt(1, "one");
             },
             {{"one"}}},
            {"a line still open at endDocument is printed",
             [](TextPrinter &p) { p.printAt(5, "open", false); },
             {{"    open"}}},
    };
}

} // namespace printscripts
