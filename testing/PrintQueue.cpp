#include "testing/PrintQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace vantora::testing {

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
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
    const QString prefix = QStringLiteral("job_%1-").arg(jobId);
    QDirIterator files(folder, {prefix + QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

} // namespace

PrintQueue PrintQueue::prepare()
{
    PrintQueue result;
    const Run script = run(QStringLiteral(VANTORA_TEST_PRINTER_SCRIPT), {});
    if (script.exitCode == 77) {
        result.unavailable = script.output.trimmed();
        return result;
    }
    if (script.exitCode != 0) {
        result.error = QStringLiteral("scripts/test-printer.sh failed (exit code %1):\n%2")
                           .arg(script.exitCode)
                           .arg(script.output);
        return result;
    }
    for (const QString& line : script.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("queue=")))
            result.queue = line.mid(6).trimmed();
        else if (line.startsWith(QLatin1String("outdir=")))
            result.outputFolder = line.mid(7).trimmed();
        else if (line.startsWith(QLatin1String("refusing=")))
            result.refusing = line.mid(9).trimmed();
    }
    if (result.queue.isEmpty() || result.outputFolder.isEmpty())
        result.error = QStringLiteral("scripts/test-printer.sh named no queue: ") + script.output;
    return result;
}

QString PrintQueue::waitForJob(int jobId, QString* why) const
{
    const QString jobName = QStringLiteral("%1-%2").arg(queue).arg(jobId);
    const QRegularExpression finished(QStringLiteral("^%1\\s").arg(QRegularExpression::escape(jobName)),
                                      QRegularExpression::MultilineOption);
    QDeadlineTimer deadline(90000);
    bool done = false;
    QString file;
    while (!deadline.hasExpired()) {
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
    if (why) {
        *why = done ? QStringLiteral("job %1 completed but left no PDF file in %2").arg(jobName, outputFolder)
                    : QStringLiteral("job %1 did not complete within 90 seconds; lpstat says:\n%2")
                          .arg(jobName, run(QStringLiteral("lpstat"), {QStringLiteral("-t")}).output);
    }
    return QString();
}

QString uniqueJobTitle(const QString& stem)
{
    return stem + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('x') +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

QStringList pdfTextLines(const QString& pdfPath, double columnWidth)
{
    const Run text = run(QStringLiteral("pdftotext"), {QStringLiteral("-fixed"), QString::number(columnWidth),
                                                       pdfPath, QStringLiteral("-")});
    if (text.exitCode != 0)
        return {QStringLiteral("pdftotext failed: ") + text.output};
    QStringList lines = text.output.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

int leftMarginColumns(const QStringList& lines)
{
    static const QRegularExpression text(QStringLiteral("[^ ]"));
    int margin = -1;
    for (QString line : lines) {
        line.remove(QLatin1Char('\f'));
        const int column = int(line.indexOf(text));
        if (column >= 0)
            margin = margin < 0 ? column : std::min(margin, column);
    }
    return std::max(margin, 0);
}

int pdfPageCount(const QString& pdfPath)
{
    const Run info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info.output);
    return info.exitCode == 0 && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace vantora::testing
