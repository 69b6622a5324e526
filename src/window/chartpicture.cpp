// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/chartpicture.h"

#include "drawing/textgrid.h"
#include "drawing/viewlayouts.h"
#include "files/wholefile.h"
#include "window/language.h"
#include "window/messages.h"
#include "window/plottexts.h"
#include "window/qtcanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <array>
#include <cmath>

namespace kel {

namespace {

// The middle of the day panel's labels, where the texts are centred as the
// labels centre them; their rows are DayPanelRowTops.
constexpr double DayPanelCentre = DayPanelLeft + DayPanelWidth / 2;

// Passes the drawing on, less what falls into the controls' section of the
// right-hand panel: its captions and divider are dropped, and the panel's
// fill and outline end at the section's top edge, where the panel then
// closes on its own divider line.
class ChartOnlyCanvas : public Canvas
{
public:
    explicit ChartOnlyCanvas(Canvas &inner) : inner_(inner) { }

    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override
    {
        if (clip(x1, y1, x2, y2))
            inner_.fillRect(x1, y1, x2, y2, colour);
    }
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override
    {
        if (clip(x1, y1, x2, y2))
            inner_.outlineRect(x1, y1, x2, y2, colour);
    }
    void line(double x1, double y1, double x2, double y2, Rgb colour) override
    {
        x_ = x2;
        y_ = y2;
        if (isHidden(x1, y1) && isHidden(x2, y2)) {
            inner_.setPosition(x2, y2);
            return;
        }
        inner_.line(x1, y1, x2, y2, colour);
    }
    void lineTo(double x, double y, Rgb colour) override
    {
        const bool hidden = isHidden(x_, y_) && isHidden(x, y);
        x_ = x;
        y_ = y;
        if (hidden)
            inner_.setPosition(x, y);
        else
            inner_.lineTo(x, y, colour);
    }
    void setPoint(double x, double y, Rgb colour) override
    {
        x_ = x;
        y_ = y;
        if (isHidden(x, y))
            inner_.setPosition(x, y);
        else
            inner_.setPoint(x, y, colour);
    }
    void setLineWidth(int width) override { inner_.setLineWidth(width); }
    void setLineStyle(LineStyle style) override { inner_.setLineStyle(style); }
    void setClip(double x1, double y1, double x2, double y2) override
    {
        inner_.setClip(x1, y1, x2, y2);
    }
    void clearClip() override { inner_.clearClip(); }
    void setPosition(double x, double y) override
    {
        x_ = x;
        y_ = y;
        inner_.setPosition(x, y);
    }
    void setTextColour(Rgb colour) override { inner_.setTextColour(colour); }
    void writeText(const std::string &text) override
    {
        const double w = inner_.textWidth(text);
        if (isHidden(x_, y_))
            inner_.setPosition(x_ + w, y_);
        else
            inner_.writeText(text);
        x_ += w;
    }
    double textWidth(const std::string &text) override { return inner_.textWidth(text); }
    void setFontSize(double points) override { inner_.setFontSize(points); }
    double fontSize() const override { return inner_.fontSize(); }
    void setBold(bool bold) override { inner_.setBold(bold); }
    void setBackground(Rgb colour) override { inner_.setBackground(colour); }
    Rgb background() const override { return inner_.background(); }
    void clear() override { inner_.clear(); }

private:
    static bool isHidden(double x, double y)
    {
        return x >= ControlsSectionLeft && y > ControlsSectionTop;
    }
    // Cuts a rectangle of the right-hand column off at the section's top;
    // false when nothing of it is left.
    static bool clip(double &x1, double &y1, double &x2, double &y2)
    {
        if (std::min(x1, x2) < ControlsSectionLeft)
            return true;
        if (y2 < y1)
            std::swap(y1, y2);
        if (y1 > ControlsSectionTop)
            return false;
        y2 = std::min(y2, ControlsSectionTop);
        return true;
    }

    Canvas &inner_;
    double x_ = 0, y_ = 0;
};

// A QtCanvas on a device, set up as the window's canvas is.
void draw(const ChartPictureSource &source, QPaintDevice *device, QSize deviceSize, double ratio)
{
    QtCanvas canvas;
    canvas.setTarget(device, deviceSize, source.logicalDpi, ratio);
    canvas.setFontFamily(QStringLiteral("Arial"));
    canvas.setFontSize(source.baseFontSize);
    canvas.setRowFontSize(source.baseFontSize);
    canvas.setBackground(ChartBackground);
    paintChartPicture(canvas, source);
    canvas.flush();
}

QString title(const ChartPictureSource &source)
{
    //: The title of a saved chart picture; %1 is the birth date
    return QCoreApplication::translate("kel::ChartPicture", "Kelvane chart, %1")
            .arg(localDateText(source.birth));
}

QString description(const ChartPictureSource &source)
{
    //: The description of a saved chart picture; %1 the birth date, %2 and %3
    //: the chart's first and last day
    return QCoreApplication::translate("kel::ChartPicture",
                                       "Biorhythm chart for a birth on %1, from %2 to %3")
            .arg(localDateText(source.birth),
                 localDateText(dayNumberToDate(source.state.windowStart)),
                 localDateText(dayNumberToDate(source.state.windowEnd)));
}

} // namespace

void paintChartPicture(Canvas &target, const ChartPictureSource &source)
{
    ChartOnlyCanvas canvas(target);
    canvas.setBackground(ChartBackground);
    canvas.clear();
    paintPlotFrame(canvas, source.baseFontSize, localPlotFrameTexts(source.birth));

    Chart chart(canvas);
    chart.setTexts(localChartTexts());
    chart.drawChart(source.state);

    // The day panel's labels are controls on screen; here their texts are
    // drawn where the labels show them, white on the panel's black, each
    // centred in its row as every drawn text is. A row whose longest word in
    // the window's language would not fit is drawn smaller, as the label is.
    const auto texts = localDayPanelTexts(source.state);
    const double size = canvas.fontSize();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string text = texts[i].toStdString();
        double widest = 0;
        for (const QString &sample : dayPanelSamples(static_cast<int>(i)))
            widest = std::max(widest, canvas.textWidth(sample.toStdString()));
        canvas.setFontSize(widest > DayPanelWidth ? size * DayPanelWidth / widest : size);
        canvas.setPosition(DayPanelCentre - canvas.textWidth(text) / 2, DayPanelRowTops[i]);
        canvas.setTextColour(paletteColour(PaletteColour::White));
        canvas.writeText(text);
    }
    if (canvas.fontSize() != size)
        canvas.setFontSize(size);
}

QImage chartImage(const ChartPictureSource &source, double pixelRatio)
{
    // Rounded as the window rounds its own surface, so that at the screen's
    // ratio the picture has the screen's pixels.
    const QSize pixels(
            std::max(1, static_cast<int>(std::lround(source.screenSize.width() * pixelRatio))),
            std::max(1, static_cast<int>(std::lround(source.screenSize.height() * pixelRatio))));
    QImage image(pixels, QImage::Format_RGB32);
    draw(source, &image, pixels, pixelRatio);
    return image;
}

QImage chartImageOfSize(const ChartPictureSource &source, QSize pixels)
{
    pixels = pixels.expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_RGB32);
    draw(source, &image, pixels,
         static_cast<double>(pixels.width()) / std::max(1, source.screenSize.width()));
    return image;
}

bool pictureFormatOf(const QString &path, PictureFormat *format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        *format = PictureFormat::Png;
    else if (suffix == QLatin1String("svg"))
        *format = PictureFormat::Svg;
    else if (suffix == QLatin1String("pdf"))
        *format = PictureFormat::Pdf;
    else
        return false;
    return true;
}

bool writeChartPicture(const ChartPictureSource &source, PictureFormat format, QIODevice *device)
{
    const QSize size = source.screenSize.expandedTo(QSize(1, 1));
    switch (format) {
    case PictureFormat::Png: {
        QImage image = chartImage(source, source.pixelRatio);
        // Pixels as they are: a ratio in the file would shrink the picture
        // in programs that honour it.
        image.setDevicePixelRatio(1.0);
        return image.save(device, "PNG");
    }
    case PictureFormat::Svg: {
        // In the screen's pixels, at the screen's DPI, so that the drawing
        // opens at the size it had on screen.
        QSvgGenerator svg;
        svg.setOutputDevice(device);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(static_cast<int>(std::lround(source.logicalDpi)));
        svg.setTitle(title(source));
        svg.setDescription(description(source));
        draw(source, &svg, size, 1.0);
        return true;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(device);
        pdf.setTitle(title(source));
        pdf.setCreator(QStringLiteral("Kelvane"));
        pdf.setResolution(static_cast<int>(std::lround(source.logicalDpi)));
        const QSizeF inches(size.width() / source.logicalDpi, size.height() / source.logicalDpi);
        pdf.setPageLayout(
                QPageLayout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        draw(source, &pdf, QSize(pdf.width(), pdf.height()), 1.0);
        return true;
    }
    }
    return false;
}

Result saveChartPicture(const ChartPictureSource &source, const QString &path)
{
    PictureFormat format = PictureFormat::Png;
    if (!pictureFormatOf(path, &format)) {
        return Result::failed(
                QCoreApplication::translate("kel::ChartPicture",
                                            "\"%1\" is not a PNG, SVG or PDF file name.")
                        .arg(QDir::toNativeSeparators(path)));
    }
    // Made whole in memory first (a picture is a few hundred kilobytes), so
    // that the file is written by the one writer of every saved file.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!writeChartPicture(source, format, &picture)) {
        return Result::failed(
                QCoreApplication::translate("kel::ChartPicture", "The picture could not be made."));
    }
    WholeFile file(path);
    if (file.open() && file.write(picture.data()) && file.commit())
        return Result::done();
    return Result::failed(wholeFileError(
            //: Follows "The" in "The picture "name" could not be written"; in languages
            //: that need one, with its article
            file, QCoreApplication::translate("kel::ChartPicture", "picture")));
}

void saveChartAs(QWidget *owner, const Handlers &handlers, const ChartPictureSource &source,
                 QString *folder)
{
    //: File types offered by the save dialog
    const QList<SaveFileType> types {
            {QCoreApplication::translate("kel::ChartPicture", "PNG picture"), QStringLiteral("png")},
            {QCoreApplication::translate("kel::ChartPicture", "SVG drawing"), QStringLiteral("svg")},
            {QCoreApplication::translate("kel::ChartPicture", "PDF document"),
             QStringLiteral("pdf")}};
    //: The save dialog's title, and that of the message when saving fails
    const QString caption = QCoreApplication::translate("kel::ChartPicture", "Save Chart As");
    if (folder->isEmpty() || !QDir(*folder).exists()) {
        *folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder->isEmpty() || !QDir(*folder).exists())
            *folder = QDir::homePath();
    }
    const QString proposed = QDir(*folder).filePath(
            proposedChartFileName(source.birth, source.state.windowStartDate));
    const QString path = askSaveFileName(owner, handlers, caption, proposed, types);
    if (path.isEmpty())
        return;
    *folder = QFileInfo(path).absolutePath();
    if (const Result saved = saveChartPicture(source, path); !saved) {
        const bool existed = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        showMessage(
                owner,
                {caption,
                 //: %1 the file's name, %2 why, %3 what became of the file
                 QCoreApplication::translate("kel::ChartPicture",
                                             "The chart could not be saved as \"%1\".\n\n%2\n\n%3")
                         .arg(QDir::toNativeSeparators(path), saved.error(),
                              existed ? QCoreApplication::translate(
                                      "kel::ChartPicture", "The file that was there is unchanged.")
                                      : QCoreApplication::translate("kel::ChartPicture",
                                                                    "Nothing was written.")),
                 MessageIcon::Critical, MessageButtons::Ok},
                handlers);
    }
}

QString proposedChartFileName(const CalendarDate &birth, const CalendarDate &start)
{
    const auto iso = [](const CalendarDate &d) {
        return QStringLiteral("%1-%2-%3")
                .arg(d.year, 4, 10, QLatin1Char('0'))
                .arg(d.month, 2, 10, QLatin1Char('0'))
                .arg(d.day, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("chart-%1-%2.png").arg(iso(birth), iso(start));
}

} // namespace kel
