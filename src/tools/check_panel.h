#pragma once

#include "editor/command_context.h"
#include "markup/html_checker.h"

#include <QAbstractListModel>
#include <QDockWidget>
#include <functional>

class BackgroundCheck;
class QLabel;
class QListView;
class QMainWindow;
class QPushButton;
class QTimer;

// The findings of a check as rows: icon of the severity, line and column, the message.
class FindingsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    void setFindings(QList<Finding> findings);
    const Finding* finding(const QModelIndex& index) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Finding> findings_;
};

// "Dokument &prüfen": the findings panel below the editor. While it is open, the text is
// checked again a short pause after each change, on a thread of its own.
class CheckPanel : public QDockWidget {
    Q_OBJECT

public:
    // showReference opens the reference page of an element.
    CheckPanel(const CommandContext& context, QMainWindow& window,
               std::function<void(const QString& element)> showReference);
    ~CheckPanel() override;

    void registerCommands();
    void Men_Pruefen();
    // Remembers the panel's height for the next start.
    void saveHeight();
    // Something the check reads changed: while the panel is open, check again after a pause.
    void checkAfterPause();

    const FindingsModel& findings() const { return *model_; }
    bool checking() const;
    // Puts the caret on the finding's tag and selects it.
    void goTo(int row);
    // Applies the finding's quick fix as one undo step.
    void fix(int row);

signals:
    void checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startCheck();
    void showFindings(const QList<Finding>& findings);
    void currentChanged();
    QString heightFile() const;

    CommandContext c_;
    QMainWindow& window_;
    std::function<void(const QString&)> showReference_;
    FindingsModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QPushButton* fixButton_ = nullptr;
    QLabel* counts_ = nullptr; // in the status bar while the panel is open
    QTimer* pause_ = nullptr;
    BackgroundCheck* check_ = nullptr;
    int shownHeight_ = 0; // pixels; 0 until the panel was shown
};
