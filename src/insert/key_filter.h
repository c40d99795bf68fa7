#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A filter on the characters typed into a dialog text box (QLineEdit or
// QPlainTextEdit). Text that the program puts into the box is not filtered.
class KeyFilter : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        Digit,        // 0-9
        DigitPercent, // 0-9 and %
        Decimal,      // 0-9 and .
        FrameList,    // 0-9, %, * and ,
        Margin,       // 0-9, and % while the switch (Men_CSS) is on
        DateTime,     // 0-9, -, :, T, W; a typed t or w becomes T or W
        Entity,       // the entity table while the switch (Men_Umlaute) is on
    };

    // switchOn is read each time a key is typed; Margin and Entity need it.
    static KeyFilter* install(QWidget* box, Kind kind, std::function<bool()> switchOn = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QWidget* box, Kind kind, std::function<bool()> switchOn);
    bool passes(QChar c) const;

    Kind kind_;
    std::function<bool()> switchOn_;
};
