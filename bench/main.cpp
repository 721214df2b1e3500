// The benchmark of VANTORA on a maximal catalogue. It writes the catalogue
// (every file at 32767 records, 25 translations each a few hundred records
// short, one question with 2501 choices, 2501 distinct prices, a path to a
// page with the second purchase option) and a drive C: of 100,000 entries into
// a temporary folder, then times each operation beside a reference measured
// in the same run, and prints the table as Markdown.
//
// Usage: vantora_benchmark [rounds] [part...]
//   rounds  default 5; each figure is a median
//   part    startup, process, guide, summary, prices, reader; all parts when
//           none is named
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "bench/MaximalCatalogue.h"
#include "guide/ui/MainWindow.h"
#include "help/ProductDocuments.h"
#include "maintenance/Maintenance.h"
#include "platform/DriveC.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "testing/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <QProcessEnvironment>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace vantora;
namespace maximal = vantora::bench::maximal;

namespace {

// The drive C: tree for the reader search holds this many entries; it is written only when the
// reader part runs.
constexpr int DriveEntries = 100000;
// The prices of the maker's list the import reads.
constexpr int ListPrices = 32767;

// std::exit ends the process with status 1 without unwinding the stack, so destructors of locals
// in main do not run.
[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(what));
    std::exit(1);
}

// Every result check in the benchmark goes through here, so a wrong result stops the run instead
// of printing a figure for work that went wrong.
void check(bool ok, const QString& what)
{
    if (!ok)
        fail(what);
}

// Progress goes to stderr so that stdout carries only the Markdown table.
void progress(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Wall time of one call in milliseconds from the timer's nanoseconds, e.g. 2,500,000 ns gives 2.5.
double elapsed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes the samples by value so sorting leaves the caller's vector alone. Odd count: the middle
// value, e.g. {3, 1, 2} gives 2; even count: the mean of the two middle ones, e.g. {4, 1, 3, 2}
// gives 2.5. Each caller passes at least one sample, since rounds is at least 1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Byte ranges of files, each read with one read; the files are opened before
// the clock starts, as the program holds its catalogue files open.
class OneReads
{
public:
    // Opened unbuffered so each read goes to the system rather than through QFile's buffer; a
    // failed open ends the benchmark. A negative length means up to the end of the file, e.g. a
    // 1000-byte file from offset 200 gives 800 bytes.
    void add(const QString& path, qint64 offset = 0, qint64 length = -1)
    {
        auto file = std::make_unique<QFile>(path);
        check(file->open(QIODevice::ReadOnly | QIODevice::Unbuffered), QStringLiteral("cannot open ") + path);
        m_ranges.push_back({std::move(file), offset, length < 0 ? QFile(path).size() - offset : length});
    }
    // Records are numbered from 1, so record first starts at (first − 1) × length; e.g. length 50,
    // first 3, count 4 gives offset 100 and 200 bytes.
    void addRecords(const QString& path, int length, int first, int count)
    {
        add(path, qint64(first - 1) * length, qint64(count) * length);
    }
    // Reads every range once, in the order added, and times them as one span that includes
    // allocating each buffer. The byte total must equal bytes(), so a short read, e.g. from a file
    // that shrank after add, stops the benchmark instead of giving a fast figure.
    double time()
    {
        qint64 total = 0;
        const double ms = elapsed([&] {
            for (Range& r : m_ranges) {
                // Qt::Uninitialized skips zero-filling the buffer, so the timed span holds little
                // besides the allocation and the read.
                QByteArray bytes(r.length, Qt::Uninitialized);
                r.file->seek(r.offset);
                total += r.file->read(bytes.data(), r.length);
            }
        });
        check(total == bytes(), QStringLiteral("the reference read %1 of %2 bytes").arg(total).arg(bytes()));
        return ms;
    }
    // The sum of all range lengths, used by the check in time() and for the sizes shown in the
    // reference column.
    qint64 bytes() const
    {
        qint64 n = 0;
        for (const Range& r : m_ranges)
            n += r.length;
        return n;
    }

private:
    // Each range owns its open QFile; QFile cannot be copied or moved, so the unique_ptr lets the
    // vector grow while each file keeps its address.
    struct Range
    {
        std::unique_ptr<QFile> file;
        qint64 offset;
        qint64 length;
    };
    std::vector<Range> m_ranges;
};

QString path(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

// The program started as the dealer starts it, offscreen: the windows made,
// MAIN_OPEN with the update check, START_GUIDE, the main window shown and
// painted. An update log that start-up shows is dismissed at once.
double startProgram(const QString& folder, const QString& settingsFile, int expectedChoices)
{
    // Declared before app so that app, which receives references to them, is destroyed before
    // them.
    SettingsStore settings(settingsFile);
    FixedSystemFormat format;
    testing::ScriptedDialogs dialogs;
    std::unique_ptr<VantoraApp> app;
    bool started = false;
    // A zero-interval timer fires on every pass of the event loop and hides whatever modal widget
    // is active, such as the update log named above.
    QTimer dismiss;
    dismiss.setInterval(0);
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* log = QApplication::activeModalWidget())
            log->hide();
    });
    dismiss.start();
    // The timed span covers constructing the application, its start and one pass over pending
    // events, which lets the main window be shown and painted; the checks that follow are not
    // timed.
    const double ms = elapsed([&] {
        app = std::make_unique<VantoraApp>(folder, settings, format, &dialogs);
        started = app->start();
        QCoreApplication::processEvents();
    });
    dismiss.stop();
    check(started, QStringLiteral("start-up failed in ") + folder);
    // Any message recorded by the scripted dialogs means start-up reported something; the first
    // one's text goes into the failure.
    check(dialogs.messages.isEmpty(),
          QStringLiteral("start-up said: ") +
              (dialogs.messages.isEmpty() ? QString() : dialogs.messages[0].text));
    check(app->mainWindow().isVisible(), QStringLiteral("the main window is not shown"));
    const Guide& guide = app->program().guide();
    // The guide must stand on the first question with as many choices as the caller expects: 8 for
    // the maximal catalogue and 1 for the minimal one in this file's calls.
    check(guide.currentQuestion == maximal::FirstQuestion && guide.choices().size() == expectedChoices,
          QStringLiteral("start-up did not reach the first question"));
    // The application is destroyed and its remaining events processed here, untimed, so the next
    // start begins with no windows left over.
    app.reset();
    QCoreApplication::processEvents();
    return ms;
}

// One run of a whole program: its wall time from start to end and its peak
// resident memory.
struct ProcessRun
{
    double ms = 0;
    double peakMiB = 0;
};

// Starts a program in a folder on the offscreen platform, asked to end once it
// has painted its window, and waits for it.
ProcessRun runProcess(const QString& program, const QString& folder, const QString& settingsFile)
{
    // The child gets the benchmark's environment plus three variables: the offscreen platform, the
    // request to quit after painting, and the settings file to use.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VANTORA_BENCH_QUIT_AFTER_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VANTORA_SETTINGS"), settingsFile);
    // texts owns the bytes that envp points into and is not changed after envp is built, so the
    // pointers stay valid up to execve; everything is prepared before fork, so the child only
    // makes plain system calls.
    std::vector<QByteArray> texts;
    for (const QString& entry : environment.toStringList())
        texts.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& text : texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(folder);
    char* argv[] = {path.data(), nullptr};

    // The timer starts before fork, so the figure covers creating and loading the process, its
    // start-up, paint and exit, up to wait4 returning.
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    check(pid >= 0, QStringLiteral("cannot start ") + program);
    // In the child: stderr goes to /dev/null, the working folder becomes the data folder, then
    // execve replaces the child. If chdir or execve fails, _exit(127) ends the child without
    // running exit handlers or flushing stdio buffers copied from the parent.
    if (pid == 0) {
        // What the program says on its way (the offscreen platform's notes) is not the benchmark's.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        if (chdir(dir.constData()) == 0)
            execve(path.constData(), argv, envp.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    // wait4 both reaps the child and fills in its resource usage, from which the peak resident
    // size is taken.
    check(wait4(pid, &status, 0, &usage) == pid, QStringLiteral("lost ") + program);
    ProcessRun run;
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB, e.g. 81920 gives 80.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    // A child that crashed, was killed or exited non-zero, including 127 from a failed start,
    // stops the benchmark with the raw wait status.
    check(WIFEXITED(status) && WEXITSTATUS(status) == 0,
          QStringLiteral("%1 in %2 ended with status %3").arg(program, folder).arg(status));
    return run;
}

// Copies files, then recurses into subfolders; mkpath creates the target and its parents.
// QFile::copy does not overwrite, so a target file that already exists makes the check fail.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        check(QFile::copy(source.filePath(name), to + QLatin1Char('/') + name),
              QStringLiteral("cannot copy ") + name);
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(source.filePath(name), to + QLatin1Char('/') + name);
}

// The program after start-up, without windows, over a data folder and a drive C:.
struct CoreProgram
{
    // Uses the Windows-1252 code page and a fixed system format; with no drive C: folder given,
    // DriveC gets the data folder. A start error ends the benchmark with its text.
    explicit CoreProgram(const QString& folder, const QString& driveC = QString())
        : program(folder, CodePage::windows1252(), format, dialogs,
                  DriveC(driveC.isEmpty() ? folder : driveC), starter)
    {
        if (auto error = program.start().error)
            fail(error->text());
    }
    // Declared before program so they are constructed before the Program constructor receives
    // them, and destroyed after it.
    FixedSystemFormat format;
    testing::ScriptedDialogs dialogs;
    ProgramStarter starter;
    Program program;
};

// One table row: the timed operation with its median and the reference operation with its median;
// the ratio is worked out only when printing.
struct Row
{
    QString operation;
    double ms;
    QString reference;
    double referenceMs;
};

// Two decimals below 10 ms and one from 10 ms up: 3.456 gives 3.46, 12.34 gives 12.3.
QString figure(double ms)
{
    return QString::number(ms, 'f', ms < 10 ? 2 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, which is when the platform is chosen; a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note on every window it shows says nothing about speed.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    });
    QApplication application(argc, argv);
    // Arguments after the program name. A leading positive integer becomes the round count and is
    // removed, so the remaining words name parts: "3 guide prices" gives 3 rounds of guide and
    // prices, while "guide" alone keeps 5 rounds because toInt gives 0.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int rounds = 5;
    if (!arguments.isEmpty() && arguments.first().toInt() > 0)
        rounds = arguments.takeFirst().toInt();
    // With no part named, every part is wanted.
    auto wanted = [&](const char* part) {
        return arguments.isEmpty() || arguments.contains(QLatin1String(part));
    };

    // Everything the benchmark writes goes under this temporary folder, which QTemporaryDir
    // removes when main returns normally.
    QTemporaryDir work;
    check(work.isValid(), QStringLiteral("no temporary folder"));
    const QString catalogue = work.filePath(QStringLiteral("catalogue"));
    const QString minimal = work.filePath(QStringLiteral("minimal"));
    const QString driveC = work.filePath(QStringLiteral("drive_c"));
    const QString settings = work.filePath(QStringLiteral("settings.ini"));

    progress(QStringLiteral("Writing the maximal catalogue and the drive C: tree..."));
    maximal::writeMaster(catalogue);
    maximal::writeTranslations(catalogue);
    maximal::writeMinimal(minimal);
    // reader holds what writeDriveC returns; the reader part turns it into the path the search
    // must find.
    const QString reader = wanted("reader") ? bench::writeDriveC(driveC, DriveEntries) : QString();

    // 26 letters times three files gives the 78 language files that the start-up reference names.
    QStringList languageFiles;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QChar letter = QLatin1Char(c);
        for (const QString& name :
             {files::promptFile(letter), files::itemFile(letter), files::descriptionFile(letter)})
            languageFiles << path(catalogue, name);
    }

    std::vector<Row> rows;

    // --- Start-up --------------------------------------------------------------
    if (wanted("startup")) {
        progress(QStringLiteral("Start-up..."));
        // Four samples per round: a start that extends the translations, a start with them
        // current, the reference read, and a start on the minimal catalogue.
        std::vector<double> extending, current, reads, small;
        OneReads allLanguageFiles;
        for (const QString& file : languageFiles)
            allLanguageFiles.add(file);
        startProgram(minimal, settings, 1); // the first start pays for loading fonts and plugins
        for (int round = 0; round < rounds; ++round) {
            // Rewriting the translations makes them short again, so the first start of each round
            // pays for extending them; in round 0 they come straight from the writes above.
            if (round > 0)
                maximal::writeTranslations(catalogue);
            extending.push_back(startProgram(catalogue, settings, 8));
            current.push_back(startProgram(catalogue, settings, 8));
            reads.push_back(allLanguageFiles.time());
            small.push_back(startProgram(minimal, settings, 1));
        }
        // The reference is the sum of the two medians, e.g. a 40 ms read plus a 300 ms minimal
        // start gives 340 ms.
        const double read = median(reads);
        const double minimalStart = median(small);
        const QString reference =
            QStringLiteral("one read of each of the 78 language files (%1 ms, %2 MB) + start-up over a "
                           "minimal catalogue (%3 ms)")
                .arg(figure(read))
                .arg(double(allLanguageFiles.bytes()) / 1e6, 0, 'f', 0)
                .arg(figure(minimalStart));
        rows.push_back(
            {QStringLiteral("Start-up to the first question, update check extending 25 translations "
                            "by %1 records per file")
                 .arg(maximal::TranslationShortBy),
             median(extending), reference, read + minimalStart});
        rows.push_back({QStringLiteral("Start-up to the first question, 25 current translations"),
                        median(current), reference, read + minimalStart});
    }

    // --- The whole program ----------------------------------------------------
    if (wanted("process")) {
        progress(QStringLiteral("Whole program..."));
        // The sample data is copied into the temporary folder, so the program runs on a copy
        // rather than on the source folder.
        const QString sample = work.filePath(QStringLiteral("sample"));
        copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), sample);
        const QString program = QStringLiteral(VANTORA_PROGRAM);
        const QString bare = QStringLiteral(VANTORA_BARE_WINDOW);
        // One run each first: the maximal catalogue's translations are current
        // from then on, and the system has the program files in its cache.
        runProcess(program, sample, settings);
        runProcess(program, catalogue, settings);
        runProcess(bare, work.path(), settings);
        std::vector<double> sampleMs, maximalMs, bareMs, sampleMiB, maximalMiB, bareMiB;
        // At least 15 rounds, otherwise three times the round count: 5 gives 15, 8 gives 24;
        // within each round the sample, maximal and bare runs take turns.
        for (int round = 0; round < std::max(15, rounds * 3); ++round) {
            const ProcessRun a = runProcess(program, sample, settings);
            const ProcessRun b = runProcess(program, catalogue, settings);
            const ProcessRun c = runProcess(bare, work.path(), settings);
            sampleMs.push_back(a.ms);
            sampleMiB.push_back(a.peakMiB);
            maximalMs.push_back(b.ms);
            maximalMiB.push_back(b.peakMiB);
            bareMs.push_back(c.ms);
            bareMiB.push_back(c.peakMiB);
        }
        const QString reference =
            QStringLiteral("a bare Qt Widgets program: main window, menu, list, status bar (peak %1 MiB)")
                .arg(median(bareMiB), 0, 'f', 0);
        rows.push_back(
            {QStringLiteral("Whole program: started on the sample catalogue, first question painted, "
                            "ended (peak %1 MiB)")
                 .arg(median(sampleMiB), 0, 'f', 0),
             median(sampleMs), reference, median(bareMs)});
        rows.push_back(
            {QStringLiteral("Whole program: started on the maximal catalogue, first question painted, "
                            "ended (peak %1 MiB)")
                 .arg(median(maximalMiB), 0, 'f', 0),
             median(maximalMs), reference, median(bareMs)});
    }

    // One windowless program over the maximal catalogue and the drive C: tree, shared by the
    // guide, summary and reader parts; it is built even when none of them is wanted.
    CoreProgram core(catalogue, driveC);
    Guide& guide = core.program.guide();

    // --- The question with 2501 choices ---------------------------------------
    if (wanted("guide")) {
        progress(QStringLiteral("LOAD_NEW_TABLE..."));
        // head is the record just before the question's first choice, and count covers it plus
        // every choice: 2501 choices give 2502 records.
        const int head = maximal::largestQuestionFirstChoice() - 1;
        const int count = maximal::Choices + 1;
        OneReads touched;
        // The question, its text (prompt 200 + its number), the head record and
        // the choices with their items (consecutive records), and the first
        // choice's three description lines with their links.
        touched.addRecords(path(catalogue, QString::fromLatin1(files::Questions)),
                           recordLength<QuestionRecord>, maximal::LargestQuestion, 1);
        touched.addRecords(path(catalogue, files::promptFile(QLatin1Char('A'))), recordLength<PromptRecord>,
                           200 + maximal::LargestQuestion, 1);
        touched.addRecords(path(catalogue, QString::fromLatin1(files::Choices)), recordLength<ChoiceRecord>,
                           head, count);
        touched.addRecords(path(catalogue, files::itemFile(QLatin1Char('A'))), recordLength<ItemRecord>, head,
                           count);
        touched.addRecords(path(catalogue, QString::fromLatin1(files::Links)), recordLength<LinkRecord>,
                           maximal::largestQuestionFirstDescription(), 3);
        touched.addRecords(path(catalogue, files::descriptionFile(QLatin1Char('A'))),
                           recordLength<DescriptionRecord>, maximal::largestQuestionFirstDescription(), 3);
        std::vector<double> load, reads;
        // Five times the round count, as a single load is short.
        for (int round = 0; round < rounds * 5; ++round) {
            // Reset before every load, so each round loads the same question whatever the previous
            // load left.
            guide.currentQuestion = maximal::LargestQuestion;
            load.push_back(elapsed([&] { guide.LOAD_NEW_TABLE(); }));
            check(guide.choices().size() == maximal::Choices,
                  QStringLiteral("the largest question lists %1 choices").arg(guide.choices().size()));
            // The reference read follows each load in the same round, and both are taken rounds ×
            // 5 times.
            reads.push_back(touched.time());
        }
        rows.push_back({QStringLiteral("LOAD_NEW_TABLE of the question with 2501 choices"), median(load),
                        QStringLiteral("one read of each record range it touches (%1 kB)")
                            .arg(double(touched.bytes()) / 1e3, 0, 'f', 0),
                        median(reads)});
    }

    // --- A summary page with the second purchase option -----------------------
    if (wanted("summary")) {
        progress(QStringLiteral("SHOW_SUMMARY..."));
        // From cleared selections, taking the first choice PathLength times must end on PathEnd;
        // otherwise the benchmark stops.
        guide.clearAllSelections();
        for (int step = 0; step < maximal::PathLength; ++step)
            guide.selectChoice(0);
        check(guide.currentQuestion == maximal::PathEnd, QStringLiteral("the path does not reach 19951"));
        OneReads choiceFile;
        choiceFile.add(path(catalogue, QString::fromLatin1(files::Choices)));
        Summary& summary = core.program.summary();
        const SummaryPage& page = summary.page();
        std::vector<double> show, reads;
        for (int round = 0; round < rounds * 5; ++round) {
            show.push_back(elapsed([&] { summary.SHOW_SUMMARY(guide.currentQuestion, guide.history()); }));
            // Each round checks the result: the second option's state must be 3 with four
            // each-prices on the page, and the second of those must differ from the string shown.
            check(summary.quotation().secondOptionState == 3 && page.second.eachPrices.size() == 4,
                  QStringLiteral("no second purchase option"));
            check(page.second.eachPrices[1] != QStringLiteral("     .00"),
                  QStringLiteral("the part line found no price"));
            reads.push_back(choiceFile.time());
        }
        // The reference reads the whole choice file once, as the title says the operation scans
        // it.
        rows.push_back({QStringLiteral("SHOW_SUMMARY of 19951 with the second purchase option (scan of the "
                                       "choice file)"),
                        median(show),
                        QStringLiteral("one read of the choice file (%1 MB)")
                            .arg(double(choiceFile.bytes()) / 1e6, 0, 'f', 1),
                        median(reads)});
    }

    // --- Price table and UPDATE -----------------------------------------------
    if (wanted("prices")) {
        progress(QStringLiteral("Prices..."));
        // B becomes the working language before translated is built, so its start opens B's files;
        // the check confirms it. A is set again once the price part is done.
        maximal::setWorkingLanguage(catalogue, 'B');
        CoreProgram translated(catalogue);
        check(translated.program.catalogue().language() == QStringLiteral("B"),
              QStringLiteral("language B is not the working one"));
        Maintenance& maintenance = translated.program.maintenance();
        PriceConversion& prices = maintenance.priceConversion();
        // Maintenance is opened once; each round then enters the language edit and the price
        // option again.
        maintenance.open();
        OneReads masterItems;
        masterItems.add(path(catalogue, files::itemFile(QLatin1Char('A'))));
        OneReads bothItems;
        bothItems.add(path(catalogue, files::itemFile(QLatin1Char('A'))));
        bothItems.add(path(catalogue, files::itemFile(QLatin1Char('B'))));
        std::vector<double> opening, changing, unchanged, masterReads, bothReads;
        // Only the click on the price option is timed, not editLanguage. The table must hold
        // indices 0 to DistinctPrices − 1, i.e. 0 to 2500 for 2501 prices.
        auto openTable = [&] {
            maintenance.editLanguage();
            const double ms = elapsed([&] { maintenance.clickOption(Maintenance::Prices); });
            check(prices.lastPrice == maximal::DistinctPrices - 1,
                  QStringLiteral("the price table holds %1 prices").arg(prices.lastPrice + 1));
            return ms;
        };
        for (int round = 0; round < rounds; ++round) {
            // The rate alternates between 1.5 and 2 from round to round, so the first UPDATE of a
            // round meets a rate that differs from the previous round's.
            const QString rate = round % 2 ? QStringLiteral("2") : QStringLiteral("1.5");
            opening.push_back(openTable());
            prices.typeRate(rate);
            prices.enterExchangeRate();
            changing.push_back(elapsed([&] { maintenance.updatePrices(); }));
            // Opening the table again and entering the same rate gives the case where the prices
            // are already converted, timed next.
            openTable();
            prices.typeRate(rate);
            prices.enterExchangeRate();
            unchanged.push_back(elapsed([&] { maintenance.updatePrices(); }));
            // Any message from the scripted dialogs during the price work stops the benchmark with
            // its first text.
            check(translated.dialogs.messages.isEmpty(),
                  QStringLiteral("the price conversion said: ") +
                      (translated.dialogs.messages.isEmpty() ? QString()
                                                             : translated.dialogs.messages[0].text));
            // The reference reads follow both updates of the round.
            masterReads.push_back(masterItems.time());
            bothReads.push_back(bothItems.time());
        }

        // A maker's price list of 32767 prices by part code: the codes of the
        // choice file in its order (the rest new codes), decimal commas. Two
        // lists take turns, so every Apply changes every price it may.
        const QByteArray choiceFile = [&] {
            QFile file(path(catalogue, QString::fromLatin1(files::Choices)));
            check(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read the choice file"));
            return file.readAll();
        }();
        QList<QByteArray> codes;
        constexpr int choiceLength = recordLength<ChoiceRecord>;
        // Starts at the second record, as record 1 of the choice file is its header, and stops at
        // the last whole record or at ListPrices codes; blank part codes are skipped.
        for (qsizetype at = choiceLength; at + choiceLength <= choiceFile.size() && codes.size() < ListPrices;
             at += choiceLength) {
            const QByteArray code = recordFromBytes<ChoiceRecord>(choiceFile.mid(at, choiceLength))
                                        .partCode.toByteArray()
                                        .trimmed();
            if (!code.isEmpty())
                codes << code;
        }
        // The rest are filled with new codes: n = 1 gives NEW-00001, n = 42 gives NEW-00042.
        for (int n = 1; codes.size() < ListPrices; ++n)
            codes << "NEW-" + QByteArray::number(n).rightJustified(5, '0');
        QStringList lists;
        // Two lists with a header row, semicolons and CRLF line ends; the price is 10 + i mod 5000
        // + turn with ,50 appended, e.g. i = 0 gives 10,50 in list 0 and 11,50 in list 1, and i =
        // 5003 gives 13,50 in list 0.
        for (int turn = 0; turn < 2; ++turn) {
            QByteArray list = "Artikel;Preis\r\n";
            for (qsizetype i = 0; i < codes.size(); ++i)
                list += codes[i] + ';' + QByteArray::number(10 + i % 5000 + turn) + ",50\r\n";
            lists << work.filePath(QStringLiteral("prices-%1.csv").arg(turn));
            QFile file(lists.last());
            check(file.open(QIODevice::WriteOnly) && file.write(list) == list.size(),
                  QStringLiteral("cannot write the price list"));
        }
        // The import keeps its own settings file, apart from the settings.ini the program runs
        // use.
        SettingsStore importSettings(work.filePath(QStringLiteral("import.ini")));
        const QString translatedItems = path(catalogue, files::itemFile(QLatin1Char('B')));
        OneReads itemRead;
        itemRead.add(translatedItems);
        std::vector<double> previews, applies, itemReads, itemWrites;
        for (int round = 0; round < rounds; ++round) {
            maintenance.editLanguage();
            maintenance.clickOption(Maintenance::Prices);
            std::unique_ptr<PriceImport> import = maintenance.importPrices(importSettings);
            check(import != nullptr, QStringLiteral("no price import in the price conversion"));
            // round % 2 picks list 0 on even rounds and list 1 on odd ones.
            previews.push_back(elapsed([&] { import->openFile(lists[round % 2]); }));
            // The preview must hold at least one row per price in the list.
            check(import->rows().size() >= std::size_t(ListPrices),
                  QStringLiteral("the preview holds %1 rows").arg(import->rows().size()));
            import->acceptShown(true);
            // The check is inside the timed call, so an Apply that returns false stops the
            // benchmark.
            applies.push_back(elapsed([&] { check(import->apply(), QStringLiteral("Apply failed")); }));
            check(translated.dialogs.messages.isEmpty(),
                  QStringLiteral("the import said: ") + (translated.dialogs.messages.isEmpty()
                                                             ? QString()
                                                             : translated.dialogs.messages[0].text));
            itemReads.push_back(itemRead.time());
            // The reference write: the whole item file as it is now, into a file beside it.
            QFile in(translatedItems);
            check(in.open(QIODevice::ReadOnly), QStringLiteral("cannot read the item file"));
            const QByteArray bytes = in.readAll();
            QFile copy(work.filePath(QStringLiteral("items-copy.dat")));
            check(copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered),
                  QStringLiteral("cannot write the copy of the item file"));
            itemWrites.push_back(
                elapsed([&] { check(copy.write(bytes) == bytes.size(), QStringLiteral("short write")); }));
        }
        const QString itemMB = QString::number(double(itemRead.bytes()) / 1e6, 'f', 1);
        rows.push_back({QStringLiteral("Import Price List: a list of %1 prices read, matched and previewed")
                            .arg(ListPrices),
                        median(previews),
                        QStringLiteral("one read of the translated item file (%1 MB)").arg(itemMB),
                        median(itemReads)});
        rows.push_back(
            {QStringLiteral("Apply of that list (every price rewritten, backup and report written)"),
             median(applies),
             QStringLiteral("one read and one write of the translated item file (%1 MB each)").arg(itemMB),
             median(itemReads) + median(itemWrites)});

        // Maintenance is left before language A is set again for the parts that follow.
        maintenance.back();
        maximal::setWorkingLanguage(catalogue, 'A');
        const QString both = QStringLiteral("one read of the master and the translated item file (%1 MB)")
                                 .arg(double(bothItems.bytes()) / 1e6, 0, 'f', 1);
        rows.push_back({QStringLiteral("Opening the price table (32766 items, 2501 distinct prices)"),
                        median(opening),
                        QStringLiteral("one read of the master item file (%1 MB)")
                            .arg(double(masterItems.bytes()) / 1e6, 0, 'f', 1),
                        median(masterReads)});
        rows.push_back({QStringLiteral("UPDATE after a new exchange rate (every item's price rewritten)"),
                        median(changing), both, median(bothReads)});
        rows.push_back({QStringLiteral("UPDATE with the prices already converted (nothing to write)"),
                        median(unchanged), both, median(bothReads)});
    }

    // --- The reader search --------------------------------------------------------
    if (wanted("reader")) {
        progress(QStringLiteral("Reader search..."));
        ProductDocuments& documents = core.program.documents();
        const QString expected =
            QStringLiteral("C:\\") + QString(reader).replace(QLatin1Char('/'), QLatin1Char('\\'));
        std::vector<double> search, finds;
        for (int round = 0; round < rounds; ++round) {
            // The stored reader path is cleared before each search, so every round searches
            // starting with no reader path.
            core.program.catalogue().setReaderPath(QString());
            search.push_back(elapsed([&] { documents.FNDACRO(); }));
            check(documents.GOTIT == expected,
                  QStringLiteral("the search found \"%1\"").arg(documents.GOTIT));
            // The find reference includes starting the external process; its output goes to the
            // null device, and a failed or non-zero run stops the benchmark.
            finds.push_back(elapsed([&] {
                QProcess find;
                find.setStandardOutputFile(QProcess::nullDevice());
                find.start(QStringLiteral("find"), {driveC});
                check(find.waitForFinished(-1) && find.exitCode() == 0, QStringLiteral("find failed"));
            }));
        }
        rows.push_back(
            {QStringLiteral("Reader search (FNDACRO) over drive C: with %1 entries").arg(DriveEntries),
             median(search), QStringLiteral("`find` over the same tree"), median(finds)});
    }

    // Ratio is time divided by reference time, e.g. 340 ms against 170 ms gives 2.00.
    std::printf("| Operation | Time (ms) | Reference | Reference (ms) | Ratio |\n");
    std::printf("|---|---:|---|---:|---:|\n");
    for (const Row& row : rows)
        std::printf("| %s | %s | %s | %s | %.2f |\n", qPrintable(row.operation), qPrintable(figure(row.ms)),
                    qPrintable(row.reference), qPrintable(figure(row.referenceMs)), row.ms / row.referenceMs);
    // Names the three sample counts used: rounds, rounds × 5 for the guide and summary, and at
    // least 15 for the whole program.
    std::printf("\nMedians of %d rounds (%d for the two single operations of the guide and the summary, %d "
                "alternating runs for the whole program).\n",
                rounds, rounds * 5, std::max(15, rounds * 3));
    return 0;
}
