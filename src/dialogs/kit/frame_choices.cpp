#include "dialogs/kit/frame_choices.h"

#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

QGroupBox* scrollingFrame(QWidget* parent, const QString& caption,
                          std::span<const OptionChoice> choices) {
    QGroupBox* frame = optionFrame(parent, caption, choices);
    frame->setObjectName(QStringLiteral("Scrolling_Frame"));
    checkIndex(frame, int(Scrolling::Auto));
    return frame;
}

void addFrameRows(QWidget* dialog, QGridLayout* grid, std::span<const FrameNumberRow> numbers,
                  const BrowseForFile& browse) {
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
}
