/*
 * Builds the about box: the program icon beside the version and a short title, a two-line engraved
 * separator, then the web address and an OK button that accepts. The window takes a fixed size
 * from its layout, and its Result carries no values.
 */
#include "dialogs/forms/info.h"

#include "dialogs/kit/dialog_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A bold font of the given family at a fractional point size. The 8.25 size is used for the small
// labels and for the OK button.
QFont labelFont(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The font is set on the label itself, so it shows in that font whatever the parent uses.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* shown = named(new QLabel(text, parent), name, text);
    shown->setFont(font);
    return shown;
}

// One line of the engraved separator: a one-pixel rule across the window.
QFrame* separatorLine(QWidget* parent, const QString& name, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    // A plain HLine one pixel wide; fixing the height to 1 keeps the layout from giving it extra
    // room.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    // A plain line is painted with WindowText, so this palette entry sets its colour.
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    return line;
}

} // namespace

Info::Info(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Info"), QStringLiteral("Info"), parent) {
    const QFont small = labelFont(QStringLiteral("Tahoma"), 8.25);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QGridLayout;
    QLabel* icon =
        named(new QLabel(this), QStringLiteral("Image1"), QStringLiteral("Programmsymbol"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tessilor.svg")).pixmap(32, 32));
    icon->setFixedSize(32, 32);
    // The icon spans both text rows and sits at their top.
    head->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(label(this, QStringLiteral("Bez_Version"), versionText(),
                          labelFont(QStringLiteral("Times New Roman"), 18)),
                    0, 1);
    head->addWidget(label(this, QStringLiteral("Bezeichnung1"),
                          QStringLiteral("HTML-Editor vom Tessilor-Projekt"), small),
                    1, 1);
    head->setHorizontalSpacing(16);
    column->addLayout(head);

    column->addSpacing(8);
    column->addWidget(separatorLine(this, QStringLiteral("Line1"), QColor(128, 128, 128)));
    // setSpacing applies to the whole column, so all gaps come from the explicit 8-pixel spacings,
    // and the grey and white lines touch.
    column->setSpacing(0);
    column->addWidget(separatorLine(this, QStringLiteral("Line2"), Qt::white));
    column->addSpacing(8);

    auto* foot = new QHBoxLayout;
    // Stretch 1 gives the address the spare width, and AlignBottom lines it up with the bottom of
    // the button.
    foot->addWidget(
        label(this, QStringLiteral("Bezeichnung2"), QStringLiteral("www.tessilor.example"), small),
        1, Qt::AlignBottom);
    QPushButton* ok = createButton(QStringLiteral("Bef_OK"), QStringLiteral("OK"));
    ok->setFont(small);
    // Being the default button, OK also closes the box on Enter through accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    foot->addWidget(ok);
    column->addLayout(foot);
}
