/*
 * Builds two ready-made rows of caption, line edit and button that dialogs add to their grids. The
 * colour row's picture button opens the palette at the given twip offsets for the field. The
 * linked-file row's browse button runs the given service.
 */
#include "dialogs/kit/field_rows.h"

#include <QLineEdit>
#include <QToolButton>

FieldRow colourRow(QWidget* parent, const ColourRow& row, const ColourChooser& chooser,
                   double paletteLeftTwips, double paletteTopTwips) {
    QLineEdit* field = lineEdit(parent, QLatin1String(row.field));
    QToolButton* button =
        pictureButton(parent, QLatin1String(row.button), QStringLiteral(":/icons/Font_Color.svg"),
                      QString::fromUtf8(row.whatItDoes));
    connectPaletteButton(button, field, chooser, paletteLeftTwips, paletteTopTwips);
    return {QString::fromUtf8(row.caption), field, button};
}

FieldRow linkedFileRow(QWidget* parent, const LinkedFileInput& input) {
    QLineEdit* field = lineEdit(parent, QStringLiteral("TXT_Datei"));
    field->setMinimumWidth(280);
    QToolButton* button =
        browseButton(parent, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    connectBrowseButton(button, field, input.browse);
    // Only a dropped file prefills the field; otherwise the text is left as lineEdit made it.
    if (input.dropped)
        field->setText(input.dropped->fieldText);
    return {QStringLiteral("Dateiname:"), field, button};
}
