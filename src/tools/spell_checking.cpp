/*
 * Marks unknown words in the part of the editor text in view with a Scintilla squiggle indicator,
 * using a Hunspell dictionary chosen for the document's language. Edits and scrolling restart a
 * single-shot idle timer. Its timeout runs checkVisible, which picks the reading from the file
 * suffix, loads the dictionary together with the user's own words, and checks each visible byte
 * range. Words are read as UTF-16 text but marked at Scintilla byte positions by way of
 * byteOffsets. The context menu offers suggestions for a marked word and adds words to the user
 * list. The on state is the check mark of the menu entry, stored in Extras.ini.
 */
#include "tools/spell_checking.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "settings/settings_files.h"
#include "tools/spell_text.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <hunspell/hunspell.hxx>

namespace {

// The command name is also the name of the menu entry whose check mark holds the on state.
const QString switchEntry = QStringLiteral("Men_Rechtschreibung");
constexpr int idleMilliseconds = 250;
constexpr int mostSuggestions = 5;
// Lines longer than this are checked only where they are in view.
constexpr long longLine = 4096;
// The words at the edges of the view are read whole.
constexpr long edgeBytes = 256;
// The markup read before the lines in view, for the context they start in.
constexpr long lookBackBytes = 1 << 16;
// Where the page's language is looked for.
constexpr long languageBytes = 4096;

// The UTF-8 length of each prefix of a text: its byte offsets by UTF-16 offset.
std::vector<long> byteOffsets(const QString& text) {
    // There is one entry more than the text has units, so the end of the last character can be
    // looked up. For "aé" the offsets are 0, 1, 3.
    std::vector<long> offsets(std::size_t(text.size()) + 1, 0);
    long bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        offsets[std::size_t(i)] = bytes;
        const char16_t c = text[i].unicode();
        // A surrogate pair is one 4-byte UTF-8 character: the high half adds 4 and the low half
        // adds nothing, so the low half's offset points behind the pair.
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c))
            bytes += 4;
        else if (!QChar::isLowSurrogate(c))
            bytes += 3;
    }
    offsets[std::size_t(text.size())] = bytes;
    return offsets;
}

QString menuCaption(const QString& text) {
    QString caption = text;
    // Doubles each ampersand so Qt does not read it as a mnemonic marker.
    return caption.replace(u'&', QStringLiteral("&&"));
}

} // namespace

Dictionary::Dictionary(std::unique_ptr<Hunspell> hunspell, bool utf8)
    : hunspell_(std::move(hunspell)), utf8_(utf8) {}

Dictionary::~Dictionary() = default;

std::unique_ptr<Dictionary> Dictionary::open(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QString affix = folder + name + QStringLiteral(".aff");
        const QString words = folder + name + QStringLiteral(".dic");
        // Folders are tried in order, and the first folder holding both files is used.
        if (!QFileInfo(affix).isFile() || !QFileInfo(words).isFile())
            continue;
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(),
                                                   QFile::encodeName(words).constData());
        // Only a UTF-8 dictionary is treated as UTF-8; any other encoding is handled as Latin-1 in
        // encoded and suggestions.
        const bool utf8 = QString::fromStdString(hunspell->get_dict_encoding())
                              .compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
        return std::unique_ptr<Dictionary>(new Dictionary(std::move(hunspell), utf8));
    }
    return nullptr;
}

std::string Dictionary::encoded(const QString& word) const {
    return (utf8_ ? word.toUtf8() : word.toLatin1()).toStdString();
}

bool Dictionary::knows(const QString& word) {
    // Results are cached per word, so each word reaches Hunspell at most once for this dictionary.
    const auto found = known_.constFind(word);
    if (found != known_.cend())
        return *found;
    const bool known = hunspell_->spell(encoded(word));
    known_.insert(word, known);
    return known;
}

QStringList Dictionary::suggestions(const QString& word, int most) const {
    QStringList list;
    for (const std::string& suggestion : hunspell_->suggest(encoded(word))) {
        // At most `most` suggestions are kept, in Hunspell's order.
        if (list.size() == most)
            break;
        list << (utf8_ ? QString::fromStdString(suggestion)
                       : QString::fromLatin1(suggestion.data(), qsizetype(suggestion.size())));
    }
    return list;
}

void Dictionary::add(const QString& word) {
    hunspell_->add(encoded(word));
    // The cache is overwritten, so an earlier "unknown" result for the word is not reused.
    known_.insert(word, true);
}

SpellChecking::SpellChecking(const CommandContext& context) : c_(context) {
    // Each change restarts the timer, so a check runs once, 250 ms after the last edit or scroll.
    idle_.setSingleShot(true);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, &SpellChecking::checkVisible);
    EditorControl& editor = c_.editor;
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, Indicator,
                         QsciScintillaBase::INDIC_SQUIGGLE);
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, Indicator, 0x0000FF);
    connect(&editor, &EditorControl::changed, this, &SpellChecking::scheduleCheck);
    // Only vertical or horizontal scrolling reschedules; other UI updates, such as caret moves, do
    // not.
    connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated &
            (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_H_SCROLL))
            scheduleCheck();
    });
}

SpellChecking::~SpellChecking() = default;

long SpellChecking::send(unsigned int message, unsigned long wParam, long lParam) const {
    return c_.editor.SendScintilla(message, wParam, lParam);
}

void SpellChecking::registerCommands() {
    c_.commands.add(switchEntry, [this] { toggled(); });
}

void SpellChecking::readSetting() {
    const settings::ExtraSwitches switches =
        settings::readExtraSwitches(c_.global.Programmpfad + QStringLiteral("Extras.ini"));
    // Setting the check mark is what turns checking on; scheduleCheck then starts the timer only
    // if the entry is checked.
    c_.frame.setEntryChecked(switchEntry, switches.spellCheck);
    scheduleCheck();
}

bool SpellChecking::on() const {
    return c_.frame.isEntryChecked(switchEntry);
}

void SpellChecking::toggled() {
    const QString path = c_.global.Programmpfad + QStringLiteral("Extras.ini");
    settings::ExtraSwitches switches = settings::readExtraSwitches(path);
    // The current check state is written to Extras.ini; a failed write is shown, but the state
    // still applies.
    switches.spellCheck = on();
    if (const auto failure = settings::writeExtraSwitches(path, switches))
        showStandardError(c_.host, *failure);
    if (on())
        checkVisible();
    else
        clearAll();
    c_.editor.setFocus();
}

void SpellChecking::scheduleCheck() {
    if (on())
        idle_.start();
}

SpellChecking::Reading SpellChecking::reading() const {
    // .txt is read plain; css, js, xml, json and mjs are not checked; any other suffix, including
    // none, is read as markup.
    const QString suffix = QFileInfo(c_.global.Dateipfad).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return Reading::Plain;
    for (const char* code : {"css", "js", "xml", "json", "mjs"}) {
        if (suffix == QLatin1String(code))
            return Reading::None;
    }
    return Reading::Markup;
}

QStringList SpellChecking::dictionaryFolders() const {
    // The program's own folder comes first, then the system Hunspell and MySpell folders.
    return {c_.global.Programmpfad + QStringLiteral("hunspell/"),
            QStringLiteral("/usr/share/hunspell/"), QStringLiteral("/usr/share/myspell/")};
}

QString SpellChecking::userWordsPath() const {
    return c_.global.Programmpfad + QString::fromLatin1(UserWords);
}

bool SpellChecking::useDictionaryFor(const QString& name) {
    // A name already asked for returns the earlier outcome without opening again, including a
    // failed open.
    if (name == dictionaryName_)
        return dictionary_ != nullptr;
    dictionaryName_ = name;
    dictionary_ = Dictionary::open(dictionaryFolders(), name);
    if (!dictionary_) {
        // The note about a missing dictionary appears once per name for the object's life.
        if (!missing_.contains(name)) {
            missing_ << name;
            c_.frame.showNote(
                QStringLiteral("Rechtschreibprüfung: kein Wörterbuch „%1“ gefunden.").arg(name));
        }
        return false;
    }
    QByteArray list;
    // One word per line, each trimmed, so \r\n endings work; blank lines are skipped and the read
    // result is not checked here.
    readFileWhole(userWordsPath(), list);
    const QStringList own = QString::fromUtf8(list).split(u'\n');
    for (const QString& line : own) {
        if (const QString word = line.trimmed(); !word.isEmpty())
            dictionary_->add(word);
    }
    return true;
}

void SpellChecking::clearAll() {
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    // Clears the indicator over the whole document, from byte 0 to its length.
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
}

long SpellChecking::characterStart(long position) const {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to a character's first byte, so no range
    // starts inside a character.
    while (position > 0 && (send(QsciScintillaBase::SCI_GETCHARAT, position) & 0xC0) == 0x80)
        --position;
    return position;
}

// The parts of the text in view: whole lines, and of a long line the part in view.
std::vector<std::pair<long, long>> SpellChecking::visibleRanges() const {
    const long firstShown = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    // One line more than fully fits, to cover a partly shown last line.
    const long shown = send(QsciScintillaBase::SCI_LINESONSCREEN) + 1;
    // Display lines are mapped to document lines, so folded and wrapped lines are taken into
    // account.
    const long first = send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstShown);
    const long last = send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstShown + shown);
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    const QRect view = c_.editor.viewport()->rect();
    std::vector<std::pair<long, long>> ranges;
    if (view.isEmpty())
        return ranges;
    for (long line = first; line <= last; ++line) {
        const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        if (end - start <= longLine) {
            // Short lines that follow each other merge into one range; the +2 bridges a line end
            // of up to two bytes.
            if (!ranges.empty() && ranges.back().second + 2 >= start)
                ranges.back().second = end;
            else
                ranges.emplace_back(start, end);
            continue;
        }
        // For a long line, its top and bottom on screen are clamped into the viewport, and the
        // positions at the view's left and right edges there bound the part that is read.
        const long top = std::clamp<long>(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start),
                                          0, view.height() - 1);
        const long bottom = std::clamp<long>(
            send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, end), 0, view.height() - 1);
        const long left = send(QsciScintillaBase::SCI_POSITIONFROMPOINT, 0, top);
        const long right = send(QsciScintillaBase::SCI_POSITIONFROMPOINT, view.width(), bottom);
        // The part is widened by edgeBytes on each side so that words cut by the view edge are
        // read whole, then kept inside the line and moved back to character starts.
        const long from = characterStart(std::clamp(left - edgeBytes, start, end));
        const long to = characterStart(std::clamp(right + edgeBytes, start, end));
        // The end never passes the document length.
        ranges.emplace_back(from, std::min(to == end ? end : to, length));
    }
    return ranges;
}

void SpellChecking::checkVisible() {
    // An empty text needs no dictionary yet.
    if (!on() || send(QsciScintillaBase::SCI_GETLENGTH) == 0)
        return;
    const Reading how = reading();
    if (how == Reading::None) {
        clearAll();
        return;
    }
    // Read by bytes: an offset near the end of a large text would cost a walk over its
    // lines after every change.
    const QString start = textOfBytes(
        0, characterStart(std::min(languageBytes, send(QsciScintillaBase::SCI_GETLENGTH))));
    // Without a dictionary for the language, all marks are removed.
    if (!useDictionaryFor(spelling::dictionaryName(spelling::documentLanguage(start)))) {
        clearAll();
        return;
    }
    for (const auto& [from, to] : visibleRanges())
        checkRange(from, to);
}

void SpellChecking::checkRange(long start, long end) {
    const bool markup = reading() == Reading::Markup;
    // Markup is read from up to 64 KiB before the range, so that words are judged in the context
    // they start in; plain text needs no look-back.
    const long readFrom = markup ? characterStart(std::max(0L, start - lookBackBytes)) : start;
    const QString text = textOfBytes(readFrom, end);
    const std::vector<long> offsets = byteOffsets(text);
    // The offset of the first character of the range within the text read.
    const auto first = std::lower_bound(offsets.begin(), offsets.end(), start - readFrom);
    // Reading from byte 100 with the range at byte 110, from is the UTF-16 index whose byte offset
    // is 10; words before it serve only as context.
    const qsizetype from = qsizetype(first - offsets.begin());
    const QList<spelling::Word> words =
        markup ? spelling::readableWords(text, from) : spelling::plainWords(text, from);
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, Indicator);
    // Old marks in the range are cleared first, so corrected words lose their squiggle.
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, end - start);
    for (const spelling::Word& word : words) {
        if (dictionary_->knows(word.text))
            continue;
        // Word offsets are UTF-16 indices into the text read; offsets plus readFrom turn them back
        // into document bytes.
        const long wordStart = readFrom + offsets[std::size_t(word.start)];
        const long wordEnd = readFrom + offsets[std::size_t(word.start + word.length)];
        send(QsciScintillaBase::SCI_INDICATORFILLRANGE, wordStart, wordEnd - wordStart);
    }
}

QString SpellChecking::textOfBytes(long start, long end) const {
    // One byte more for the terminating zero that SCI_GETTEXTRANGE writes, chopped off afterwards.
    QByteArray bytes(end - start + 1, Qt::Uninitialized);
    c_.editor.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, int(start), int(end),
                            bytes.data());
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

QString SpellChecking::wordAt(long start, long end) const {
    const QString source = textOfBytes(start, end);
    // The marked range is read with the same reading as the check, and its first word is taken.
    const QList<spelling::Word> words = reading() == Reading::Markup
                                            ? spelling::readableWords(source)
                                            : spelling::plainWords(source);
    return words.isEmpty() ? QString() : words.front().text;
}

void SpellChecking::addContextEntries(QMenu& menu, const QPoint& at) {
    if (!on() || !dictionary_)
        return;
    const long position = send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
    // Only a point on a marked word adds entries; a point off the text gives a negative position.
    if (position < 0 || !send(QsciScintillaBase::SCI_INDICATORVALUEAT, Indicator, position))
        return;
    // The indicator run around the position gives the byte range of the marked word.
    const long start = send(QsciScintillaBase::SCI_INDICATORSTART, Indicator, position);
    const long end = send(QsciScintillaBase::SCI_INDICATOREND, Indicator, position);
    const QString word = wordAt(start, end);
    if (word.isEmpty())
        return;
    // When the marked source contains an ampersand, the chosen suggestion is put in through
    // withReferences, while the menu shows it plain.
    const bool references = textOfBytes(start, end).contains(u'&');
    for (const QString& suggestion : dictionary_->suggestions(word, mostSuggestions)) {
        QAction* entry = menu.addAction(menuCaption(suggestion));
        const QString replacement = references ? spelling::withReferences(suggestion) : suggestion;
        connect(entry, &QAction::triggered, this,
                [this, start, end, replacement] { replaceWord(start, end, replacement); });
    }
    QAction* add = menu.addAction(QStringLiteral("Zum Wörterbuch hinzufügen"));
    add->setObjectName(QStringLiteral("Men_Wort_hinzufuegen"));
    connect(add, &QAction::triggered, this, [this, word] { addToUserWords(word); });
    menu.addSeparator();
}

void SpellChecking::replaceWord(long start, long end, const QString& replacement) {
    // The byte range is selected and replaced, and the text is rechecked at once rather than after
    // the timer.
    send(QsciScintillaBase::SCI_SETSEL, start, end);
    c_.editor.replaceSelection(replacement);
    checkVisible();
    c_.editor.setFocus();
}

void SpellChecking::addToUserWords(const QString& word) {
    if (!dictionary_)
        return;
    // The word counts as known in this session even when saving it fails.
    dictionary_->add(word);
    QByteArray list;
    // A list that cannot be read is never written over.
    const auto unread = readFileWhole(userWordsPath(), list);
    // A missing file is not an error; it starts a new list.
    if (unread && unread->code != FailureCode::FileNotFound) {
        showStandardError(c_.host, *unread);
        checkVisible();
        return;
    }
    // A last line without an end gets one before the new word, and every word ends in \r\n;
    // reading splits at \n and trims the \r.
    if (!list.isEmpty() && !list.endsWith('\n'))
        list += "\r\n";
    list += word.toUtf8() + "\r\n";
    if (const auto failure = writeFileWhole(userWordsPath(), list))
        showStandardError(c_.host, *failure);
    // Recheck so that the added word loses its mark at once.
    checkVisible();
    c_.editor.setFocus();
}
