#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantora {

enum class MessageIcon { None, Question, Information, Warning, Critical };

// The answers to "Save changes to ...?".
enum class SaveChanges { Save, Discard, Cancel };

// The message box, the input box, the question whether to save changes, the
// folder dialog and the file choosers. The windows use the real ones; tests
// give a scripted stand-in that records what was shown and answers from a
// queue. The questions that only some windows ask are answered "Cancel" by a
// stand-in that does not script them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message box with an OK button.
    virtual void message(const QString& text, const QString& title, MessageIcon icon) = 0;

    // An input box; std::nullopt when it is cancelled. A secret answer is not echoed.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText, bool secret = false) = 0;

    // A question with the buttons Save, Discard and Cancel.
    virtual SaveChanges askSaveChanges(const QString& /*text*/, const QString& /*title*/)
    {
        return SaveChanges::Cancel;
    }

    // The folder dialog, opened at startFolder: the folder chosen, or std::nullopt
    // when it is cancelled. A stand-in without one answers as if it was cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& startFolder)
    {
        Q_UNUSED(title);
        Q_UNUSED(startFolder);
        return std::nullopt;
    }

    // The file to open, looked for from folder; std::nullopt when cancelled.
    // filter names the kinds of file offered, e.g. "VANTORA quotes (*.vqt)".
    virtual std::optional<QString> openFileName(const QString& /*caption*/, const QString& /*folder*/,
                                                const QString& /*filter*/)
    {
        return std::nullopt;
    }

    // Where to save a file: the path chosen, proposedPath (folder and name)
    // offered first, the file types in Qt's filter form ("PDF files (*.pdf)").
    // The question asks before a file that exists is replaced. std::nullopt
    // when it is cancelled; a stand-in that cannot ask cancels.
    virtual std::optional<QString> saveFileName(const QString& /*title*/, const QString& /*proposedPath*/,
                                                const QString& /*filter*/)
    {
        return std::nullopt;
    }

    // A list of entries under a text, each with a check box, all checked at
    // first, with OK and Cancel: for each entry whether it was checked when OK
    // was pressed; std::nullopt when it is cancelled. A stand-in that cannot
    // ask cancels.
    virtual std::optional<QList<bool>> checkEntries(const QString& /*title*/, const QString& /*text*/,
                                                    const QStringList& /*entries*/)
    {
        return std::nullopt;
    }
};

// A file name chosen in a save dialog with the suffix its type needs: "." and
// the suffix are added unless the name ends in them already, in any letter
// case. A dot elsewhere in the name does not count: "Miller Bros. Ltd" becomes
// "Miller Bros. Ltd.vqt".
inline QString withSuffix(const QString& path, QLatin1String suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

} // namespace vantora
