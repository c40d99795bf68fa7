#pragma once

#include "fakes/fake_host.h"

#include <QPushButton>
#include <functional>

// Queues a script for the next dialog of type D: fill runs on the real form, then OK.
template <typename D> void fillAndConfirm(FakeHost& host, std::function<void(D&)> fill) {
    host.dialogScripts.push_back([fill](QDialog& dialog) {
        fill(static_cast<D&>(dialog));
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK"))->click();
        return dialog.result() == QDialog::Accepted;
    });
}

// Queues a script that looks at the form of type D and cancels it.
template <typename D> void inspectAndCancel(FakeHost& host, std::function<void(D&)> inspect) {
    host.dialogScripts.push_back([inspect](QDialog& dialog) {
        inspect(static_cast<D&>(dialog));
        return false;
    });
}
