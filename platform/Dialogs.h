#pragma once

#include <QString>

#include <optional>

namespace vantora {

enum class MessageIcon { None, Question, Information, Warning, Critical };

// The message box, the input box, the folder dialog and the question where to
// save a file. The windows use the real ones; tests give a scripted stand-in
// that records what was shown and answers from a queue.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message box with an OK button.
    virtual void message(const QString& text, const QString& title, MessageIcon icon) = 0;

    // An input box; std::nullopt when it is cancelled. A secret answer is not echoed.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText, bool secret = false) = 0;

    // The folder dialog, opened at startFolder: the folder chosen, or std::nullopt
    // when it is cancelled. A stand-in without one answers as if it was cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& startFolder)
    {
        Q_UNUSED(title);
        Q_UNUSED(startFolder);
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
};

} // namespace vantora
