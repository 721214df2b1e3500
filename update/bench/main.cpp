// Start-up time with every translation "B" to "Z" present and a few hundred
// records short of the master set: start-up with the update check extending all
// of them, start-up without the check, a start-up over the now current files,
// and beside them a reference that reads the same language files with one large
// read each. Usage: update_benchmark [rounds]
#include "guide/Startup.h"
#include "platform/SystemFormat.h"
#include "testing/CatalogueBuilder.h"
#include "testing/ScriptedDialogs.h"
#include "update/UpdateCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Master record counts. Each translation is built Short records below them, so with 2000 - 300 =
// 1700 prompts every checked file is 300 records short of its master.
constexpr int Prompts = 2000;
constexpr int Items = 4000;
constexpr int Descriptions = 8000;
constexpr int Short = 300;
const QString Letters = QStringLiteral("BCDEFGHIJKLMNOPQRSTUVWXYZ");

// Copies only the plain files at the top of the folder. Each round's target folder is new, so no
// copy runs into a file that already exists.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

// Milliseconds of one start-up (MAIN_OPEN) over the folder.
double startUp(const QString& folder, bool withCheck, int* logLines = nullptr)
{
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    AppState state(DataFolder(folder), CodePage::windows1252(), format, dialogs);
    QStringList log;
    // Without the hook, the start-up runs with no update check. With it, the check's log is kept
    // so that its line count can be reported.
    if (withCheck)
        state.hooks.CKUPDATE = [&] { log = CKUPDATE(state); };
    // The timer covers MAIN_OPEN only; building the state and installing the hook happen before it
    // starts.
    QElapsedTimer timer;
    timer.start();
    // A failed start-up ends the benchmark, since its timings would no longer measure the same
    // work.
    if (auto error = MAIN_OPEN(state)) {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(error->text()));
        std::exit(1);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (logLines)
        *logLines = int(log.size());
    return ms;
}

// Milliseconds to read every language file of the folder with one read each.
double oneReadEach(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    // The master "A" is read too, because the check reads the master files while extending the
    // translations.
    for (QChar letter : QStringLiteral("A") + Letters) {
        for (const QString& name :
             {files::promptFile(letter), files::itemFile(letter), files::descriptionFile(letter)}) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // The result is 0 when no bytes were read, so a folder without language files does not report
    // the time of failed opens.
    return bytes > 0 ? ms : 0.0;
}

// For an even count, this takes the upper of the two middle values. The vector is never empty
// because rounds is at least 1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A missing argument gives 5 rounds. One that does not parse gives 0 from toInt, and so 1
    // round.
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QTemporaryDir work;
    const QString model = work.filePath(QStringLiteral("model"));
    CatalogueBuilder catalogue;
    catalogue.addQuestion(StartQuestion, QStringLiteral("Please select Language"),
                          {{.text = QStringLiteral("English")}});
    catalogue.setMinimumCounts(Prompts, Items, Descriptions);
    // Each translation "B" to "Z" is short in all three files, so the check logs and extends 25 ×
    // 3 = 75 files.
    for (QChar letter : Letters) {
        LanguageTexts language;
        language.name = QStringLiteral("LANGUAGE ") + letter;
        language.promptCount = Prompts - Short;
        language.itemCount = Items - Short;
        language.descriptionCount = Descriptions - Short;
        catalogue.addLanguage(letter, language);
    }
    catalogue.write(model);

    std::vector<double> without, extending, current, reference;
    int logLines = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round works on a fresh copy, because the extending start-up changes the files in
        // the folder.
        const QString folder = work.filePath(QStringLiteral("round%1").arg(round));
        copyFolder(model, folder);
        without.push_back(startUp(model, false));
        // logLines ends up holding the count from the last round.
        extending.push_back(startUp(folder, true, &logLines));
        // A second start-up over the same folder meets files already extended to the master
        // counts.
        current.push_back(startUp(folder, true));
        reference.push_back(oneReadEach(folder));
        QDir(folder).removeRecursively();
    }

    std::printf("Catalogue: %d translations, master counts %d / %d / %d, each file %d records short\n",
                int(Letters.size()), Prompts, Items, Descriptions, Short);
    std::printf("Median of %d rounds, in milliseconds:\n", rounds);
    std::printf("  start-up without the update check           %8.2f\n", median(without));
    std::printf("  start-up extending all %2d translations       %8.2f  (%d log lines)\n",
                int(Letters.size()), median(extending), logLines);
    std::printf("  start-up with %2d current translations        %8.2f\n", int(Letters.size()),
                median(current));
    std::printf("  reference: one read of each language file    %8.2f\n", median(reference));
    return 0;
}
