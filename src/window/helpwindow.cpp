// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/helpwindow.h"

#include "files/datafile.h"
#include "window/helplimits.h"
#include "window/plaintext.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace kel {

namespace {

// The pale yellow of what the help says about the page rather than shows of
// it: the note under the page and a picture's placeholder.
constexpr QRgb NoteYellow = qRgb(255, 255, 224);

// The form of an address used in messages: a native path for a local file, otherwise the address
// as Qt displays it. Anything over 100 characters is cut to 97 plus three dots, which makes 100
// again.
QString shown(const QUrl &url)
{
    QString s =
            url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
    if (s.size() > 100)
        s = s.left(97) + QStringLiteral("...");
    return s;
}

// The help window's sentences; the browser below is no QObject of its own.
QString helpText(const char *text)
{
    return QCoreApplication::translate("kel::HelpWindow", text);
}

// What a page refers to that lies outside the help, in whole sentences for
// each kind of thing, so that a translation is free to order the words.
enum class Referred { Link, Page, Picture, StyleSheet };

struct OutsideTexts
{
    const char *notLocal; // %1 the address
    const char *outside;  // %1 the file, %2 the help's folder
    const char *leads;    // %1 the file, %2 where it leads, %3 the help's folder
};

constexpr OutsideTexts Outside[] = {
        {QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The link to %1 leads outside the help; it was not followed."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The link to %1 leads outside the help's folder %2; it was not "
                           "followed."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The link to %1 leads to %2, outside the help's folder %3; it was "
                           "not followed.")},
        {QT_TRANSLATE_NOOP("kel::HelpWindow", "The page %1 is outside the help; it was not loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The page %1 is outside the help's folder %2; it was not loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The page %1 leads to %2, outside the help's folder %3; it was not "
                           "loaded.")},
        {QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The picture %1 is outside the help; it was not loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The picture %1 is outside the help's folder %2; it was not loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The picture %1 leads to %2, outside the help's folder %3; it was not "
                           "loaded.")},
        {QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The style sheet %1 is outside the help; it was not loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The style sheet %1 is outside the help's folder %2; it was not "
                           "loaded."),
         QT_TRANSLATE_NOOP("kel::HelpWindow",
                           "The style sheet %1 leads to %2, outside the help's folder %3; it was "
                           "not loaded.")},
};

} // namespace

// The text browser of the help window: it loads what it shows itself, from
// the help file's folder only, through the data-file reader.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        // With external links off and links on, a click on any address comes to doSetSource, which
        // decides about it; otherwise Qt would hand a web address to the desktop's browser.
        setOpenExternalLinks(false);
        setOpenLinks(true);
    }

    std::function<void(const QString &)> refused; // a sentence about what was not loaded
    std::function<void()> pageStarted;            // a new page is about to be shown

    void showHome(const QString &path)
    {
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        folder_ = canonicalFolder.isEmpty() ? QDir::cleanPath(folder) : canonicalFolder;
        home_ = path;
        const QString canonicalHome = info.canonicalFilePath();
        homeCanonical_ =
                canonicalHome.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonicalHome;

        const Page page = loadPage(path);
        if (!page.result) {
            startPage();
            setHtml(QStringLiteral("<h1>%1</h1><p>%2</p><p>%3</p>")
                            .arg(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow",
                                                            "Help is not available"))
                                         .toHtmlEscaped(),
                                 page.result.error().toHtmlEscaped(),
                                 helpText(QT_TRANSLATE_NOOP(
                                                  "kel::HelpWindow",
                                                  "Reinstall Kelvane to get the help file back. "
                                                  "Everything else in the program works without "
                                                  "it."))
                                         .toHtmlEscaped()));
            clearHistory();
            return;
        }
        // The same file is read again each time: a change of the document
        // makes the browser load it even when its address is the same.
        clear();
        showPending(QUrl::fromLocalFile(info.absoluteFilePath()), page);
        clearHistory();
    }

protected:
    void doSetSource(const QUrl &url, QTextDocument::ResourceType) override
    {
        const QUrl target = resolved(url);
        const QUrl current = source();
        if (current.isValid()
            && target.adjusted(QUrl::RemoveFragment) == current.adjusted(QUrl::RemoveFragment)) {
            // Another place in the same page: nothing is loaded.
            QTextBrowser::doSetSource(target, QTextDocument::HtmlResource);
            return;
        }
        const QString path = helpPathInFolder(target, folder_);
        if (path.isEmpty()) {
            refuse(outside(Referred::Link, target));
            return;
        }
        // A page that cannot be shown is told about, and the current page stays.
        const Page page = loadPage(path);
        if (!page.result) {
            refuse(page.result.error());
            return;
        }
        showPending(target, page);
    }

    bool viewportEvent(QEvent *event) override
    {
        // A page's title attributes are its words, not the program's: the
        // browser would show them as a tool tip that guesses rich text.
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            showPlainToolTip(help->globalPos(),
                             cursorForPosition(help->pos()).charFormat().toolTip(), viewport());
            return true;
        }
        return QTextBrowser::viewportEvent(event);
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Every answer is a value, never an empty one: for an empty answer the
        // document would read the file itself, without any limit.
        switch (type) {
        // Markdown requests get the same checked text as HTML ones, so there is one way in for
        // pages.
        case QTextDocument::HtmlResource:
        case QTextDocument::MarkdownResource:
            return pageText(name);
        case QTextDocument::ImageResource:
            return picture(name);
        case QTextDocument::StyleSheetResource:
            return styleSheet(name);
        default:
            return QByteArray("");
        }
    }

private:
    struct Page
    {
        QString html;
        Result result = Result::done();
        QStringList notes; // what was made smaller to lay it out
    };

    // Shows a page read and checked already; the browser asks for it by its
    // address. Every page is HTML, whatever its name says.
    void showPending(const QUrl &url, const Page &page)
    {
        pendingUrl_ = url;
        pending_ = page;
        QTextBrowser::doSetSource(url, QTextDocument::HtmlResource);
        pendingUrl_.clear();
        pending_ = {};
    }

    Page loadPage(const QString &path) const
    {
        const bool home = path == home_ || QFileInfo(path).canonicalFilePath() == homeCanonical_;
        const DataFileKind &kind = home ? HelpFile : HelpPage;
        DataFileText read = readDataFile(path, kind);
        if (!read.result)
            return {{}, read.result, {}};
        if (read.text.trimmed().isEmpty())
            return {{}, Result::failed(dataFileFaultText(kind, path, DataFileFault::Empty)), {}};
        // A help file of an older kind is binary: shown as text it would be a
        // screenful of noise.
        if (read.text.contains(QChar(0)))
            return {{},
                    Result::failed(dataFileFaultText(kind, path, DataFileFault::NotADocument)),
                    {}};
        if (htmlNestingDepth(read.text, MaxHelpNesting) > MaxHelpNesting)
            return {{},
                    Result::failed(dataFileFaultText(kind, path, DataFileFault::TooDeep,
                                                     QString::number(MaxHelpNesting))),
                    {}};
        BoundedHelpText bounded = boundHelpPage(read.text);
        return {std::move(bounded.text), Result::done(), std::move(bounded.notes)};
    }

    QString pageText(const QUrl &name)
    {
        startPage();
        const bool pending = pendingUrl_.isValid()
                && name.adjusted(QUrl::RemoveFragment)
                        == pendingUrl_.adjusted(QUrl::RemoveFragment);
        // Back and Forward load pages again; each may have changed meanwhile.
        const QString path = pending ? QString() : helpPathInFolder(resolved(name), folder_);
        const Page page = pending ? pending_
                : path.isEmpty()  ? Page {{}, Result::failed(outside(Referred::Page, name)), {}}
                                  : loadPage(path);
        if (page.result) {
            for (const QString &note : page.notes)
                refuse(note);
            return page.html;
        }
        return QStringLiteral("<h1>%1</h1><p>%2</p><p>%3</p>")
                .arg(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow", "This page cannot be shown"))
                             .toHtmlEscaped(),
                     page.result.error().toHtmlEscaped(),
                     helpText(QT_TRANSLATE_NOOP("kel::HelpWindow",
                                                "Back returns to the page before."))
                             .toHtmlEscaped());
    }

    QVariant picture(const QUrl &name)
    {
        const DataFileBytes read = readResource(name, HelpPicture, Referred::Picture);
        if (!read.result)
            return placeholder();
        QByteArray bytes = read.bytes;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        // Its parts could not be counted before it is drawn.
        if (format == "svgz") {
            refuse(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow",
                                              "The picture %1 was not shown: it is a compressed "
                                              "SVG picture, which the help does not draw."))
                           .arg(shown(name)));
            return placeholder();
        }
        const int parts = format == "svg" ? svgPartCount(bytes, MaxSvgParts) : -1;
        // A picture is weighed before it is drawn where its size is known.
        const QSize announced = reader.size();
        QString tooMuch = announced.isValid() ? budget_.takePicture(announced, parts) : QString();
        QImage image;
        if (tooMuch.isEmpty()) {
            image = reader.read();
            if (image.isNull()) {
                refuse(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow",
                                                  "The picture %1 is not a picture Kelvane can "
                                                  "show."))
                               .arg(shown(name)));
                return placeholder();
            }
            if (!announced.isValid())
                tooMuch = budget_.takePicture(image.size(), parts);
        }
        if (!tooMuch.isEmpty()) {
            //: %2 says what the picture would cost, from the help's limits
            refuse(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow",
                                              "The picture %1 was not shown: %2."))
                           .arg(shown(name), tooMuch));
            return placeholder();
        }
        return image;
    }

    QVariant styleSheet(const QUrl &name)
    {
        const DataFileBytes read = readResource(name, HelpStyleSheet, Referred::StyleSheet);
        if (!read.result)
            return QStringLiteral(" ");
        BoundedHelpText sheet = boundHelpStyleSheet(QString::fromUtf8(read.bytes));
        for (const QString &note : sheet.notes)
            //: %1 the style sheet's file; %2%3 what was left out of it, a sentence
            //: whose first letter is made small
            refuse(helpText(QT_TRANSLATE_NOOP("kel::HelpWindow", "In the style sheet %1: %2%3"))
                           .arg(shown(name), note.left(1).toLower(), note.mid(1)));
        return sheet.text;
    }

    // A picture or style sheet of the page; the error, told already, when it
    // is not loaded.
    DataFileBytes readResource(const QUrl &name, const DataFileKind &kind, Referred what)
    {
        const QUrl url = resolved(name);
        const QString path = helpPathInFolder(url, folder_);
        DataFileBytes read;
        if (path.isEmpty()) {
            read = {{}, Result::failed(outside(what, url)), DataFileFault::NotOrdinary};
        } else {
            read = readDataFileBytes(path, kind);
            const QString tooMuch = read.result ? budget_.takeBytes(read.bytes.size()) : QString();
            if (!tooMuch.isEmpty()) {
                //: %2 says what the page's pictures and style sheets took already
                const char *tooLarge = what == Referred::Picture
                        ? QT_TRANSLATE_NOOP("kel::HelpWindow", "The picture %1 was not loaded: %2.")
                        : QT_TRANSLATE_NOOP("kel::HelpWindow",
                                            "The style sheet %1 was not loaded: %2.");
                read = {{},
                        Result::failed(helpText(tooLarge).arg(shown(url), tooMuch)),
                        DataFileFault::TooLarge};
            }
        }
        if (!read.result)
            refuse(read.result.error());
        return read;
    }

    // Where a picture that is not loaded stands, so that the page shows why
    // something is missing.
    QImage placeholder() const
    {
        const QString text = helpText(QT_TRANSLATE_NOOP("kel::HelpWindow", "[picture not shown]"));
        const QFontMetrics metrics(font());
        const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 8);
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(NoteYellow));
        QPainter p(&image);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        p.setFont(font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
        return image;
    }

    QUrl resolved(const QUrl &url) const
    {
        if (!url.isRelative())
            return url;
        // A relative address is taken from the current page; before any page has been shown, the
        // help file named in showHome is the base.
        const QUrl base = source().isValid()
                ? source()
                : QUrl::fromLocalFile(QFileInfo(home_).absoluteFilePath());
        return base.resolved(url);
    }

    // Why the file a url names is not loaded: it lies outside the folder, or
    // is a link to something outside it, or is no file at all.
    QString outside(Referred what, const QUrl &url) const
    {
        const OutsideTexts &texts = Outside[static_cast<int>(what)];
        if (!url.isLocalFile())
            return helpText(texts.notLocal).arg(shown(url));
        const QString local = QDir::cleanPath(url.toLocalFile());
        const QString real = QFileInfo(local).canonicalFilePath();
        const QString folder = QDir::toNativeSeparators(folder_);
        if (real.isEmpty() || real == local)
            return helpText(texts.outside).arg(shown(url), folder);
        return helpText(texts.leads).arg(shown(url), QDir::toNativeSeparators(real), folder);
    }

    void refuse(const QString &sentence)
    {
        // An empty std::function throws when called, so a browser with no listener stays silent
        // instead.
        if (refused)
            refused(sentence);
    }

    void startPage()
    {
        budget_.startPage();
        if (pageStarted)
            pageStarted();
    }

    QString folder_;        // the help file's folder, links resolved
    QString home_;          // the help file as named
    QString homeCanonical_; // and with links resolved
    QUrl pendingUrl_;       // a page read and checked, about to be shown
    Page pending_;
    HelpPageBudget budget_; // what the page's pictures and style sheets have taken
};

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this)), back_(new QToolButton(this)),
      forward_(new QToolButton(this)), find_(new QToolButton(this)), findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)), findStatus_(makePlainLabel(findBar_)),
      note_(makePlainLabel(this))
{
    setWindowTitle(tr("Kelvane Help"));
    setObjectName(QStringLiteral("helpWindow"));
    connectBrowser();
    setUpButtons();
    setUpFindBar();
    setUpNote();
    layOut();
    addKeys();
}

void HelpWindow::connectBrowser()
{
    browser_->setObjectName(QStringLiteral("helpPage"));
    browser_->refused = [this](const QString &s) { refused(s); };
    browser_->pageStarted = [this] { newPage(); };
}

void HelpWindow::setUpButtons()
{
    const struct
    {
        QToolButton *button;
        const char *name;
        const char *text;
        const char *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
            {back_, "backButton", QT_TR_NOOP("Back"),
             QT_TR_NOOP("Back to the place before (Alt+Left)"), QStyle::SP_ArrowBack},
            {forward_, "forwardButton", QT_TR_NOOP("Forward"),
             QT_TR_NOOP("Forward again (Alt+Right)"), QStyle::SP_ArrowForward},
            {find_, "findButton", QT_TR_NOOP("Find"), QT_TR_NOOP("Find text in this page (Ctrl+F)"),
             QStyle::SP_FileDialogContentsView},
    };
    for (const auto &b : buttons) {
        b.button->setObjectName(QLatin1String(b.name));
        b.button->setText(tr(b.text));
        b.button->setToolTip(plainToolTip(tr(b.tip)));
        b.button->setAccessibleName(tr(b.text));
        b.button->setIcon(style()->standardIcon(b.icon, nullptr, this));
        b.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b.button->setAutoRaise(true);
    }
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(find_, &QToolButton::clicked, this, &HelpWindow::openFind);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
}

// The find bar under the page.
void HelpWindow::setUpFindBar()
{
    findBar_->setObjectName(QStringLiteral("findBar"));
    findField_->setObjectName(QStringLiteral("findField"));
    findField_->setPlaceholderText(tr("Text to find"));
    findField_->setClearButtonEnabled(true);
    findField_->installEventFilter(this);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    QLabel *findLabel = makePlainLabel(findBar_, tr("Fi&nd:"));
    findLabel->setBuddy(findField_);
    auto *previous = new QToolButton(findBar_);
    auto *next = new QToolButton(findBar_);
    auto *closeFind = new QToolButton(findBar_);
    previous->setObjectName(QStringLiteral("findPreviousButton"));
    next->setObjectName(QStringLiteral("findNextButton"));
    closeFind->setObjectName(QStringLiteral("closeFindButton"));
    //: Finds the text again towards the top of the page
    previous->setText(tr("Previous"));
    //: Finds the text again towards the end of the page
    next->setText(tr("Next"));
    previous->setToolTip(plainToolTip(tr("The place before (Shift+F3)")));
    next->setToolTip(plainToolTip(tr("The next place (F3 or Enter)")));
    closeFind->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this));
    closeFind->setToolTip(plainToolTip(tr("Close the find bar (Esc)")));
    closeFind->setAccessibleName(tr("Close the find bar"));
    closeFind->setAutoRaise(true);
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(closeFind, &QToolButton::clicked, this, &HelpWindow::closeFindOrWindow);
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        // As the text grows, the place found so far stays where it is.
        QTextCursor from = browser_->textCursor();
        from.setPosition(from.selectionStart());
        findFrom(from, false);
    });
    auto *findRow = new QHBoxLayout(findBar_);
    findRow->setContentsMargins(6, 2, 6, 2);
    findRow->addWidget(findLabel);
    findRow->addWidget(findField_, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(findStatus_);
    findRow->addWidget(closeFind);
    findBar_->hide();
}

// What the page refers to and was not loaded, under the page.
void HelpWindow::setUpNote()
{
    note_->setObjectName(QStringLiteral("refusalNote"));
    note_->setWordWrap(true);
    note_->setMargin(6);
    note_->setAutoFillBackground(true);
    QPalette np = note_->palette();
    np.setColor(QPalette::Window, QColor(NoteYellow));
    np.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(np);
    note_->hide();
}

void HelpWindow::layOut()
{
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 2, 4, 2);
    buttonRow->addWidget(back_);
    buttonRow->addWidget(forward_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(find_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttonRow);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);
    layout->addWidget(note_);
}

// The keys, anywhere in the window.
void HelpWindow::addKeys()
{
    auto addKeys = [this](const QList<QKeySequence> &keys, auto &&what) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, what);
        addAction(action);
    };
    addKeys({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)},
            [this] { browser_->backward(); });
    addKeys({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)},
            [this] { browser_->forward(); });
    addKeys(QKeySequence::keyBindings(QKeySequence::Find), [this] { openFind(); });
    addKeys(QKeySequence::keyBindings(QKeySequence::FindNext), [this] {
        if (findBar_->isHidden())
            openFind();
        findNext(false);
    });
    addKeys(QKeySequence::keyBindings(QKeySequence::FindPrevious), [this] {
        if (findBar_->isHidden())
            openFind();
        findNext(true);
    });
    addKeys({QKeySequence(Qt::Key_Escape)}, [this] { closeFindOrWindow(); });
}

QTextBrowser *HelpWindow::browser() const
{
    // Turning the pointer into one to the base class needs the full definition of HelpBrowser,
    // which stands above.
    return browser_;
}

QString HelpWindow::refusals() const
{
    // All refusals of the page, one on a line, including those the note only counts.
    return refusals_.join(QLatin1Char('\n'));
}

// Reads the help file afresh at each call and brings the window forward. The window is placed only
// when it is not on view, so one that is already open stays where the user has moved it.
void HelpWindow::showContents(const QString &path)
{
    browser_->showHome(path);
    if (!isVisible())
        placeBesideOwner();
    show();
    // show does nothing to a window already open behind others, so it is raised and activated as
    // well.
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::openFind()
{
    findBar_->show();
    findField_->setFocus();
    // With the old text selected, typing replaces it, while F3 or Enter searches for it again.
    findField_->selectAll();
}

bool HelpWindow::findNext(bool backwards)
{
    return findFrom(browser_->textCursor(), backwards);
}

bool HelpWindow::findFrom(const QTextCursor &from, bool backwards)
{
    const QString text = findField_->text();
    findStatus_->clear();
    QPalette fp = findField_->palette();
    // Both back to the window's: the black text of "not found" is lost on a
    // dark theme's field.
    fp.setColor(QPalette::Base, palette().color(QPalette::Base));
    fp.setColor(QPalette::Text, palette().color(QPalette::Text));
    if (text.isEmpty()) {
        findField_->setPalette(fp);
        return false;
    }
    // Where the page is, to stay there when the text is not found.
    const QTextCursor was = browser_->textCursor();
    const int wasAcross = browser_->horizontalScrollBar()->value();
    const int wasDown = browser_->verticalScrollBar()->value();
    const QTextDocument::FindFlags flags =
            backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    browser_->setTextCursor(from);
    bool found = browser_->find(text, flags);
    if (!found) {
        QTextCursor c = browser_->textCursor();
        c.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(c);
        found = browser_->find(text, flags);
        if (found)
            //: The search went round the page and found the text again
            findStatus_->setText(backwards ? tr("From the end") : tr("From the top"));
    }
    if (!found) {
        browser_->setTextCursor(was);
        browser_->horizontalScrollBar()->setValue(wasAcross);
        browser_->verticalScrollBar()->setValue(wasDown);
        findStatus_->setText(tr("Not found"));
        fp.setColor(QPalette::Base, QColor(255, 220, 220));
        fp.setColor(QPalette::Text, Qt::black);
    }
    findField_->setPalette(fp);
    return found;
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    // The size is kept for the next placeBesideOwner, so the window comes back as large as the
    // user left it. The position is not kept; it is worked out anew from the owner's.
    userSize_ = size();
    QWidget::hideEvent(event);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == findField_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Both the main Enter key and the one on the keypad count, and Shift turns the search
        // backwards. Returning true ends the event here, so the field does not handle the key too.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::closeFindOrWindow()
{
    // Esc closes one thing at a time: the bar first, the window at the next press. The bar's own
    // close button can only be clicked while the bar is visible, so it never closes the window.
    if (findBar_->isVisible()) {
        findBar_->hide();
        browser_->setFocus();
        return;
    }
    close();
}

void HelpWindow::refused(const QString &what)
{
    if (refusals_.contains(what))
        return;
    refusals_ << what;
    // A page may refer to many things; the first few say what is going on.
    constexpr int ShownAtMost = 4;
    QStringList shown = refusals_.mid(0, ShownAtMost);
    if (refusals_.size() > ShownAtMost)
        shown << tr("... and %1 more that were not loaded.").arg(refusals_.size() - ShownAtMost);
    note_->setText(shown.join(QLatin1Char('\n')));
    note_->show();
}

void HelpWindow::newPage()
{
    refusals_.clear();
    note_->clear();
    // Hiding the note gives its room back to the page.
    note_->hide();
}

QSize HelpWindow::readableSize() const
{
    // About 80 characters a line and 40 lines, in the page's own font.
    const QFontMetrics metrics(browser_->font());
    return {metrics.averageCharWidth() * 80 + 60, metrics.lineSpacing() * 40 + 80};
}

// Sizes the window and puts it to the right of its owner if there is room, else to the left, else
// centred over it; then moves it back onto the screen if part of it would be outside.
void HelpWindow::placeBesideOwner()
{
    QWidget *owner = parentWidget();
    QScreen *screen = owner ? owner->screen() : this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room for the window's frame, which is not known before it is shown.
    const QSize frame(16, 48);
    // userSize_ is valid only after the window has been hidden once; until then the size comes
    // from the page's font.
    QSize wanted = userSize_.isValid() ? userSize_ : readableSize();
    // The order matters on a very small screen: the size is first cut to what the screen holds,
    // then raised to 320 by 240, so the minimum wins.
    wanted = wanted.boundedTo(area.size() - frame).expandedTo(QSize(320, 240));
    resize(wanted);
    const QRect by = owner ? owner->frameGeometry() : area;
    const QSize outer = wanted + frame;
    QPoint at;
    // QRect's right is the last column inside, so the difference is exactly the number of free
    // columns. With the area ending at 1919 and the owner at 1199, 720 are free: a window 636 wide
    // fits and starts at 1200.
    if (area.right() - by.right() >= outer.width()) {
        at = QPoint(by.right() + 1, by.top());
    } else if (by.left() - area.left() >= outer.width()) {
        // Here the new window's last column lies just before the owner's first.
        at = QPoint(by.left() - outer.width(), by.top());
    } else {
        at = by.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    // The largest allowed left edge is right + 1 less the outer width, which is below area.left
    // when the window is wider than the area. std::clamp needs its upper bound not below the
    // lower, so max raises it, and the window's left edge then stays in view.
    at.setX(std::clamp(at.x(), area.left(),
                       std::max(area.left(), area.right() + 1 - outer.width())));
    // The same for the height: when the window is too tall, its top with the title bar stays on
    // the screen and the bottom runs off.
    at.setY(std::clamp(at.y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - outer.height())));
    move(at);
}

} // namespace kel
