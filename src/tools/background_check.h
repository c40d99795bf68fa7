#pragma once

#include "markup/html_checker.h"

#include <QObject>
#include <QThreadPool>
#include <optional>

// Runs the checker on a thread of its own, one check at a time; a check asked for while one
// runs waits, and only the latest one waiting is run.
class BackgroundCheck : public QObject {
    Q_OBJECT

public:
    explicit BackgroundCheck(QObject* parent = nullptr);
    ~BackgroundCheck() override;

    void start(CheckInput input);
    bool busy() const { return running_; }

signals:
    void finished(const QList<Finding>& findings);

private:
    void run(CheckInput input);

    QThreadPool pool_;
    std::optional<CheckInput> waiting_;
    bool running_ = false;
};
