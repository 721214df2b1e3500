/*
 * Gives tests a private print scheduler and reads back what it printed. prepare starts a script,
 * reads its key=value lines until "ready", then points this process's print environment at the
 * scheduler. The Scheduler owned by the PrintQueue restores that environment and stops the script
 * when it is destroyed. The environment is shared by the whole process, so prepare must come
 * before any printing. waitForJob polls lpstat until a job completes and then finds the PDF the
 * printer wrote. The helpers at the end read such PDFs with pdftotext and pdfinfo.
 */
#include "testing/PrintQueue.h"

#include "testing/Unavailable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vantora::testing {

namespace {

// exitCode stays -1 when the program did not start, timed out or crashed.
struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    // Merged channels put error messages into output, where callers report them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The output is read: in the words of the C locale, whatever the machine's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // On a timeout the process is killed and waited for, so no child outlives the call.
    if (!process.waitForStarted(timeoutMs)) {
        result.output = program + QStringLiteral(" did not start");
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = program + QStringLiteral(" did not finish");
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QString findJobFile(const QString& folder, int jobId)
{
    // The dash ends the number, so job 1 matches job_1-x.pdf but not job_12-x.pdf.
    const QString prefix = QStringLiteral("job_%1-").arg(jobId);
    QDirIterator files(folder, {prefix + QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    // Subfolders are searched too; only the first match is returned.
    return files.hasNext() ? files.next() : QString();
}

} // namespace

// The private scheduler of one PrintQueue: the script that runs it, and the
// environment of this process as it was before it pointed at the scheduler.
struct PrintQueue::Scheduler
{
    QProcess keeper;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> savedEnvironment;

    // Saves the earlier value, or its absence, before setting the new one.
    void point(const char* name, const std::optional<QByteArray>& value)
    {
        savedEnvironment.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                            : std::nullopt);
        setVariable(name, value);
    }

    ~Scheduler()
    {
        // The script stops the scheduler and removes its folder once its input ends.
        if (keeper.state() != QProcess::NotRunning) {
            // Closing the script's input is its signal to stop; it gets 60 seconds before it is
            // killed.
            keeper.closeWriteChannel();
            if (!keeper.waitForFinished(60000)) {
                keeper.kill();
                keeper.waitForFinished();
            }
        }
        // Restores in reverse order, so a name pointed twice ends with the value it had before the
        // first change.
        for (auto it = savedEnvironment.rbegin(); it != savedEnvironment.rend(); ++it)
            setVariable(it->first, it->second);
        // cupsSetServer(nullptr) drops the server CUPS has already chosen, so the restored
        // variables take effect.
        cupsSetServer(nullptr); // the print system reads the environment again
    }

    static void setVariable(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
};

// Defined here, where Scheduler is a complete type, so the owning pointer can delete it.
PrintQueue::PrintQueue() = default;
PrintQueue::PrintQueue(PrintQueue&&) noexcept = default;
PrintQueue& PrintQueue::operator=(PrintQueue&&) noexcept = default;
PrintQueue::~PrintQueue() = default;

PrintQueue PrintQueue::prepare()
{
    PrintQueue result;
    auto scheduler = std::make_unique<Scheduler>();
    QProcess& keeper = scheduler->keeper;
    // Only the script's error output is forwarded; its standard output is read below.
    keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The tests of this support may name a script of their own.
    keeper.start(
        qEnvironmentVariable("VANTORA_TEST_PRINTER_SCRIPT", QStringLiteral(VANTORA_TEST_PRINTER_SCRIPT)), {});

    // The script says what it made, one key=value a line, and "ready" last.
    QMap<QString, QString> values;
    QString output;
    bool ready = false;
    const QDeadlineTimer deadline(60000);
    // The loop reads every complete line before it waits again, and all waits share one 60-second
    // deadline.
    if (keeper.waitForStarted(30000)) {
        while (!ready) {
            if (keeper.canReadLine()) {
                const QString line = QString::fromLocal8Bit(keeper.readLine()).trimmed();
                output += line + QLatin1Char('\n');
                // equals > 0 skips lines with no key, such as "=x".
                const qsizetype equals = line.indexOf(QLatin1Char('='));
                if (line == QLatin1String("ready"))
                    ready = true;
                else if (equals > 0)
                    values.insert(line.left(equals), line.mid(equals + 1));
                continue;
            }
            if (keeper.state() == QProcess::NotRunning || deadline.hasExpired())
                break;
            // Waits at least 1 ms, since a remaining time of 0 would not block.
            keeper.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        }
    }

    const QString script = QStringLiteral("scripts/test-printer.sh");
    if (!ready) {
        // In each failure case, returning drops the scheduler, whose destructor stops a script
        // that is still running; the environment has not been changed yet.
        if (keeper.state() == QProcess::NotRunning && keeper.error() == QProcess::FailedToStart) {
            result.error = script + QStringLiteral(" did not start: ") + keeper.errorString();
        } else if (keeper.state() != QProcess::NotRunning) {
            keeper.kill();
            keeper.waitForFinished();
            result.error = script +
                           QStringLiteral(" did not get the print queue ready within 60 seconds:\n") +
                           output + QString::fromLocal8Bit(keeper.readAll());
        } else {
            output += QString::fromLocal8Bit(keeper.readAll());
            // Exit code 77 marks the queue as unavailable rather than failed, with the script's
            // output as the reason.
            if (keeper.exitStatus() == QProcess::NormalExit && keeper.exitCode() == 77)
                result.unavailable = output.trimmed();
            else
                result.error = QStringLiteral("%1 failed (exit code %2):\n%3")
                                   .arg(script)
                                   .arg(keeper.exitStatus() == QProcess::NormalExit ? keeper.exitCode() : -1)
                                   .arg(output);
        }
        // When runningInCi reports a CI run, an unavailable queue counts as an error.
        if (!result.unavailable.isEmpty() && runningInCi()) {
            result.error =
                QStringLiteral("CI=true, so the print queue must be had here: ") + result.unavailable;
            result.unavailable.clear();
        }
        return result;
    }

    result.queue = values.value(QStringLiteral("queue"));
    result.outputFolder = values.value(QStringLiteral("outdir"));
    result.refusing = values.value(QStringLiteral("refusing"));
    const QString server = values.value(QStringLiteral("server"));
    // clientroot and home are not checked here; an absent key gives an empty value to the
    // variable.
    if (result.queue.isEmpty() || result.outputFolder.isEmpty() || result.refusing.isEmpty() ||
        server.isEmpty()) {
        result.error = script + QStringLiteral(" named no queue: ") + output;
        return result;
    }
    // From here on this process prints to the private scheduler only, with no
    // default printer of the machine's or the user's client configuration.
    scheduler->point("CUPS_SERVER", QFile::encodeName(server));
    scheduler->point("CUPS_SERVERROOT", QFile::encodeName(values.value(QStringLiteral("clientroot"))));
    scheduler->point("HOME", QFile::encodeName(values.value(QStringLiteral("home"))));
    // PRINTER and LPDEST are removed, so no printer is chosen from them.
    scheduler->point("PRINTER", std::nullopt);
    scheduler->point("LPDEST", std::nullopt);
    cupsSetServer(nullptr);
    result.m_scheduler = std::move(scheduler);
    return result;
}

QString PrintQueue::waitForJob(int jobId, QString* why) const
{
    // For queue "pdf" and job 7 the name is "pdf-7"; the \s after it keeps "pdf-70" from matching.
    const QString jobName = QStringLiteral("%1-%2").arg(queue).arg(jobId);
    const QRegularExpression finished(QStringLiteral("^%1\\s").arg(QRegularExpression::escape(jobName)),
                                      QRegularExpression::MultilineOption);
    QDeadlineTimer deadline(90000);
    bool done = false;
    QString file;
    while (!deadline.hasExpired()) {
        // Once the job has completed, lpstat is not asked again; only the file is polled, every
        // 100 ms, within one 90-second limit.
        if (!done)
            done =
                finished
                    .match(run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                                          QStringLiteral("-o"), queue})
                               .output)
                    .hasMatch();
        // The PDF printer writes the file before the job counts as completed.
        if (done) {
            file = findJobFile(outputFolder, jobId);
            if (!file.isEmpty())
                return file;
        }
        QThread::msleep(100);
    }
    // The message says whether the job never completed, with lpstat -t's full status, or completed
    // without leaving a file.
    if (why) {
        *why = done ? QStringLiteral("job %1 completed but left no PDF file in %2").arg(jobName, outputFolder)
                    : QStringLiteral("job %1 did not complete within 90 seconds; lpstat says:\n%2")
                          .arg(jobName, run(QStringLiteral("lpstat"), {QStringLiteral("-t")}).output);
    }
    return QString();
}

QString uniqueJobTitle(const QString& stem)
{
    // The process ID and a random 64-bit number in base 36 make the title differ between processes
    // and between calls.
    return stem + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('x') +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

QStringList pdfTextLines(const QString& pdfPath, double columnWidth)
{
    // -fixed keeps the page layout, with columnWidth as the character pitch, so columns in the
    // text reflect positions on the page.
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-fixed"), QString::number(columnWidth),
                                                       pdfPath, QStringLiteral("-")});
    // A failure gives a one-line list that starts with "pdftotext failed", so a test comparing
    // lines shows the cause.
    if (text.exitCode != 0)
        return {QStringLiteral("pdftotext failed: ") + text.output};
    QStringList lines = text.output.split(QLatin1Char('\n'));
    // Trailing blank lines are dropped, including the form feed that ends the last page.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

int leftMarginColumns(const QStringList& lines)
{
    static const QRegularExpression text(QStringLiteral("[^ ]"));
    int margin = -1;
    for (QString line : lines) {
        // Form feeds that separate pages are removed first, so a line that starts a page is
        // measured by its text.
        line.remove(QLatin1Char('\f'));
        const int column = int(line.indexOf(text));
        if (column >= 0)
            margin = margin < 0 ? column : std::min(margin, column);
    }
    // 0 when no line has any text.
    return std::max(margin, 0);
}

int pdfPageCount(const QString& pdfPath)
{
    const Run info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info.output);
    // -1 when pdfinfo fails or prints no Pages line; LC_ALL=C in run keeps the label in English.
    return info.exitCode == 0 && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace vantora::testing
