#include "guide/DataFolderChoice.h"
#include "platform/SettingsStore.h"
#include "testing/AppFixture.h"
#include "testing/ScriptedDialogs.h"
#include "testing/Unavailable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The first-start window as a script: each offer is recorded and answered from
// the queue (cancelled when it is empty).
class ScriptedFirstStart final : public FirstStartPrompt
{
public:
    FirstStartAnswer ask(const FirstStartOffer& offer) override
    {
        offers.append(offer);
        if (answers.empty())
            return FirstStartAnswer::Cancel;
        const FirstStartAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<FirstStartAnswer> answers;
    QList<FirstStartOffer> offers;
};

// Every file below the folder with its bytes, by path relative to the folder;
// folders stand with an empty entry.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        entries[relative] = it.fileInfo().isDir() ? QByteArray("<folder>") : readFile(path);
    }
    return entries;
}

void writeCatalogue(const QString& folder)
{
    QDir().mkpath(folder);
    guideCatalogue().write(folder);
}

// A sample as it comes with the program: the catalogue and a picture folder.
void writeSample(const QString& folder)
{
    writeCatalogue(folder);
    QDir().mkpath(folder + QStringLiteral("/SGDEBMP"));
    writeFile(folder + QStringLiteral("/SGDEBMP/SGDE01.BMP"), QByteArray("BM picture"));
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The order in which the data folder is found, one row per case. The folders of
// a case: "current" (the working folder), "home", "remembered", "other" (a
// catalogue the user names or chooses), "empty" (a folder without catalogue),
// and "sample" (the sample that comes with the program).
TEST(DataFolderChoice, OrderOfTheDataFolder)
{
    enum class Last { None, Catalogue, Gone, WithoutCatalogue };
    enum class Here { Empty, Catalogue, AllButOne }; // what the current folder holds
    struct Case
    {
        const char* name;
        QString argument; // a folder name of the case, or empty
        Here current;
        Last remembered; // the folder used last
        bool sampleComes;
        std::deque<FirstStartAnswer> answers;
        std::deque<std::optional<QString>> folders; // answers of the folder dialog, by folder name
        std::optional<DataFolderSource> source;     // std::nullopt: cancelled
        QString folder;                             // the folder decided on, by name
        int offers;                                 // times the first-start window was shown
        QString note;                               // part of the note of the first offer
        QStringList messages;                       // parts of each message, in order
    };
    using A = FirstStartAnswer;
    const QString Empty = QStringLiteral("empty");
    const QString Other = QStringLiteral("other");
    const QString SampleCopy = QStringLiteral("home/VANTORA/sample");
    using R = Last;
    using S = DataFolderSource;
    using H = Here;
    const QString Current = QStringLiteral("current");
    const QString UsedLast = QStringLiteral("remembered");
    // clang-format off
    const Case cases[] = {
        // name                                                   argument current  remembered           sample answers                          folder dialog    result              folder       offers note / messages
        {"the argument comes first",                              Other,   H::Catalogue,  R::Catalogue,        true,  {},                              {},              S::Argument,        Other,       0, {}, {}},
        {"an argument without catalogue is taken as it is",       Empty,   H::Catalogue,  R::Catalogue,        true,  {},                              {},              S::Argument,        Empty,       0, {}, {}},
        {"the current folder with a catalogue",                   {},      H::Catalogue,  R::Catalogue,        true,  {},                              {},              S::CurrentFolder,   Current,     0, {}, {}},
        {"the current folder with all but one file: it is the catalogue", {}, H::AllButOne, R::Catalogue, true, {},                          {},              S::CurrentFolder,   Current,     0, {}, {}},
        {"the current folder without catalogue: the folder used last", {}, H::Empty, R::Catalogue,        true,  {},                              {},              S::Remembered,      UsedLast,    0, {}, {}},
        {"the folder used last is gone",                          {},      H::Empty, R::Gone,             true,  {A::Cancel},                     {},              std::nullopt,       {},          1,
         QStringLiteral("is no longer there"), {}},
        {"the folder used last lost its catalogue",               {},      H::Empty, R::WithoutCatalogue, true,  {A::CopySample},                 {},              S::SampleCopy,      SampleCopy,  1,
         QStringLiteral("no longer holds the catalogue: the file SGDEC2A.DAT is missing"), {}},
        {"first start, the sample copied",                        {},      H::Empty, R::None,             true,  {A::CopySample},                 {},              S::SampleCopy,      SampleCopy,  1, {}, {}},
        {"first start cancelled",                                 {},      H::Empty, R::None,             true,  {A::Cancel},                     {},              std::nullopt,       {},          1, {}, {}},
        {"first start, a folder chosen",                          {},      H::Empty, R::None,             true,  {A::ChooseFolder},               {Other},         S::ChosenFolder,    Other,       1, {}, {}},
        {"a chosen folder without catalogue: message, choice again", {},   H::Empty, R::None,             true,  {A::ChooseFolder, A::ChooseFolder}, {Empty, Other}, S::ChosenFolder, Other,       2, {},
         {QStringLiteral("File: SGDEC1.DAT\nFolder: %empty%")}},
        {"the folder dialog cancelled: the offer again",          {},      H::Empty, R::None,             true,  {A::ChooseFolder, A::Cancel},    {std::nullopt},  std::nullopt,       {},          2, {}, {}},
        {"no sample came with the program",                       {},      H::Empty, R::None,             false, {A::CopySample, A::Cancel},      {},              std::nullopt,       {},          2, {},
         {QStringLiteral("No sample catalogue came with this installation")}},
    };
    // clang-format on

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        auto at = [&](const QString& name) { return root.filePath(name); };
        QDir().mkpath(at(Current));
        QDir().mkpath(at(QStringLiteral("home")));
        QDir().mkpath(at(Empty));
        writeCatalogue(at(Other));
        if (c.current != Here::Empty)
            writeCatalogue(at(QStringLiteral("current")));
        if (c.current == Here::AllButOne) {
            ASSERT_TRUE(QFile::remove(at(QStringLiteral("current/SGDEC3A.DAT"))));
        }
        if (c.sampleComes)
            writeSample(at(QStringLiteral("sample")));

        SettingsStore settings(at(QStringLiteral("settings.ini")));
        if (c.remembered != Last::None) {
            if (c.remembered != Last::Gone)
                writeCatalogue(at(QStringLiteral("remembered")));
            if (c.remembered == Last::WithoutCatalogue) {
                ASSERT_TRUE(QFile::remove(at(QStringLiteral("remembered/SGDEC2A.DAT"))));
            }
            ASSERT_TRUE(rememberDataFolder(settings, at(QStringLiteral("remembered"))));
        }
        const QMap<QString, QByteArray> before = tree(root.path());

        StartOptions options;
        if (!c.argument.isEmpty())
            options.dataFolder = at(c.argument);
        const StartPlaces places{at(QStringLiteral("current")), at(QStringLiteral("home")),
                                 c.sampleComes ? at(QStringLiteral("sample")) : QString()};
        ScriptedDialogs dialogs;
        for (const auto& folder : c.folders)
            dialogs.folders.push_back(folder ? std::optional<QString>(at(*folder)) : std::nullopt);
        ScriptedFirstStart prompt;
        prompt.answers = c.answers;

        const std::optional<DataFolderDecision> decision =
            chooseDataFolder(options, places, settings, dialogs, prompt);

        ASSERT_EQ(decision.has_value(), c.source.has_value());
        if (decision) {
            EXPECT_EQ(decision->source, *c.source);
            EXPECT_EQ(decision->folder, at(c.folder));
        }
        ASSERT_EQ(prompt.offers.size(), c.offers);
        if (c.offers > 0) {
            EXPECT_TRUE(prompt.offers[0].note.contains(c.note)) << prompt.offers[0].note.toStdString();
            EXPECT_EQ(c.note.isEmpty(), prompt.offers[0].note.isEmpty());
            EXPECT_EQ(prompt.offers[0].sampleFolder, c.sampleComes ? at(SampleCopy) : QString());
        }
        EXPECT_TRUE(prompt.answers.empty()) << "every scripted answer was asked for";
        ASSERT_EQ(dialogs.messages.size(), c.messages.size());
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            QString part = c.messages[i];
            part.replace(QStringLiteral("%empty%"), native(at(Empty)));
            EXPECT_TRUE(dialogs.messages[i].text.contains(part)) << dialogs.messages[i].text.toStdString();
            EXPECT_EQ(dialogs.messages[i].title, QStringLiteral("VANTORA"));
        }
        if (!dialogs.folderDialogs.isEmpty()) {
            EXPECT_EQ(dialogs.folderDialogs[0].text, at(QStringLiteral("home")))
                << "the first dialog opens at home";
        }

        // Nothing is written but the copy of the sample the user asked for; the
        // folder used last is remembered only once the program has started.
        QMap<QString, QByteArray> after = tree(root.path());
        if (decision && decision->source == DataFolderSource::SampleCopy) {
            const QMap<QString, QByteArray> sample = tree(at(QStringLiteral("sample")));
            EXPECT_EQ(tree(at(SampleCopy)), sample) << "the whole sample with its pictures";
            for (auto it = after.begin(); it != after.end();) {
                it = it.key().startsWith(QStringLiteral("home/")) ? after.erase(it) : std::next(it);
            }
        }
        EXPECT_EQ(after, before);
    }
}

// A folder whose files are there but that start-up could not open brings the
// first-start window back with the reason, instead of being taken again at
// every start; the dealer may choose another folder, or the same one again.
TEST(DataFolderChoice, AFolderThatCouldNotBeOpenedIsOfferedAgainWithTheReason)
{
    QTemporaryDir root;
    auto at = [&](const QString& name) { return root.filePath(name); };
    QDir().mkpath(at(QStringLiteral("current")));
    writeCatalogue(at(QStringLiteral("remembered")));
    writeCatalogue(at(QStringLiteral("other")));
    SettingsStore settings(at(QStringLiteral("settings.ini")));
    ASSERT_TRUE(rememberDataFolder(settings, at(QStringLiteral("remembered"))));
    const StartPlaces places{at(QStringLiteral("current")), at(QStringLiteral("home")), QString()};
    const FailedStart failed{
        at(QStringLiteral("remembered")),
        QStringLiteral("The catalogue file \"SGDEC2.DAT\" cannot be read: Permission denied")};
    for (const QString& chosen : {QStringLiteral("other"), QStringLiteral("remembered")}) {
        SCOPED_TRACE(chosen.toStdString());
        ScriptedDialogs dialogs;
        dialogs.folders.push_back(at(chosen));
        ScriptedFirstStart prompt;
        prompt.answers = {FirstStartAnswer::ChooseFolder};
        const std::optional<DataFolderDecision> decision =
            chooseDataFolder(StartOptions{}, places, settings, dialogs, prompt, failed);
        ASSERT_EQ(prompt.offers.size(), 1);
        EXPECT_EQ(prompt.offers[0].note, QStringLiteral("VANTORA could not start on the folder %1: %2")
                                             .arg(native(at(QStringLiteral("remembered"))), failed.reason));
        ASSERT_TRUE(decision);
        EXPECT_EQ(decision->source, DataFolderSource::ChosenFolder);
        EXPECT_EQ(decision->folder, at(chosen));
    }
}

TEST(DataFolderChoice, CatalogueFilesFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    writeCatalogue(dir.path());
    EXPECT_TRUE(holdsCatalogue(dir.path()));
    EXPECT_FALSE(holdsCatalogue(dir.filePath(QStringLiteral("nowhere"))));
    EXPECT_EQ(missingCatalogueFile(dir.filePath(QStringLiteral("nowhere"))), QStringLiteral("SGDEC1.DAT"));
    EXPECT_EQ(missingCatalogueFile(QString()), QStringLiteral("SGDEC1.DAT"));

    // Names in lower case, as a folder copied from Windows may have them.
    for (const QString& name : requiredCatalogueFiles())
        ASSERT_TRUE(QFile::rename(dir.filePath(name), dir.filePath(name.toLower())));
    EXPECT_TRUE(holdsCatalogue(dir.path()));

    // Each file start-up cannot do without is named when it is missing; a
    // translation's files are not needed.
    QFile::remove(dir.filePath(QStringLiteral("sgdec1b.dat")));
    EXPECT_TRUE(holdsCatalogue(dir.path()));
    for (const QString& name : requiredCatalogueFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name.toLower());
        const QByteArray bytes = readFile(path);
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_EQ(missingCatalogueFile(dir.path()), name);
        // A folder of that name is no file.
        ASSERT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(missingCatalogueFile(dir.path()), name);
        ASSERT_TRUE(QDir().rmdir(path));
        writeFile(path, bytes);
    }
    EXPECT_EQ(missingCatalogueMessage(dir.path(), QStringLiteral("SGDEC3A.DAT")),
              QStringLiteral("The catalogue file \"SGDEC3A.DAT\" was not found in the data folder.\n\n"
                             "File: SGDEC3A.DAT\nFolder: ") +
                  native(dir.path()));
}

TEST(DataFolderChoice, SampleFoundFromTheProgramFolder)
{
    QTemporaryDir dir;
    auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    QDir().mkpath(at("usr/bin"));
    QDir().mkpath(at("build/bin"));
    EXPECT_EQ(findSampleCatalogue(at("usr/bin")), QString());
    EXPECT_EQ(findSampleCatalogue(QString()), QString());

    writeSample(at("usr/share/vantora/sample"));
    writeSample(at("build/sample-data"));
    EXPECT_EQ(findSampleCatalogue(at("usr/bin")), at("usr/share/vantora/sample")) << "an installed program";
    EXPECT_EQ(findSampleCatalogue(at("build/bin")), at("build/sample-data")) << "a program in a build tree";

    // An incomplete sample is none.
    ASSERT_TRUE(QFile::remove(at("usr/share/vantora/sample/SGDEC3.DAT")));
    EXPECT_EQ(findSampleCatalogue(at("usr/bin")), QString());
    EXPECT_EQ(sampleCopyFolder(at("home")), at("home/VANTORA/sample"));
}

TEST(DataFolderChoice, SampleCopyKeepsWhatIsThereAndCanBeWritten)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("sample"));
    const QString target = dir.filePath(QStringLiteral("home/VANTORA/sample"));
    writeSample(sample);
    // The installed sample is read-only.
    QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ASSERT_TRUE(QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // A copy made earlier, with a price the dealer changed and a name in lower case.
    QDir().mkpath(target);
    writeFile(target + QStringLiteral("/sgdec2a.dat"), QByteArray("changed by the dealer"));
    EXPECT_EQ(copySampleCatalogue(sample, target), QString());
    EXPECT_EQ(readFile(target + QStringLiteral("/sgdec2a.dat")), QByteArray("changed by the dealer"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/SGDEC2A.DAT")));
    EXPECT_EQ(readFile(target + QStringLiteral("/SGDEBMP/SGDE01.BMP")), QByteArray("BM picture"));
    EXPECT_EQ(readFile(target + QStringLiteral("/SGDEC1.DAT")),
              readFile(sample + QStringLiteral("/SGDEC1.DAT")));
    QDirIterator copied(target, QDir::Files, QDirIterator::Subdirectories);
    while (copied.hasNext()) {
        const QString path = copied.next();
        EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::WriteOwner)) << path.toStdString();
    }

    // An incomplete sample is refused with the file it lacks.
    ASSERT_TRUE(QFile::remove(sample + QStringLiteral("/SGDEC3A.DAT")));
    const QString problem = copySampleCatalogue(sample, dir.filePath(QStringLiteral("elsewhere")));
    EXPECT_TRUE(problem.contains(native(sample))) << problem.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("elsewhere"))));
}

// Without the right to write the home folder, the copy says why and the offer
// comes again. (Runs unprivileged: root may write everywhere.)
TEST(DataFolderChoice, SampleThatCannotBeCopiedIsReported)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("sample"));
    const QString home = dir.filePath(QStringLiteral("home"));
    writeSample(sample);
    QDir().mkpath(home);
    ASSERT_TRUE(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(home).isWritable())
        return skipOrFail(QStringLiteral("this user may write a read-only folder"));

    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    ScriptedDialogs dialogs;
    ScriptedFirstStart prompt;
    prompt.answers = {FirstStartAnswer::CopySample, FirstStartAnswer::Cancel};
    const auto decision = chooseDataFolder({}, {dir.filePath(QStringLiteral("current")), home, sample},
                                           settings, dialogs, prompt);
    EXPECT_FALSE(decision);
    EXPECT_EQ(prompt.offers.size(), 2);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("The folder %1 cannot be made.")
                                            .arg(native(home + QStringLiteral("/VANTORA/sample"))));
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folder used last is written as an absolute path, and only when it changed.
TEST(DataFolderChoice, FolderUsedLastIsWrittenOnlyWhenItChanges)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        SettingsStore settings(ini);
        EXPECT_EQ(rememberedDataFolder(settings), QString());
        EXPECT_TRUE(rememberDataFolder(settings, dir.filePath(QStringLiteral("data/../data/"))));
        EXPECT_EQ(rememberedDataFolder(settings), dir.filePath(QStringLiteral("data")));
    }
    EXPECT_TRUE(readFile(ini).contains("[VANTORA]\nCatalogue\\DataFolder=")) << readFile(ini).toStdString();

    // A settings file that cannot be written shows whether a write was tried.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(ini).isWritable())
        return skipOrFail(QStringLiteral("this user may write a read-only file"));
    SettingsStore settings(ini);
    EXPECT_TRUE(rememberDataFolder(settings, dir.filePath(QStringLiteral("data"))))
        << "the same folder: no write";
    EXPECT_FALSE(rememberDataFolder(settings, dir.filePath(QStringLiteral("other"))));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
