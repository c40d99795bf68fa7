/*
 * Builds the pieces that frame dialogs share: the three-way scrolling option frame and the opening
 * grid of file, frame-name and number rows. Both option tables list the same object names in the
 * same order, so checking by the Scrolling value picks the matching button whatever the caption
 * case.
 */
#include "dialogs/kit/frame_choices.h"

#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/text_rows.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr OptionChoice upperCaseChoices[] = {
    {"Opt_yes", "YES "}, {"Opt_no", "NO "}, {"Opt_auto", "AUTO "}};
constexpr OptionChoice lowerCaseChoices[] = {
    {"Opt_yes", "yes "}, {"Opt_no", "no "}, {"Opt_auto", "auto "}};

} // namespace

QGroupBox* scrollingFrame(QWidget* parent, const QString& caption, bool upperCase) {
    QGroupBox* frame = optionFrame(
        parent, caption, upperCase ? std::span(upperCaseChoices) : std::span(lowerCaseChoices));
    frame->setObjectName(QStringLiteral("Scrolling_Frame"));
    checkIndex(frame, int(Scrolling::Auto));
    return frame;
}

QGridLayout* addFrameRows(QWidget* dialog, QBoxLayout* column,
                          std::span<const FrameNumberRow> numbers, const BrowseForFile& browse) {
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    addBrowseRow(dialog, grid, {"TXT_Dateiname", "&Dateiname:"}, QStringLiteral("Datei suchen"),
                 browse);
    addFieldRows(
        grid, {{QStringLiteral("Frame&name:"), lineEdit(dialog, QStringLiteral("TXT_Framename"))}});
    // Each entry adds one more row to the same grid, below the frame name; an empty span leaves
    // just the file and name rows.
    for (const FrameNumberRow& number : numbers)
        addFieldRows(grid,
                     {{QString::fromUtf8(number.caption),
                       filteredField(dialog, QString::fromLatin1(number.name), number.filter, 4)}});
    return grid;
}
