#pragma once

#include "fakes/fake_host.h"

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// The dialog's control of that name; a missing one fails the test.
template <typename Control> Control* control(QDialog& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void setText(QDialog& dialog, const char* name, const QString& text) {
    control<QLineEdit>(dialog, name)->setText(text);
}

// Clicks OK; true when that closed the dialog as accepted.
inline bool pressOk(QDialog& dialog) {
    control<QPushButton>(dialog, "Bef_OK")->click();
    return dialog.result() == QDialog::Accepted;
}

// A distance given in twips, in the widget's pixels.
inline QPoint twips(const QWidget& widget, int left, int top) {
    const double dpi = widget.logicalDpiX();
    return QPoint(qRound(left * dpi / 1440), qRound(top * dpi / 1440));
}

// Queues a script that notes where the next dialog appears and cancels it.
inline void notePosition(FakeHost& host, QPoint& placed) {
    host.dialogScripts.push_back([&placed](QDialog& dialog) {
        placed = dialog.pos();
        return false;
    });
}

// Queues a script for the next dialog of type D: fill runs on the real form, then OK.
template <typename D> void fillAndConfirm(FakeHost& host, std::function<void(D&)> fill) {
    host.dialogScripts.push_back([fill](QDialog& dialog) {
        fill(static_cast<D&>(dialog));
        return pressOk(dialog);
    });
}

// Queues a script that looks at the form of type D and cancels it.
template <typename D> void inspectAndCancel(FakeHost& host, std::function<void(D&)> inspect) {
    host.dialogScripts.push_back([inspect](QDialog& dialog) {
        inspect(static_cast<D&>(dialog));
        return false;
    });
}
