/*
 * Runs checkHtml on a one-thread pool and returns the findings to this object's thread through a
 * queued call, which emits finished and starts any input left waiting. The worker lambda never
 * touches running_ or waiting_; they change only in start, run and that queued call.
 */
#include "tools/background_check.h"

namespace {

// Deeply nested pages make the parser's tree deep; its clean-up recurses through it.
constexpr uint checkStackSize = 64u << 20;

} // namespace

BackgroundCheck::BackgroundCheck(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(1);
    pool_.setStackSize(checkStackSize);
}

BackgroundCheck::~BackgroundCheck() {
    // Blocks until a running check ends, because its lambda captures this.
    pool_.waitForDone();
}

void BackgroundCheck::start(CheckInput input) {
    if (running_) {
        waiting_ = std::move(input);
        return;
    }
    run(std::move(input));
}

void BackgroundCheck::run(CheckInput input) {
    running_ = true;
    pool_.start([this, input = std::move(input)] {
        QList<Finding> findings = checkHtml(input);
        QMetaObject::invokeMethod(
            this,
            [this, findings = std::move(findings)] {
                running_ = false;
                emit finished(findings);
                if (waiting_) {
                    CheckInput next = std::move(*waiting_);
                    waiting_.reset();
                    run(std::move(next));
                }
            },
            Qt::QueuedConnection);
    });
}
