#pragma once

#include "dialogs/dialog_protocol.h"

class Host;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SearchDocument;
struct Global;

// "Suchen": finds the search text, or starts a replace run. A search that finds
// nothing, and a replace run whose text does not occur, leave the dialog open.
class Suchen : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    // selectedText: the editor's selection, which wins over the remembered search text.
    Suchen(Global& global, SearchDocument& document, Host& host, const QString& selectedText,
           QWidget* parent = nullptr);

    // After acceptance: whether a replace run is to follow, with what, and asking or not.
    bool replaceRequested() const { return replaceRequested_; }
    QString replacement() const;
    bool replaceWithoutQuestions() const;

    QLineEdit* TXT_Suchen;
    QLineEdit* TXT_Ersetzen;
    QCheckBox* Kontr_Alles_ersetzen;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();
    void notFound();
    void focusSearchText();

    Global& global_;
    SearchDocument& document_;
    Host& host_;
    bool replaceRequested_ = false;
};
