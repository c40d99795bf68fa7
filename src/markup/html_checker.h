#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// The offline HTML checker: parses the document with an HTML5 parser and puts the rules on
// its tree and a pass over its tags. Positions are byte offsets into the UTF-8 text, which
// are the editor's own positions.

enum class Severity { Error, Warning, Hint };

enum class CheckRule {
    OpenElement,
    StrayTag,
    Misnested,
    DuplicateId,
    DuplicateAttribute,
    UnknownAttribute,
    ObsoleteElement,
    ObsoleteAttribute,
    MissingAlt,
    PictureSize,
    MissingFile,
    MissingAnchor,
    Charset,
    MissingDoctype,
    MissingTitle,
    MissingLang,
    CharacterReference,
};

// Replaces the bytes [start, end), which must still read `before`, by `after`.
struct ByteEdit {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray before;
    QByteArray after;
};

// An unambiguous repair of a finding: its edits, ascending and not overlapping, are one step.
// They hold only while the tag they change still reads as it did: tag from tagStart on.
struct QuickFix {
    QString caption;
    QList<ByteEdit> edits;
    qsizetype tagStart = 0;
    QByteArray tag;
};

struct Finding {
    Severity severity = Severity::Error;
    CheckRule rule = CheckRule::OpenElement;
    int line = 1;   // 1-based
    int column = 1; // 1-based, in characters
    // The tag the finding is about, selected when the row is chosen.
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;
    QString element; // lower case; empty when the finding is about the document
    QString message;
    std::optional<QuickFix> fix;
};

enum class SaveEncoding { Windows1252, Utf8 };

struct CheckInput {
    QByteArray utf8;
    // The folder relative links are resolved against; empty for an untitled document,
    // which skips the rules that look at files.
    QString documentFolder;
    SaveEncoding encoding = SaveEncoding::Windows1252;
    // A picture's size in pixels; nothing when it cannot be read.
    std::function<std::optional<QSize>(const QString& path)> pictureSize;
};

// The findings in the order of their position.
QList<Finding> checkHtml(const CheckInput& input);

// "2 Fehler, 1 Warnung, 0 Hinweise".
QString findingCounts(const QList<Finding>& findings);

QString severityName(Severity severity);
