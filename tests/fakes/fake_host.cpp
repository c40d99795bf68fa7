/*
 * Implements the scripted test doubles. Each call is first recorded in a public vector or log,
 * then answered from the front of a queue the test filled beforehand. An empty queue gives the
 * neutral answer (nullopt, false or the message default), so a test queues only the answers it
 * cares about. The printer fake writes one log string per call, so a whole print run can be
 * compared as a list.
 */
#include "fakes/fake_host.h"

MessageAnswer FakeHost::message(MessageIcon icon, MessageButtons buttons, const QString& title,
                                const QString& text) {
    // The current busy depth is stored with the message, so a test can tell whether the busy
    // pointer was up while it showed.
    messages.push_back({icon, buttons, title, text, busyDepth});
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no queued answer, a box that offers only OK answers Ok; any other button set answers
    // Cancel.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

// Shared by the open and save dialogs, so both draw from one fileAnswers queue in call order; a
// queued nullopt acts like a cancelled dialog, just as an empty queue does.
std::optional<FileDialogResult> FakeHost::nextFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty())
        return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<FileDialogResult> FakeHost::runOpenFile(const FileDialogRequest& request) {
    return nextFile(request);
}

std::optional<FileDialogResult> FakeHost::runSaveFile(const FileDialogRequest& request) {
    return nextFile(request);
}

std::optional<quint32> FakeHost::chooseColour(quint32 preset) {
    colourPresets.push_back(preset);
    if (colourAnswers.empty())
        return std::nullopt;
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

std::optional<FontChoice> FakeHost::chooseFont(const FontChoice& preset) {
    fontPresets.push_back(preset);
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

// Unlike the colour and font fakes, the preset is not recorded.
std::optional<PrinterSetup> FakeHost::printSetup(const PrinterSetup&) {
    if (printSetupAnswers.empty())
        return std::nullopt;
    auto answer = printSetupAnswers.front();
    printSetupAnswers.pop_front();
    return answer;
}

// The dialog's objectName is recorded even when no script is queued, and then the dialog counts as
// rejected.
bool FakeHost::showModal(QDialog& dialog) {
    shownDialogs.push_back(dialog.objectName());
    if (dialogScripts.empty())
        return false;
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    // The script may fill the dialog's widgets before its return value becomes the dialog's
    // answer.
    return script(dialog);
}

void FakeHost::setBusy(bool busy) {
    // Busy calls nest: two true calls and one false leave busyDepth at 1, while busyCalls counts
    // all three.
    busyDepth += busy ? 1 : -1;
    ++busyCalls;
}

std::optional<Failure> FakeLauncher::start(const QString& program, const QStringList& arguments) {
    calls.push_back({program, arguments});
    // An empty queue means the launch succeeded, since no Failure is returned.
    if (results.empty())
        return std::nullopt;
    auto result = results.front();
    results.pop_front();
    return result;
}

std::optional<Failure> FakePrinterDevice::begin(const PrinterSetup& setup) {
    log << QStringLiteral("begin:%1:%2").arg(setup.printerName).arg(setup.landscape);
    return beginFailure;
}

void FakePrinterDevice::setFont(const QString& name, double pointSize, FontStyle style) {
    QString entry = QStringLiteral("font:%1:%2").arg(name).arg(pointSize);
    if (style.bold)
        entry += QStringLiteral(":bold");
    if (style.italic)
        entry += QStringLiteral(":italic");
    if (style.underline)
        entry += QStringLiteral(":underline");
    log << entry;
}

void FakePrinterDevice::setLeftOffsetMm(double millimetres) {
    log << QStringLiteral("left:%1").arg(millimetres);
}

void FakePrinterDevice::printLine(const QString& line) {
    log << QStringLiteral("line:") + line;
}

void FakePrinterDevice::printNumberedLine(const QString& number, const QString& line,
                                          const std::vector<ColourRun>& runs) {
    log << QStringLiteral("numbered:%1:%2").arg(number, line);
    QStringList colours;
    for (const ColourRun& run : runs)
        colours << QStringLiteral("%1#%2").arg(run.length).arg(run.colour, 6, 16, QLatin1Char('0'));
    log << QStringLiteral("colours:") + colours.join(u' ');
}

void FakePrinterDevice::newPage() {
    log << QStringLiteral("newPage");
}

std::optional<Failure> FakePrinterDevice::end() {
    // End never fails in this fake; only begin can be made to fail, through beginFailure.
    log << QStringLiteral("end");
    return std::nullopt;
}
