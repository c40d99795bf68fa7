#pragma once

class QGroupBox;

// Lays the frame's option buttons out in columns of `perColumn`, top to bottom, then
// left to right: the order of their choices, and of the tab key.
void optionsInColumns(QGroupBox* frame, int perColumn);
