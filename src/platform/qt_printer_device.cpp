/*
 * Prints text lines onto a QPrinter through a QPainter, to a PDF file, a named printer or the
 * default one. begin creates both objects and must come before printing; without it the print
 * calls do nothing. printLine and printNumberedLine wrap through drawWrapped, which advances y_
 * and starts a page when a line would not fit. end finishes the job and drops both objects, while
 * font and left offset stay for the next job.
 */
#include "platform/qt_printer_device.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinterDevice::QtPrinterDevice() : font_(QStringLiteral("Courier New"), 9) {}

// A job left without end() is finished before the painter goes.
QtPrinterDevice::~QtPrinterDevice() {
    if (painter_)
        painter_->end();
}

bool QtPrinterDevice::available() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::optional<bool> QtPrinterDevice::defaultPrinterLandscape() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    const QPrinter printer(info);
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

// An output file wins over a printer name, which wins over the default printer; on every failure
// printer_ and painter_ are left empty.
std::optional<Failure> QtPrinterDevice::begin(const PrinterSetup& setup) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!setup.outputFile.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(setup.outputFile);
    } else if (!setup.printerName.isEmpty()) {
        printer_->setPrinterName(setup.printerName);
    } else if (!available()) {
        printer_.reset();
        Failure failure = failureWithCode(FailureCode::DeviceUnavailable);
        failure.text = QStringLiteral("Es ist kein Drucker installiert");
        return failure;
    }
    printer_->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        return failureWithCode(FailureCode::DeviceUnavailable);
    }
    y_ = 0;
    return std::nullopt;
}

void QtPrinterDevice::setFont(const QString& name, double pointSize, FontStyle style) {
    font_ = QFont(name);
    font_.setPointSizeF(pointSize);
    font_.setBold(style.bold);
    font_.setItalic(style.italic);
    font_.setUnderline(style.underline);
}

// QFontInfo names the family Qt actually matched, so a substitute means the font is missing; the
// names are compared ignoring case and outer spaces.
bool QtPrinterDevice::fontInstalled(const QString& name) const {
    const QString found = QFontInfo(QFont(name)).family().trimmed();
    return found.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

void QtPrinterDevice::setLeftOffsetMm(double millimetres) {
    leftOffsetMm_ = millimetres;
}

void QtPrinterDevice::printLine(const QString& line) {
    if (!painter_)
        return;
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    drawWrapped(line, 0, [this, &line](qsizetype offset, qsizetype length, QPointF at) {
        painter_->drawText(at, line.mid(offset, length));
    });
}

void QtPrinterDevice::printNumberedLine(const QString& number, const QString& line,
                                        const std::vector<ColourRun>& runs) {
    if (!painter_)
        return;
    painter_->setFont(font_);
    // Measured on the printer device, so widths match its resolution rather than the screen's.
    const QFontMetricsF metrics(font_, printer_.get());
    bool first = true;
    // The number's width is the indent, so every wrapped part aligns after it; the number is drawn
    // once, to the left of the first part.
    drawWrapped(
        line, metrics.horizontalAdvance(number),
        [&](qsizetype offset, qsizetype length, QPointF at) {
            if (first) {
                painter_->setPen(Qt::gray);
                painter_->drawText(at - QPointF(metrics.horizontalAdvance(number), 0), number);
                first = false;
            }
            // Runs cover the line back to back from offset 0 and are clipped to the part: with
            // runs of 4 and 6 and a part from 3 to 8, the first draws 3 to 4, the second 4 to 8,
            // each shifted by the width of the part's text before it.
            qsizetype runStart = 0;
            for (const ColourRun& run : runs) {
                const qsizetype from = std::max(runStart, offset);
                const qsizetype to = std::min(runStart + run.length, offset + length);
                runStart += run.length;
                if (from >= to)
                    continue;
                painter_->setPen(QColor::fromRgb(run.colour));
                painter_->drawText(
                    at + QPointF(metrics.horizontalAdvance(line.mid(offset, from - offset)), 0),
                    line.mid(from, to - from));
            }
        });
    painter_->setPen(Qt::black);
}

void QtPrinterDevice::drawWrapped(const QString& line, double indent,
                                  const std::function<void(qsizetype, qsizetype, QPointF)>& draw) {
    const QFontMetricsF metrics(font_, printer_.get());
    const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    // Millimetres become device pixels at 25.4 mm per inch: 10 mm at 1200 dpi is about 472 pixels,
    // before the indent is added.
    const double left = leftOffsetMm_ / 25.4 * printer_->resolution() + indent;
    const double width = page.width() - left;
    qsizetype offset = 0;
    // A do-while, so an empty line still takes one line height.
    do {
        const QStringView rest = QStringView(line).mid(offset);
        qsizetype count = rest.size();
        // At least one character is kept, so a part wider than the page still advances and the
        // loop ends.
        while (count > 1 && metrics.horizontalAdvance(rest.left(count).toString()) > width)
            --count;
        // Only when the page already holds something, so a line taller than the page cannot spin
        // out blank pages.
        if (y_ + metrics.height() > page.height() && y_ > 0)
            newPage();
        draw(offset, count, QPointF(left, y_ + metrics.ascent()));
        y_ += metrics.lineSpacing();
        offset += count;
    } while (offset < line.size());
}

void QtPrinterDevice::newPage() {
    if (!printer_)
        return;
    printer_->newPage();
    y_ = 0;
}

// Both objects are dropped even when ending fails, so the next begin starts clean.
std::optional<Failure> QtPrinterDevice::end() {
    if (!painter_)
        return failureWithCode(FailureCode::DeviceUnavailable);
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ok)
        return failureWithCode(FailureCode::DeviceUnavailable);
    return std::nullopt;
}
