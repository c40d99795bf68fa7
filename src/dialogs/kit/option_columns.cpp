/*
 * Rearranges the option buttons of a group box into a grid of columns and replaces whatever layout
 * the frame had.
 */
#include "dialogs/kit/option_columns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

void optionsInColumns(QGroupBox* frame, int perColumn) {
    auto* grid = new QGridLayout;
    const QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < options.size(); ++i)
        grid->addWidget(options[i], int(i % perColumn), int(i / perColumn));
    delete frame->layout();
    frame->setLayout(grid);
}
