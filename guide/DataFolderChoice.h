#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantora {

class Dialogs;
class SettingsStore;

// What the program was asked for on its command line.
struct StartOptions
{
    QString dataFolder; // --data DIR; empty when not given
    QString quoteFile;  // a quote file to open once the program has started; empty when none
};

// The catalogue files start-up cannot do without, in the order it opens them:
// the structure files and the English master files. A translation's files may
// be missing; start-up then goes on in English.
QStringList requiredCatalogueFiles();

// The first of those files that the folder lacks (names are matched without
// regard to case), or empty when the folder holds the catalogue.
QString missingCatalogueFile(const QString& folder);
inline bool holdsCatalogue(const QString& folder)
{
    return missingCatalogueFile(folder).isEmpty();
}

// Whether the folder holds any of those files: a folder that holds some is a
// catalogue with a file missing rather than no catalogue at all.
bool holdsAnyCatalogueFile(const QString& folder);

// The missing-file message: which file is missing and in which folder.
QString missingCatalogueMessage(const QString& folder, const QString& file);

// The sample catalogue that comes with the program, looked for from the folder
// of the program file: <prefix>/share/vantora/sample beside <prefix>/bin for an
// installed program, <build>/sample-data beside <build>/bin in a build tree.
// Empty when neither holds a catalogue.
QString findSampleCatalogue(const QString& programFolder);

// The folder in the user's home that a copy of the sample is made in.
QString sampleCopyFolder(const QString& homeFolder);

// Copies the sample folder with its subfolders into target, which is made when
// missing. Files already in target are kept as they are, so a copy made earlier
// keeps what the dealer changed in it. Every copied file can be written by its
// owner. Returns what went wrong, or an empty text.
QString copySampleCatalogue(const QString& sample, const QString& target);

// The per-user setting that holds the data folder used last: title "VANTORA",
// section "Catalogue", key "DataFolder".
QString rememberedDataFolder(const SettingsStore& settings);
// Stores the folder as the one used last, once the program has started on it;
// the store is written only when the folder differs from what it holds.
bool rememberDataFolder(SettingsStore& settings, const QString& folder);

// What the first-start window offers: a folder of the user's choice, or a copy
// of the sample catalogue.
struct FirstStartOffer
{
    QString note;         // why the offer is made beyond a first start, or empty
    QString sampleFolder; // where the sample is copied to; empty when no sample came with the program
};

enum class FirstStartAnswer { ChooseFolder, CopySample, Cancel };

// The first-start window as the choice of the data folder sees it.
class FirstStartPrompt
{
public:
    virtual ~FirstStartPrompt() = default;
    virtual FirstStartAnswer ask(const FirstStartOffer& offer) = 0;
};

// Where the data folder came from.
enum class DataFolderSource { Argument, CurrentFolder, Remembered, ChosenFolder, SampleCopy };

struct DataFolderDecision
{
    QString folder; // absolute path
    DataFolderSource source;
};

// A folder whose catalogue files are all there but that start-up could not
// open (a file that cannot be read): the choice is made again with the reason,
// and that folder is not taken again unless the dealer chooses it.
struct FailedStart
{
    QString folder;
    QString reason;
};

// The places the choice looks at, given from outside so that tests set them.
struct StartPlaces
{
    QString currentFolder; // the working folder the program was started in
    QString homeFolder;    // the user's home folder
    QString sampleFolder;  // the sample that came with the program (findSampleCatalogue), or empty
};

// The data folder, in this order: the folder named on the command line; the
// current folder when it holds any of the catalogue's files; the folder used last when it
// still holds it; otherwise the first-start window, until the user chooses a
// folder that holds the catalogue, takes a copy of the sample, or cancels
// (std::nullopt). A chosen folder without the catalogue gets the missing-file
// message and the offer again. Nothing is written before a folder is decided
// on, except the copy of the sample the user asked for.
std::optional<DataFolderDecision> chooseDataFolder(const StartOptions& options, const StartPlaces& places,
                                                   const SettingsStore& settings, Dialogs& dialogs,
                                                   FirstStartPrompt& prompt,
                                                   const std::optional<FailedStart>& failed = std::nullopt);

} // namespace vantora
