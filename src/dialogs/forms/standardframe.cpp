/*
 * Shows a label above one picture button per frameset layout, numbered 1 to FrameLayoutCount and
 * placed four to a grid row. Clicking a button records its layout number and accepts the dialog at
 * once. A cancel button sits right-aligned in a row at the bottom.
 */
#include "dialogs/forms/standardframe.h"

#include "dialogs/kit/dialog_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int Columns = 4;

} // namespace

Standardframe::Standardframe(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Standardframe"), QStringLiteral("Standard-Frame"), parent) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Standard-Frame einfügen:"), this));
    auto* grid = new QGridLayout;
    for (int layout = 1; layout <= FrameLayoutCount; ++layout) {
        // Two-digit, zero-padded layout number. For example, layout 7 gives "07", which names the
        // button Bef_Frame07 and the icon :/icons/Frame07.svg.
        const QString number = QStringLiteral("%1").arg(layout, 2, 10, QLatin1Char('0'));
        QToolButton* button = pictureButton(this, QStringLiteral("Bef_Frame") + number,
                                            QStringLiteral(":/icons/Frame%1.svg").arg(number),
                                            frameLayoutDescription(layout));
        button->setIconSize(QSize(64, 48));
        connect(button, &QToolButton::clicked, this, [this, layout] {
            result_.layout = layout;
            accept();
        });
        // Layout numbers start at 1, so one is subtracted before dividing. For example, layout 5
        // goes to row 1, column 0.
        grid->addWidget(button, (layout - 1) / Columns, (layout - 1) % Columns);
    }
    column->addLayout(grid);
    // The stretch pushes the cancel row to the bottom of the fixed-size dialog.
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createCancelButton());
    column->addLayout(buttons);
    fixSizeTwips(5955, 4905);
}
