#pragma once

#include "editor/command_context.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

class Hunspell;
class QMenu;
class QPoint;

// A Hunspell dictionary with the user's own words.
class Dictionary {
public:
    // The dictionary name.aff/name.dic from the first folder that holds both; nothing
    // when none does.
    static std::unique_ptr<Dictionary> open(const QStringList& folders, const QString& name);
    ~Dictionary();

    bool knows(const QString& word);
    QStringList suggestions(const QString& word, int most) const;
    void add(const QString& word);

private:
    Dictionary(std::unique_ptr<Hunspell> hunspell, bool utf8);
    std::string encoded(const QString& word) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_;
    QHash<QString, bool> known_;
};

// Spell checking of the editor's text: the words a reader of the page sees, in the
// lines in view, checked while the program is idle and underlined in red when the
// dictionary of the page's language does not know them. The switch
// "&Rechtschreibung prüfen" turns it on and off; Extras.ini keeps it.
class SpellChecking : public QObject {
public:
    static constexpr int Indicator = 8;
    // The user's own words, one a line, in UTF-8, in the settings folder.
    static constexpr const char* UserWords = "Woerterbuch.txt";

    explicit SpellChecking(const CommandContext& context);
    ~SpellChecking() override;

    void registerCommands();
    // Start-up: the switch from Extras.ini.
    void readSetting();
    // The entries for the misspelt word at a point of the editor's viewport: up to five
    // suggestions and "Zum Wörterbuch hinzufügen", then a separator; none elsewhere.
    void addContextEntries(QMenu& menu, const QPoint& at);
    // Checks the lines in view now (the idle check runs this).
    void checkVisible();
    bool on() const;

private:
    enum class Reading { Markup, Plain, None };
    Reading reading() const;
    void toggled();
    void scheduleCheck();
    bool useDictionaryFor(const QString& name);
    QStringList dictionaryFolders() const;
    QString userWordsPath() const;
    void checkRange(long start, long end);
    std::vector<std::pair<long, long>> visibleRanges() const;
    long characterStart(long position) const;
    // The text between two byte positions, each at the start of a character.
    QString textOfBytes(long start, long end) const;
    QString wordAt(long start, long end) const;
    void replaceWord(long start, long end, const QString& replacement);
    void addToUserWords(const QString& word);
    void clearAll();
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    CommandContext c_;
    QTimer idle_;
    std::unique_ptr<Dictionary> dictionary_;
    QString dictionaryName_;
    // The dictionaries found missing, each noted once.
    QStringList missing_;
};
