/*
 * Takes the example markup out of the shipped reference pages, wraps each example in the smallest
 * document that fits its first tag, and checks all of them with vnu.jar in a single Java process.
 * examplesOf splits a page's attribute text into example groups, dropping obsolete entries and
 * stripping labels. asDocument adds the doctype, html, head and body parts the example lacks.
 * allExamples gathers the examples once per page title, and the checker's JSON report is mapped
 * back to each example by its file name.
 */
#include "reference/reference_pages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every example of every page passes the Nu Html Checker, run once over all of them.

namespace {

// Page texts use a carriage return as their line separator.
const QString cr(u'\r');

// An example's text as it would stand in a document.
struct Example {
    // The topic through which the page was first reached, printed with each failure.
    QString topic;
    // The example's lines joined with '\n', with the label removed and the indentation kept.
    QString text;
};

// Labels in front of an example line that are no markup; examples labelled
// "Veraltet:" show obsolete markup and are not checked.
const QRegularExpression label(QStringLiteral(R"(^(Veraltet|Heute|Mit CSS|Mit &nbsp;):\s*)"));

// The examples of a page: the lines after "Beispiel:" or "Beispiele:", in groups
// separated by empty lines. An entry starts at the left margin and takes the indented
// lines after it.
QStringList examplesOf(const QString& attributes) {
    // The regex lookup takes the first line that is exactly "Beispiel:" or "Beispiele:"; a page
    // without such a line yields no examples.
    QStringList lines = attributes.split(cr);
    const qsizetype start = lines.indexOf(QRegularExpression(QStringLiteral("^Beispiele?:$")));
    if (start < 0)
        return {};
    lines = lines.mid(start + 1);
    QStringList groups;
    QStringList group;
    // Set by a "Veraltet:" entry and kept for its indented continuation lines; only the next
    // unindented line resets it, so "weiter</CENTER>" in the test is dropped as well.
    bool obsolete = false;
    // Several empty lines in a row produce no empty groups, because an empty group is never added.
    const auto finish = [&] {
        if (!group.isEmpty())
            groups << group.join(u'\n');
        group.clear();
    };
    // The line is taken by value so the label can be removed from the copy.
    for (QString line : lines) {
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        // Only unindented lines can carry a label; indented lines keep their leading spaces, as "
        // <P>zwei</P>" in the test shows.
        if (!line.startsWith(u' ')) {
            const auto match = label.match(line);
            obsolete = match.hasMatch() && match.captured(1) == QLatin1String("Veraltet");
            if (match.hasMatch())
                line.remove(0, match.capturedLength());
        }
        if (!obsolete)
            group << line;
    }
    // The last group has no empty line after it and is added here.
    finish();
    return groups;
}

// A closing tag is never matched because '/' is not in the first class, and "<!DOCTYPE" gives
// "!doctype"; without any tag the result is empty and the example goes into the body.
QString firstTag(const QString& example) {
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z!][A-Za-z0-9]*)"));
    return tag.match(example).captured(1).toLower();
}

// The example in a minimal valid document, placed where its first element belongs.
QString asDocument(const QString& example) {
    static const QStringList headElements = {"meta", "link", "style", "base", "title"};
    const QString doctype = QStringLiteral("<!DOCTYPE html>\n");
    const QString html = QStringLiteral("<html lang=\"de\">\n");
    const QString head = QStringLiteral("<head>\n<meta charset=\"utf-8\">\n"
                                        "<title>Beispiel</title>\n</head>\n");
    const QString tag = firstTag(example);
    // A complete document is left as it is, and one starting with <html> gets only the doctype.
    if (tag == QLatin1String("!doctype"))
        return example;
    if (tag == QLatin1String("html"))
        return doctype + example;
    // A head gets an empty body after it; a body gets the standard head before it.
    if (tag == QLatin1String("head"))
        return doctype + html + example + QStringLiteral("\n<body></body>\n</html>\n");
    if (tag == QLatin1String("body"))
        return doctype + html + head + example + QStringLiteral("\n</html>\n");
    if (headElements.contains(tag)) {
        // Both searches ignore case, so an example that already has a charset or a title does not
        // get a second one, which would make the document invalid.
        const bool hasCharset = example.contains(QLatin1String("CHARSET"), Qt::CaseInsensitive);
        const bool hasTitle = example.contains(QLatin1String("<TITLE"), Qt::CaseInsensitive);
        return doctype + html + QStringLiteral("<head>\n") +
               (hasCharset ? QString() : QStringLiteral("<meta charset=\"utf-8\">\n")) +
               (hasTitle ? QString() : QStringLiteral("<title>Beispiel</title>\n")) + example +
               QStringLiteral("\n</head>\n<body></body>\n</html>\n");
    }
    // Every other first tag, or none, places the example inside the body.
    return doctype + html + head + QStringLiteral("<body>\n") + example +
           QStringLiteral("\n</body>\n</html>\n");
}

QList<Example> allExamples() {
    const ReferenceBook book = ReferenceBook::shipped();
    QList<Example> examples;
    // Several topics can lead to the same page; keying on the title checks each page's examples
    // only once, under the first topic seen.
    QSet<QString> pagesSeen;
    for (const QString& topic : book.topics()) {
        // The model pages stay as given.
        if (topic == QLatin1String("UL") || topic == QLatin1String("SUB"))
            continue;
        const ReferencePage page = *book.page(topic);
        if (pagesSeen.contains(page.title))
            continue;
        pagesSeen << page.title;
        for (const QString& example : examplesOf(page.attributes))
            examples.append({topic, example});
    }
    return examples;
}

// The path is fixed at build time from TESSILOR_SOURCE_DIR.
QString vnuJar() {
    return QStringLiteral(TESSILOR_SOURCE_DIR
                          "/.cache/vnu/node_modules/vnu-jar/build/dist/vnu.jar");
}

} // namespace

TEST(ReferenceExamples, AreFoundAndPlacedInDocuments) {
    // Traced: the labelled "Mit CSS:" entry directly follows the obsolete one in the same group;
    // the obsolete lines are dropped, the label is removed and its indented line is kept, which
    // gives the second expected group.
    const QString attributes =
        QStringLiteral("\rA=1  eins\r\rBeispiele:\r\r<P>eins</P>\r<UL>\r  <LI>x</LI>\r</UL>\r\r"
                       "Veraltet:  <CENTER>alt\r           weiter</CENTER>\rMit CSS:   <P>neu</P>\r"
                       "           <P>zwei</P>");
    EXPECT_EQ(examplesOf(attributes), (QStringList{"<P>eins</P>\n<UL>\n  <LI>x</LI>\n</UL>",
                                                   "<P>neu</P>\n           <P>zwei</P>"}));
    EXPECT_TRUE(examplesOf(QStringLiteral("A=1  eins")).isEmpty());
    EXPECT_TRUE(asDocument(QStringLiteral("<META NAME=\"a\" CONTENT=\"b\">"))
                    .contains(QLatin1String("<head>\n<meta charset=\"utf-8\">\n<title>")));
    EXPECT_FALSE(asDocument(QStringLiteral("<META CHARSET=\"utf-8\">"))
                     .contains(QLatin1String("<meta charset")));
    EXPECT_TRUE(asDocument(QStringLiteral("<B>x</B>")).contains(QLatin1String("<body>\n<B>x</B>")));
    EXPECT_TRUE(
        asDocument(QStringLiteral("<HTML>x</HTML>")).startsWith(QLatin1String("<!DOCTYPE")));
    // A floor of 120 examples catches extraction that quietly finds nothing.
    EXPECT_GE(allExamples().size(), 120);
}

// Each example in a document of its own, all checked by one run of the checker; the
// errors are reported with the example's topic and text.
TEST(ReferenceExamples, AreValidForTheNuHtmlChecker) {
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    ASSERT_FALSE(java.isEmpty()) << "java fehlt: scripts/install_vnu.sh ausführen";
    ASSERT_TRUE(QFile::exists(vnuJar())) << "vnu.jar fehlt: scripts/install_vnu.sh ausführen";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QList<Example> examples = allExamples();
    QStringList files;
    for (qsizetype i = 0; i < examples.size(); ++i) {
        // The index in the file name is how a report entry's url leads back to examples[i].
        const QString path = folder.filePath(QStringLiteral("beispiel-%1.html").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // UTF-8 matches the charset that asDocument declares.
        file.write(asDocument(examples[i].text).toUtf8());
        files << path;
    }
    QProcess checker;
    // --exit-zero-always makes the exit code say nothing, so the results come only from the
    // report; --errors-only leaves warnings out, and -Xss1024k gives the checker a larger thread
    // stack.
    checker.start(java, QStringList{"-Xss1024k", "-jar", vnuJar(), "--errors-only", "--format",
                                    "json", "--exit-zero-always"} +
                            files);
    // The wait is limited to 240000 ms, four minutes, for all files together.
    ASSERT_TRUE(checker.waitForFinished(240000));
    // The checker's JSON report is read from standard error; if it cannot be parsed, standard
    // output is printed to show why.
    const QJsonDocument report = QJsonDocument::fromJson(checker.readAllStandardError());
    ASSERT_TRUE(report.isObject()) << checker.readAllStandardOutput().toStdString();
    const QJsonArray messages = report.object().value(QStringLiteral("messages")).toArray();
    for (const QJsonValue& message : messages) {
        const QJsonObject fields = message.toObject();
        const QString url = fields.value(QStringLiteral("url")).toString();
        static const QRegularExpression number(QStringLiteral(R"(beispiel-(\d+)\.html$)"));
        const auto found = number.match(url);
        // A url without a matching file name is reported as it is, without an example text.
        const Example* example = found.hasMatch() ? &examples[found.captured(1).toInt()] : nullptr;
        ADD_FAILURE() << (example ? example->topic.toStdString() : url.toStdString()) << ": "
                      << fields.value(QStringLiteral("message")).toString().toStdString() << "\n"
                      << (example ? example->text.toStdString() : std::string());
    }
}
