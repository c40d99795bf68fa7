#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/page_markup.h"

class QComboBox;

// A block of meta elements for the page head, in three groups.
class Meta1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool utf8 = false; // `Men_UTF8`: the UTF-8 entries are preselected
        QString generator; // the program's name and version
        QString author;
    };
    using Result = MetaFields;

    explicit Meta1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* Kombi_charset;
    QComboBox* Kombi_content_type;
};
