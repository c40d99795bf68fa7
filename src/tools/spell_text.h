#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// What spell checking reads of a document: the words a reader of the page sees, with
// character references decoded. No widgets; offsets are UTF-16 units of the input.
namespace spelling {

// A word to check: where it stands in the source (references included) and its text
// as the reader sees it.
struct Word {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;

    bool operator==(const Word&) const = default;
};

// The words of the text content and of the attributes alt, title and placeholder and
// the value of buttons; never of tags, attribute names, comments, scripts, styles,
// URLs or e-mail addresses. The markup is read from its start; only words starting at
// or after from are returned, so that the text before them gives the context.
QList<Word> readableWords(QStringView markup, qsizetype from = 0);

// The words of a plain text (no markup); references are not decoded.
QList<Word> plainWords(QStringView text, qsizetype from = 0);

// The character a reference names: "&uuml;", "&#252;" or "&#xFC;" (with the ";").
std::optional<char32_t> referencedCharacter(QStringView reference);

// The language of a page: the lang attribute of its html element, within its start;
// empty when there is none.
QString documentLanguage(QStringView start);

// The dictionary for a language: "de" -> "de_DE", "en" -> "en_US", "de-AT" -> "de_AT";
// "de_DE" without a language.
QString dictionaryName(QStringView language);

// A suggestion written back in place of a word whose source used references: the
// characters that have a named reference get it again.
QString withReferences(const QString& word);

} // namespace spelling
