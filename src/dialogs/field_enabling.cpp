/*
 * Enables or disables a field and sets its Base colour in every colour group to the standard
 * palette's Base, or to Button when it is disabled.
 */
#include "dialogs/field_enabling.h"

#include <QPalette>
#include <QWidget>

void setFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    const QPalette standard;
    const QColor background = standard.color(enabled ? QPalette::Base : QPalette::Button);
    QPalette colours = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, background);
    field->setPalette(colours);
}
