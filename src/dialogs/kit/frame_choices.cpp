#include "dialogs/kit/frame_choices.h"

#include "dialogs/kit/form_controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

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
    QLineEdit* file = lineEdit(dialog, QStringLiteral("TXT_Dateiname"));
    QToolButton* search =
        browseButton(dialog, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    addFieldRows(
        grid, {{QStringLiteral("&Dateiname:"), file, search},
               {QStringLiteral("Frame&name:"), lineEdit(dialog, QStringLiteral("TXT_Framename"))}});
    for (const FrameNumberRow& number : numbers)
        addFieldRows(grid,
                     {{QString::fromUtf8(number.caption),
                       filteredField(dialog, QString::fromLatin1(number.name), number.filter, 4)}});
    connectBrowseButton(search, file, browse);
    return grid;
}
