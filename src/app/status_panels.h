#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QTimer;

// The keyed panels of the status bar: "Pfad", "Byte", "Einfuegen", "Zurueck", and
// "Zeichensatz", the form the document is saved in.
class StatusPanels : public QObject {
    Q_OBJECT

public:
    StatusPanels(QStatusBar* bar, double dpi);

    QString text(const QString& key) const;
    void setText(const QString& key, const QString& text);
    QLabel* panel(const QString& key) const { return panels_.value(key); }
    // A short note in the panel "Hinweis" before the others, shown for a while.
    void showNote(const QString& text);

signals:
    void panelDoubleClicked(const QString& key);
    void panelClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QString, QLabel*> panels_;
    QLabel* note_;
    QTimer* noteTimer_;
};
