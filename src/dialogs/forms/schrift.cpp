/*
 * Builds the font dialog. When input.css is set, the lists offer CSS size keywords, pixel sizes
 * and CSS font stacks; otherwise they offer HTML sizes 1 to 7 and plain face lists. OK is wired to
 * confirm(). confirm() accepts when no choice is required or when fontMarkup produces markup from
 * result(). Otherwise it warns and moves focus to the size box. chooseFace() sends the current
 * face to input.chooseFont and writes back any font it returns. The input is kept in input_ so
 * both callbacks stay reachable after construction.
 */
#include "dialogs/forms/schrift.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/field_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The dash entries are ordinary items between the groups of absolute keywords, relative keywords
// and pixel sizes.
QStringList cssSizes() {
    const QString separator = QStringLiteral("------------------");
    return {QStringLiteral("Standard"),
            separator,
            QStringLiteral("xx-small"),
            QStringLiteral("x-small"),
            QStringLiteral("small"),
            QStringLiteral("medium"),
            QStringLiteral("large"),
            QStringLiteral("x-large"),
            QStringLiteral("xx-large"),
            separator,
            QStringLiteral("smaller"),
            QStringLiteral("larger"),
            separator,
            QStringLiteral("10px"),
            QStringLiteral("13px"),
            QStringLiteral("16px"),
            QStringLiteral("18px"),
            QStringLiteral("24px"),
            QStringLiteral("32px"),
            QStringLiteral("48px")};
}

// Eight entries: "Standard", then "Schriftgröße 1" through "Schriftgröße 7".
QStringList htmlSizes() {
    QStringList sizes{QStringLiteral("Standard")};
    for (int n = 1; n <= 7; ++n)
        sizes << QStringLiteral("Schriftgröße %1").arg(n);
    return sizes;
}

// The same six families as the HTML list, in the same order, but with multi-word names quoted and
// a generic family added.
QStringList cssFaces() {
    return {QStringLiteral("Arial, Helvetica, sans-serif"),
            QStringLiteral("Verdana, Geneva, sans-serif"),
            QStringLiteral("Tahoma, Geneva, sans-serif"),
            QStringLiteral("'Times New Roman', Times, serif"),
            QStringLiteral("'Courier New', Courier, monospace"),
            QStringLiteral("Consolas, 'Lucida Console', monospace")};
}

QStringList htmlFaces() {
    return {QStringLiteral("Arial, Helvetica"),
            QStringLiteral("Verdana, Geneva, Arial, Helvetica"),
            QStringLiteral("Tahoma, Geneva, Arial, Helvetica"),
            QStringLiteral("Times New Roman, Times"),
            QStringLiteral("Courier New, Courier"),
            QStringLiteral("Consolas, Lucida Console, Courier New, Courier")};
}

} // namespace

Schrift::Schrift(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Schrift"), QStringLiteral("Schriftart-Dialog"), parent),
      input_(input) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* fields = new QGridLayout;
    Kombi_Size = comboBox(this, QStringLiteral("Kombi_Size"), QStringLiteral("Schriftgröße:"),
                          input.css ? cssSizes() : htmlSizes(), false);
    Kombi_Face = comboBox(this, QStringLiteral("Kombi_Face"), QStringLiteral("Schriftart:"),
                          input.css ? cssFaces() : htmlFaces(), true);
    // No face is preselected, so currentText is empty until a face is typed, picked or chosen
    // through the button.
    Kombi_Face->setCurrentIndex(-1);
    Kombi_Face->setMinimumWidth(260);
    QToolButton* faceButton =
        pictureButton(this, QStringLiteral("Bef_waehlen_Face"), QStringLiteral(":/icons/Font.svg"),
                      QStringLiteral("Schriftart wählen"));
    // The picture button sits in the face row's third cell and opens the system font dialog
    // through the input callback.
    connect(faceButton, &QToolButton::clicked, this, &Schrift::chooseFace);
    const FieldRow colour =
        colourRow(this, {"TXT_Color", "Bef_waehlen_Color", "Schriftfarbe:", "Schriftfarbe wählen"},
                  input.chooseColour, 2780, 450);
    addFieldRows(fields, {{QStringLiteral("Schriftgröße:"), Kombi_Size},
                          {QStringLiteral("Schriftart:"), Kombi_Face, faceButton},
                          colour});
    column->addLayout(fields);

    auto* styles = new QHBoxLayout;
    styles->addWidget(checkBox(this, QStringLiteral("Kontr_Bold"), QStringLiteral("Fett ")));
    styles->addWidget(checkBox(this, QStringLiteral("Kontr_Italic"), QStringLiteral("Kursiv ")));
    styles->addWidget(
        checkBox(this, QStringLiteral("Kontr_Underlined"), QStringLiteral("Unterstrichen ")));
    column->addLayout(styles);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = createOkButton(false);
    // OK goes through confirm, which may refuse to close the dialog.
    connect(ok, &QPushButton::clicked, this, &Schrift::confirm);
    buttons->addWidget(ok);
    buttons->addWidget(createCancelButton());
    column->addLayout(buttons);
}

Schrift::Result Schrift::result() const {
    // The values are listed in FontFields member order: size, face, colour, bold, italic,
    // underlined.
    return {Kombi_Size->currentText(),        Kombi_Face->currentText(),
            textIn(*this, "TXT_Color"),       checkedIn(*this, "Kontr_Bold"),
            checkedIn(*this, "Kontr_Italic"), checkedIn(*this, "Kontr_Underlined")};
}

void Schrift::confirm() {
    // When needsChoice is false, fontMarkup is not called at all. When it is true, OK closes the
    // dialog only if the current choices produce markup.
    if (!input_.needsChoice || fontMarkup(result(), QString(), input_.css)) {
        accept();
        return;
    }
    // The warning is optional; focus moves to the size box either way.
    if (input_.warn)
        input_.warn(QStringLiteral("Bitte treffen Sie eine Auswahl."));
    Kombi_Size->setFocus();
}

void Schrift::chooseFace() {
    if (input_.chooseFont) {
        // An empty result, such as a cancelled font dialog, leaves the face unchanged. The focus
        // returns to the face box in both cases.
        if (const auto name = input_.chooseFont(Kombi_Face->currentText()))
            Kombi_Face->setCurrentText(*name);
    }
    Kombi_Face->setFocus();
}
