// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help window: kel.hlp is an HTML document shown in a text
// browser; no outside program is started. The browser loads nothing but
// ordinary files inside the help file's own folder, each read through the
// data-file reader with its limits; what a page refers to beyond that is not
// loaded, and the window says so under the page. What a page may cost before
// Qt lays it out (nesting, sizes, words, pictures) is in helplimits.h.
#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextCursor;
class QTextBrowser;
class QToolButton;

namespace kel {

class HelpBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner);

    // Shows the contents of the help file, read again each time, at its top; a
    // file that cannot be shown is explained in the window itself. A hidden
    // window opens beside or centred on its owner at the size it last had.
    void showContents(const QString &path);
    QTextBrowser *browser() const;

    // What the current page refers to and was not loaded, one sentence each;
    // empty when nothing was refused.
    QString refusals() const;

    // Shows the find bar with the focus in its field (Ctrl+F).
    void openFind();
    // Finds the field's text from the current place on, wrapping around at the
    // end; false when the page does not hold it.
    bool findNext(bool backwards = false);

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectBrowser();
    void setUpButtons();
    void setUpFindBar();
    void setUpNote();
    void layOut();
    void addKeys();
    // Finds the field's text from `from` on; where it is not found, the page
    // and its selection stay as they were.
    bool findFrom(const QTextCursor &from, bool backwards);
    void placeBesideOwner();
    QSize readableSize() const;
    void refused(const QString &what);
    void closeFindOrWindow();
    void newPage();

    HelpBrowser *browser_;
    QToolButton *back_;
    QToolButton *forward_;
    QToolButton *find_;
    QWidget *findBar_;
    QLineEdit *findField_;
    QLabel *findStatus_;
    QLabel *note_;
    QStringList refusals_;
    QSize userSize_; // the size the window had when it was last closed
};

} // namespace kel
