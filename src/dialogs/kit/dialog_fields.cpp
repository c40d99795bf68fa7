/*
 * Finds a dialog's controls by object name to read or check them, and builds the background colour
 * box with its palette button. Each lookup asserts that the control exists.
 */
#include "dialogs/kit/dialog_fields.h"

#include "dialogs/kit/dialog_form.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>

QString textIn(const QWidget& dialog, const char* name) {
    // findChild searches recursively, so the box may sit inside any nested widget.
    const auto* box = dialog.findChild<const QLineEdit*>(QLatin1String(name));
    Q_ASSERT_X(box, "textIn", name);
    return box->text();
}

bool checkedIn(const QWidget& dialog, const char* name) {
    const auto* button = dialog.findChild<const QAbstractButton*>(QLatin1String(name));
    Q_ASSERT_X(button, "checkedIn", name);
    return button->isChecked();
}

void checkIn(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    Q_ASSERT_X(button, "checkIn", name);
    // This only ever sets the checked state; it never clears it.
    button->setChecked(true);
}

ColourField backgroundColourField(QWidget* dialog, const ColourChooser& chooser, double leftTwips,
                                  double topTwips) {
    const ColourField field{lineEdit(dialog, QStringLiteral("TXT_BGColor")),
                            pictureButton(dialog, QStringLiteral("Bef_waehlen_BGColor"),
                                          QStringLiteral(":/icons/Font_Color.svg"),
                                          QStringLiteral("Hintergrundfarbe wählen"))};
    // The palette opens at the dialog's window plus these offsets, with colour names allowed by
    // default.
    connectPaletteButton(field.button, field.text, chooser, leftTwips, topTwips);
    return field;
}
