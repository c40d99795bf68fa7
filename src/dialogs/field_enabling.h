#pragma once

class QWidget;

// Enables a text box with the window background, or disables it with the button face.
void setFieldEnabled(QWidget* field, bool enabled);
