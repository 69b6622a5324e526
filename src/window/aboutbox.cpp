// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/aboutbox.h"
#include "drawing/logicalspace.h"
#include "window/qtcanvas.h"

#include "window/artwork.h"
#include "window/plaintext.h"
#include "window/screenplace.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#ifndef KEL_VERSION
#    define KEL_VERSION "unknown"
#endif

namespace kel {

namespace {

const QColor BoxGrey(192, 192, 192);
// The dark blue of the box's texts on white: the program's name and how to
// reach its developers.
const QColor TextOnWhiteBlue(0, 0, 192);

QFont makeFont(const char *family, double points, bool bold, bool italic, QFont::StyleHint hint)
{
    QFont f = layoutFont(QString::fromLatin1(family), hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A raised panel whose caption is centred and wrapped inside its bevel.
QFrame *makePanel(QWidget *parent, const QString &caption, const QFont &font, const QColor &text,
                  const QColor &background, QLabel **captionLabel)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    // A palette built from the background gives the bevel its own light and
    // dark edges, so it reads as raised on blue and on red alike.
    QPalette p(background);
    p.setColor(QPalette::WindowText, text);
    panel->setPalette(p);

    QLabel *label = makePlainLabel(panel, caption);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    *captionLabel = label;
    return panel;
}

// Every item is invented: reserved example domains and 555 numbers.
const char *const ContactLines[] = {
        QT_TRANSLATE_NOOP("kel::AboutBox", "(c) 2026 The Kelvane developers"),
        "12 Example Lane",
        "Sampletown, XX 00000",
        //: A telephone number follows
        QT_TRANSLATE_NOOP("kel::AboutBox", "Tel. (555) 555-0147"),
        //: A fax number follows
        QT_TRANSLATE_NOOP("kel::AboutBox", "Fax (555) 555-0148"),
        "kelvane@example.org",
        "www.example.org/kelvane",
};

} // namespace

AboutBox::AboutBox(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(tr("About Kelvane"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("aboutBox"));
    sizeForScreenOf(owner);
    paintGrey();
    makeLogo();
    makePanels();
    makeContactText();
    makeOkButton();
    makeVersionLabel();
}

void AboutBox::sizeForScreenOf(QWidget *owner)
{
    logicalDpi_ =
            twipsDpi(owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen());
    setFixedSize(twipsToPixels(0, 0, ClientWidthTwips, ClientHeightTwips).size());
}

void AboutBox::paintGrey()
{
    // The whole palette from the grey, not the grey alone: under a dark
    // desktop theme the version lines and the OK button would keep the
    // theme's light text on the light grey.
    setPalette(QPalette(BoxGrey));
    setAutoFillBackground(true);
}

void AboutBox::makeLogo()
{
    logoLabel_ = makePlainLabel(this);
    logoLabel_->setObjectName(QStringLiteral("logoLabel"));
    logoLabel_->setGeometry(twipsToPixels(120, 120, 2700, 3000));
    // The logo is drawn for its pixel size; it is centred, never stretched.
    logoLabel_->setAlignment(Qt::AlignCenter);
    logoLabel_->setAccessibleName(tr("Kelvane logo"));
    showLogo();
}

void AboutBox::makePanels()
{
    panels_[0] = makePanel(this, QStringLiteral("Kelvane"),
                           makeFont("Comic Sans MS", 14.25, false, true, QFont::Cursive), Qt::white,
                           TextOnWhiteBlue, &panelCaptions_[0]);
    panels_[0]->setGeometry(twipsToPixels(2880, 120, 4095, 855));
    panels_[0]->setAccessibleName(tr("Program name"));

    panels_[1] = makePanel(this,
                           tr("Kelvane follows your physical, emotional and intellectual cycles "
                              "from the day you were born, finds the days when all three agree, "
                              "and prints the chart for you."),
                           makeFont("Comic Sans MS", 9.75, false, true, QFont::Cursive),
                           QColor(255, 255, 0), QColor(192, 0, 0), &panelCaptions_[1]);
    panels_[1]->setGeometry(twipsToPixels(2880, 1080, 4095, 1575));
    panels_[1]->setAccessibleName(tr("About the program"));
    for (int i = 0; i < 2; ++i) {
        panels_[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        panelCaptions_[i]->setObjectName(QStringLiteral("panelCaption%1").arg(i));
        panels_[i]->setAccessibleDescription(panelCaptions_[i]->text());
    }
}

void AboutBox::makeContactText()
{
    contactText_ = new QTextEdit(this);
    contactText_->setObjectName(QStringLiteral("contactText"));
    contactText_->setGeometry(twipsToPixels(2880, 2760, 4095, 2175));
    contactText_->setReadOnly(true);
    // Selectable, so that an address can be copied out of the box.
    contactText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    contactText_->setFocusPolicy(Qt::ClickFocus);
    contactText_->setFont(makeFont("Times New Roman", 12, true, false, QFont::Serif));
    contactText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contactText_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    contactText_->setAccessibleName(tr("How to reach the Kelvane developers"));
    QPalette tp = contactText_->palette();
    tp.setColor(QPalette::Base, Qt::white);
    tp.setColor(QPalette::Text, TextOnWhiteBlue);
    contactText_->setPalette(tp);
    QStringList lines;
    for (const char *line : ContactLines)
        lines << tr(line);
    // One paragraph per item; a line break after the last would only add an
    // empty paragraph that pushes the block out of its box.
    contactText_->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor all(contactText_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void AboutBox::makeOkButton()
{
    okButton_ = new QPushButton(tr("&OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsToPixels(960, 3240, 975, 495));
    okButton_->setFont(makeFont("MS Sans Serif", 8.25, true, false, QFont::SansSerif));
    okButton_->setDefault(true);
    // OK only hides the box (accept); Escape and the close button do the same
    // through reject. Either way the box is kept for the next time.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::makeVersionLabel()
{
    // The space under the OK button, as wide as the picture, down to the
    // box's bottom margin.
    versionLabel_ = makePlainLabel(this);
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));
    versionLabel_->setGeometry(twipsToPixels(120, 3840, 2700, 1035));
    versionLabel_->setFont(makeFont("MS Sans Serif", 8.25, false, false, QFont::SansSerif));
    versionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    versionLabel_->setWordWrap(true);
    versionLabel_->setText(versionText() + QLatin1Char('\n') + licenceText());
    versionLabel_->setAccessibleName(versionLabel_->text());
}

QString AboutBox::versionText()
{
    return QStringLiteral("Kelvane " KEL_VERSION);
}

QString AboutBox::licenceText()
{
    return tr("Licensed under the GNU General Public License, version 3 or later "
              "(GPL-3.0-or-later)");
}

QRect AboutBox::twipsToPixels(int left, int top, int width, int height) const
{
    auto px = [this](int twips) { return kel::twipsToPixels(twips, logicalDpi_); };
    return QRect(px(left), px(top), px(width), px(height));
}

void AboutBox::showLogo()
{
    // Drawn anew at the screen's pixel ratio, so it stays crisp on HiDPI.
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatioF())), 1, 8);
    if (scale == logoScale_)
        return;
    logoScale_ = scale;
    logoLabel_->setPixmap(QPixmap::fromImage(aboutLogo(scale)));
}

void AboutBox::centreOnScreen()
{
    // Centred by its outer size in the screen's available area; the frame's
    // size may be known only once the box is shown, and then it is centred
    // again.
    if (!placement_)
        placement_ = new FramePlacement(
                this,
                [this](const QMargins &m) {
                    const QScreen *s = parentWidget() && parentWidget()->screen()
                            ? parentWidget()->screen()
                            : QGuiApplication::primaryScreen();
                    return centredFrame(usableArea(s),
                                        size() + QSize(m.left() + m.right(), m.top() + m.bottom()));
                },
                false);
    placement_->place();
}

void AboutBox::showModal()
{
    if (!centred_) {
        centred_ = true;
        centreOnScreen();
    }
    exec();
    if (QWidget *owner = parentWidget())
        owner->activateWindow();
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        if (QWindow *w = windowHandle()) {
            connect(w, &QWindow::screenChanged, this, &AboutBox::showLogo, Qt::UniqueConnection);
        }
        showLogo();
        okButton_->setFocus();
    }
}

} // namespace kel
