// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/helpwindow.h"

#include "files/datafile.h"
#include "window/plaintext.h"

#include <QAction>
#include <QBuffer>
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
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace kel {

namespace {

// Elements that never hold anything, and the end tags a browser implies.
bool holdsNothing(QStringView tag)
{
    static const char *const Names[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    return std::any_of(std::begin(Names), std::end(Names),
                       [tag](const char *n) { return tag == QLatin1String(n); });
}

bool isOneOf(QStringView tag, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [tag](const char *n) { return tag == QLatin1String(n); });
}

// Closes what a new `tag` ends without an end tag of its own: a paragraph
// ends at the next block, a list item at the next item of its list, a cell at
// the next cell of its row, a row at the next row of its table.
void closeImplied(std::vector<QString> &open, QStringView tag)
{
    auto closeUpTo = [&open](std::initializer_list<const char *> ended,
                             std::initializer_list<const char *> stops) {
        for (std::size_t i = open.size(); i-- > 0;) {
            if (isOneOf(open[i], stops))
                return;
            if (isOneOf(open[i], ended)) {
                open.resize(i);
                return;
            }
        }
    };
    if (isOneOf(tag,
                {"p", "div", "ul", "ol", "dl", "table", "blockquote", "pre", "h1", "h2", "h3", "h4",
                 "h5", "h6", "hr", "center", "address"})) {
        if (!open.empty() && open.back() == QLatin1String("p"))
            open.pop_back();
    }
    if (tag == QLatin1String("li"))
        closeUpTo({"li"}, {"ul", "ol", "table"});
    if (tag == QLatin1String("dt") || tag == QLatin1String("dd"))
        closeUpTo({"dt", "dd"}, {"dl", "table"});
    if (tag == QLatin1String("td") || tag == QLatin1String("th"))
        closeUpTo({"td", "th"}, {"tr", "table"});
    if (tag == QLatin1String("tr"))
        closeUpTo({"tr"}, {"table"});
    if (isOneOf(tag, {"thead", "tbody", "tfoot"}))
        closeUpTo({"thead", "tbody", "tfoot"}, {"table"});
    if (tag == QLatin1String("option"))
        closeUpTo({"option"}, {"select"});
}

QString shown(const QUrl &url)
{
    QString s =
            url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
    if (s.size() > 100)
        s = s.left(97) + QStringLiteral("...");
    return s;
}

// Pictures and style sheets of one page together: more would be no help page.
constexpr qint64 MaxPageResources = 32 * OneMegabyte;

} // namespace

int htmlNestingDepth(QStringView html, int stopAbove)
{
    std::vector<QString> open;
    int deepest = 0;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        if (html[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        qsizetype s = i + 1;
        while (s < n && html[s].isSpace())
            ++s;
        if (s < n && (html[s] == QLatin1Char('!') || html[s] == QLatin1Char('?'))) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), s);
            i = end < 0 ? n : end + 1;
            continue;
        }
        const bool closing = s < n && html[s] == QLatin1Char('/');
        if (closing)
            ++s;
        qsizetype e = s;
        while (e < n && !html[e].isSpace() && html[e] != QLatin1Char('>')
               && html[e] != QLatin1Char('/') && html[e] != QLatin1Char('<'))
            ++e;
        const QString tag = html.mid(s, e - s).toString().toLower();
        // The end of the tag, past quoted attribute values.
        QChar quote;
        qsizetype k = e;
        for (; k < n; ++k) {
            const QChar c = html[k];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                break;
            }
        }
        const bool selfClosed = k > e && html[k - 1] == QLatin1Char('/');
        i = k < n ? k + 1 : n;
        if (tag.isEmpty())
            continue;
        if (closing) {
            for (std::size_t j = open.size(); j-- > 0;) {
                if (open[j] == tag) {
                    open.resize(j);
                    break;
                }
            }
            continue;
        }
        if (holdsNothing(tag))
            continue;
        closeImplied(open, tag);
        if (selfClosed)
            continue;
        open.push_back(tag);
        deepest = std::max(deepest, static_cast<int>(open.size()));
        if (deepest > stopAbove)
            return deepest;
    }
    return deepest;
}

// The text browser of the help window: it loads what it shows itself, from
// the help file's folder only, through the data-file reader.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent)
    {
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
        if (page.error) {
            startPage();
            setHtml(QStringLiteral("<h1>Help is not available</h1><p>%1</p>"
                                   "<p>Reinstall Kelvane to get the help file back. "
                                   "Everything else in the program works without it.</p>")
                            .arg(page.error.message.toHtmlEscaped()));
            clearHistory();
            return;
        }
        // The same file is read again each time: a change of the document
        // makes the browser load it even when its address is the same.
        clear();
        pendingUrl_ = QUrl::fromLocalFile(info.absoluteFilePath());
        pendingHtml_ = page.html;
        QTextBrowser::doSetSource(pendingUrl_, QTextDocument::HtmlResource);
        pendingUrl_.clear();
        pendingHtml_.clear();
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
        const QString path = pathInFolder(target);
        if (path.isEmpty()) {
            refuse(outside("link to", target, "leads", "followed"));
            return;
        }
        // A page that cannot be shown is told about, and the current page stays.
        const Page page = loadPage(path);
        if (page.error) {
            refuse(page.error.message);
            return;
        }
        pendingUrl_ = target;
        pendingHtml_ = page.html;
        // Every page is HTML, whatever its name says.
        QTextBrowser::doSetSource(target, QTextDocument::HtmlResource);
        pendingUrl_.clear();
        pendingHtml_.clear();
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
        DataFileError error;
    };

    Page loadPage(const QString &path) const
    {
        const bool home = path == home_ || QFileInfo(path).canonicalFilePath() == homeCanonical_;
        const DataFileKind &kind = home ? HelpFile : HelpPage;
        DataFileText read = readDataFile(path, kind);
        if (read.error)
            return {{}, read.error};
        if (read.text.trimmed().isEmpty())
            return {{}, makeDataFileError(kind, path, DataFileFault::Empty)};
        // A help file of an older kind is binary: shown as text it would be a
        // screenful of noise.
        if (read.text.contains(QChar(0)))
            return {{}, makeDataFileError(kind, path, DataFileFault::NotADocument)};
        if (htmlNestingDepth(read.text, MaxHelpNesting) > MaxHelpNesting)
            return {{},
                    makeDataFileError(kind, path, DataFileFault::TooDeep,
                                      QString::number(MaxHelpNesting))};
        return {read.text, {}};
    }

    QString pageText(const QUrl &name)
    {
        startPage();
        if (pendingUrl_.isValid()
            && name.adjusted(QUrl::RemoveFragment) == pendingUrl_.adjusted(QUrl::RemoveFragment))
            return pendingHtml_;
        // Back and Forward load pages again; each may have changed meanwhile.
        const QString path = pathInFolder(resolved(name));
        const Page page = path.isEmpty()
                ? Page {{}, {DataFileFault::NotOrdinary, outside("page", name, "is", "loaded")}}
                : loadPage(path);
        if (!page.error)
            return page.html;
        return QStringLiteral("<h1>This page cannot be shown</h1><p>%1</p><p>Back returns to the "
                              "page before.</p>")
                .arg(page.error.message.toHtmlEscaped());
    }

    QVariant picture(const QUrl &name)
    {
        const DataFileBytes read = readResource(name, HelpPicture, "picture");
        if (!read.error) {
            QByteArray bytes = read.bytes;
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer);
            const QImage image = reader.read();
            if (!image.isNull())
                return image;
            refuse(QStringLiteral("The picture %1 is not a picture Kelvane can show.")
                           .arg(shown(name)));
        }
        return placeholder();
    }

    QVariant styleSheet(const QUrl &name)
    {
        const DataFileBytes read = readResource(name, HelpStyleSheet, "style sheet");
        if (read.error)
            return QStringLiteral(" ");
        return QString::fromUtf8(read.bytes);
    }

    // A picture or style sheet of the page; the error, told already, when it
    // is not loaded.
    DataFileBytes readResource(const QUrl &name, const DataFileKind &kind, const char *what)
    {
        const QUrl url = resolved(name);
        const QString path = pathInFolder(url);
        DataFileBytes read;
        if (path.isEmpty()) {
            read.error = {DataFileFault::NotOrdinary, outside(what, url, "is", "loaded")};
        } else {
            read = readDataFileBytes(path, kind);
            if (!read.error && spent_ + read.bytes.size() > MaxPageResources) {
                read.error = {DataFileFault::TooLarge,
                              QStringLiteral("The %1 %2 was not loaded: the pictures and style "
                                             "sheets of this page "
                                             "pass %3 MB, far more than any help page holds.")
                                      .arg(QLatin1String(what), shown(url))
                                      .arg(MaxPageResources / OneMegabyte)};
                read.bytes.clear();
            }
        }
        if (read.error) {
            refuse(read.error.message);
        } else {
            spent_ += read.bytes.size();
        }
        return read;
    }

    // Where a picture that is not loaded stands, so that the page shows why
    // something is missing.
    QImage placeholder() const
    {
        const QString text = QStringLiteral("[picture not shown]");
        const QFontMetrics metrics(font());
        const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 8);
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(255, 255, 224));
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
        const QUrl base = source().isValid()
                ? source()
                : QUrl::fromLocalFile(QFileInfo(home_).absoluteFilePath());
        return base.resolved(url);
    }

    // The file's path when it lies in the help file's folder (or below) once
    // links are resolved; empty for anything else. The path is the one the
    // url names: the data folder may be reached through /proc/self/fd when
    // its name is not valid UTF-8, and only that path opens it.
    QString pathInFolder(const QUrl &url) const
    {
        if (url.scheme() != QLatin1String("file"))
            return {};
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
            return {};
        const QString local = QDir::cleanPath(url.toLocalFile());
        if (local.isEmpty() || !QDir::isAbsolutePath(local) || folder_.isEmpty())
            return {};
        const QString canonical = QFileInfo(local).canonicalFilePath();
        const QString real = canonical.isEmpty() ? local : canonical;
        const QString inside =
                folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
        return real.startsWith(inside) ? local : QString();
    }

    // Why the file a url names is not loaded: it lies outside the folder, or
    // is a link to something outside it, or is no file at all.
    QString outside(const char *what, const QUrl &url, const char *verb, const char *done) const
    {
        if (!url.isLocalFile())
            return QStringLiteral("The %1 %2 %3 outside the help; it was not %4.")
                    .arg(QLatin1String(what), shown(url), QLatin1String(verb), QLatin1String(done));
        const QString local = QDir::cleanPath(url.toLocalFile());
        const QString real = QFileInfo(local).canonicalFilePath();
        const QString where = real.isEmpty() || real == local
                ? QStringLiteral("outside")
                : QStringLiteral("to %1, outside").arg(QDir::toNativeSeparators(real));
        return QStringLiteral("The %1 %2 %3 %4 the help's folder %5; it was not %6.")
                .arg(QLatin1String(what), shown(url),
                     QLatin1String(real.isEmpty() || real == local ? verb : "leads"), where,
                     QDir::toNativeSeparators(folder_), QLatin1String(done));
    }

    void refuse(const QString &sentence)
    {
        if (refused)
            refused(sentence);
    }

    void startPage()
    {
        spent_ = 0;
        if (pageStarted)
            pageStarted();
    }

    QString folder_;        // the help file's folder, links resolved
    QString home_;          // the help file as named
    QString homeCanonical_; // and with links resolved
    QUrl pendingUrl_;       // a page read and checked, about to be shown
    QString pendingHtml_;
    qint64 spent_ = 0; // bytes of pictures and style sheets loaded for the page
};

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this)), back_(new QToolButton(this)),
      forward_(new QToolButton(this)), findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)), findStatus_(makePlainLabel(findBar_)),
      note_(makePlainLabel(this))
{
    setWindowTitle(QStringLiteral("Kelvane Help"));
    setObjectName(QStringLiteral("helpWindow"));
    browser_->setObjectName(QStringLiteral("helpPage"));
    browser_->refused = [this](const QString &s) { refused(s); };
    browser_->pageStarted = [this] { newPage(); };

    auto *find = new QToolButton(this);
    const struct
    {
        QToolButton *button;
        const char *name;
        const char *text;
        const char *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
            {back_, "backButton", "Back", "Back to the place before (Alt+Left)",
             QStyle::SP_ArrowBack},
            {forward_, "forwardButton", "Forward", "Forward again (Alt+Right)",
             QStyle::SP_ArrowForward},
            {find, "findButton", "Find", "Find text in this page (Ctrl+F)",
             QStyle::SP_FileDialogContentsView},
    };
    for (const auto &b : buttons) {
        b.button->setObjectName(QLatin1String(b.name));
        b.button->setText(QLatin1String(b.text));
        b.button->setToolTip(QLatin1String(b.tip));
        b.button->setAccessibleName(QLatin1String(b.text));
        b.button->setIcon(style()->standardIcon(b.icon, nullptr, this));
        b.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b.button->setAutoRaise(true);
    }
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(find, &QToolButton::clicked, this, &HelpWindow::openFind);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);

    // The find bar under the page.
    findBar_->setObjectName(QStringLiteral("findBar"));
    findField_->setObjectName(QStringLiteral("findField"));
    findField_->setPlaceholderText(QStringLiteral("Text to find"));
    findField_->setClearButtonEnabled(true);
    findField_->installEventFilter(this);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    QLabel *findLabel = makePlainLabel(findBar_, QStringLiteral("Fi&nd:"));
    findLabel->setBuddy(findField_);
    auto *previous = new QToolButton(findBar_);
    auto *next = new QToolButton(findBar_);
    auto *closeFind = new QToolButton(findBar_);
    previous->setObjectName(QStringLiteral("findPreviousButton"));
    next->setObjectName(QStringLiteral("findNextButton"));
    closeFind->setObjectName(QStringLiteral("closeFindButton"));
    previous->setText(QStringLiteral("Previous"));
    next->setText(QStringLiteral("Next"));
    previous->setToolTip(QStringLiteral("The place before (Shift+F3)"));
    next->setToolTip(QStringLiteral("The next place (F3 or Enter)"));
    closeFind->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this));
    closeFind->setToolTip(QStringLiteral("Close the find bar (Esc)"));
    closeFind->setAccessibleName(QStringLiteral("Close the find bar"));
    closeFind->setAutoRaise(true);
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(closeFind, &QToolButton::clicked, this, &HelpWindow::closeFindOrWindow);
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        // As the text grows, the place found so far stays where it is.
        QTextCursor c = browser_->textCursor();
        c.setPosition(c.selectionStart());
        browser_->setTextCursor(c);
        findNext(false);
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

    note_->setObjectName(QStringLiteral("refusalNote"));
    note_->setWordWrap(true);
    note_->setMargin(6);
    note_->setAutoFillBackground(true);
    QPalette np = note_->palette();
    np.setColor(QPalette::Window, QColor(255, 255, 224));
    np.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(np);
    note_->hide();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 2, 4, 2);
    buttonRow->addWidget(back_);
    buttonRow->addWidget(forward_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(find);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttonRow);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);
    layout->addWidget(note_);

    // The keys, anywhere in the window.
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
    return browser_;
}

QString HelpWindow::refusals() const
{
    return refusals_.join(QLatin1Char('\n'));
}

void HelpWindow::showContents(const QString &path)
{
    browser_->showHome(path);
    if (!isVisible())
        placeBesideOwner();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::openFind()
{
    findBar_->show();
    findField_->setFocus();
    findField_->selectAll();
}

bool HelpWindow::findNext(bool backwards)
{
    const QString text = findField_->text();
    findStatus_->clear();
    QPalette fp = findField_->palette();
    fp.setColor(QPalette::Base, palette().color(QPalette::Base));
    if (text.isEmpty()) {
        findField_->setPalette(fp);
        return false;
    }
    const QTextDocument::FindFlags flags =
            backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        QTextCursor c = browser_->textCursor();
        c.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(c);
        found = browser_->find(text, flags);
        if (found)
            findStatus_->setText(backwards ? QStringLiteral("From the end")
                                           : QStringLiteral("From the top"));
    }
    if (!found) {
        findStatus_->setText(QStringLiteral("Not found"));
        fp.setColor(QPalette::Base, QColor(255, 220, 220));
        fp.setColor(QPalette::Text, Qt::black);
    }
    findField_->setPalette(fp);
    return found;
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    userSize_ = size();
    QWidget::hideEvent(event);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == findField_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::closeFindOrWindow()
{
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
        shown << QStringLiteral("... and %1 more that were not loaded.")
                         .arg(refusals_.size() - ShownAtMost);
    note_->setText(shown.join(QLatin1Char('\n')));
    note_->show();
}

void HelpWindow::newPage()
{
    refusals_.clear();
    note_->clear();
    note_->hide();
}

QSize HelpWindow::readableSize() const
{
    // About 80 characters a line and 40 lines, in the page's own font.
    const QFontMetrics metrics(browser_->font());
    return {metrics.averageCharWidth() * 80 + 60, metrics.lineSpacing() * 40 + 80};
}

void HelpWindow::placeBesideOwner()
{
    QWidget *owner = parentWidget();
    QScreen *screen = owner ? owner->screen() : this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room for the window's frame, which is not known before it is shown.
    const QSize frame(16, 48);
    QSize wanted = userSize_.isValid() ? userSize_ : readableSize();
    wanted = wanted.boundedTo(area.size() - frame).expandedTo(QSize(320, 240));
    resize(wanted);
    const QRect by = owner ? owner->frameGeometry() : area;
    const QSize outer = wanted + frame;
    QPoint at;
    if (area.right() - by.right() >= outer.width()) {
        at = QPoint(by.right() + 1, by.top());
    } else if (by.left() - area.left() >= outer.width()) {
        at = QPoint(by.left() - outer.width(), by.top());
    } else {
        at = by.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    at.setX(std::clamp(at.x(), area.left(),
                       std::max(area.left(), area.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - outer.height())));
    move(at);
}

} // namespace kel
