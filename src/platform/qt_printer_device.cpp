#include "platform/qt_printer_device.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinterDevice::QtPrinterDevice() : font_(QStringLiteral("Courier New"), 9) {}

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
    drawWrapped(line);
}

void QtPrinterDevice::drawWrapped(const QString& line) {
    const QFontMetricsF metrics(font_, printer_.get());
    const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const double left = leftOffsetMm_ / 25.4 * printer_->resolution();
    const double width = page.width() - left;
    QString rest = line;
    do {
        int count = int(rest.size());
        while (count > 1 && metrics.horizontalAdvance(rest.left(count)) > width)
            --count;
        if (y_ + metrics.height() > page.height() && y_ > 0)
            newPage();
        painter_->drawText(QPointF(left, y_ + metrics.ascent()), rest.left(count));
        y_ += metrics.lineSpacing();
        rest = rest.mid(count);
    } while (!rest.isEmpty());
}

void QtPrinterDevice::newPage() {
    if (!printer_)
        return;
    printer_->newPage();
    y_ = 0;
}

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
