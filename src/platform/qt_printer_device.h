#pragma once

#include "platform/printer_device.h"

#include <QFont>
#include <QPointF>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

class QtPrinterDevice : public PrinterDevice {
public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;

    std::optional<Failure> begin(const PrinterSetup& setup) override;
    void setFont(const QString& name, double pointSize, FontStyle style) override;
    bool fontInstalled(const QString& name) const override;
    void setLeftOffsetMm(double millimetres) override;
    void printLine(const QString& line) override;
    void printNumberedLine(const QString& number, const QString& line,
                           const std::vector<ColourRun>& runs) override;
    void newPage() override;
    std::optional<Failure> end() override;
    bool available() const override;
    std::optional<bool> defaultPrinterLandscape() const override;

private:
    // Draws the line from its left edge plus indent, wrapping at the printable width;
    // each printed part is handed its offset in the line, its length and its position.
    void drawWrapped(const QString& line, double indent,
                     const std::function<void(qsizetype, qsizetype, QPointF)>& draw);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double leftOffsetMm_ = 0;
    double y_ = 0;
};
