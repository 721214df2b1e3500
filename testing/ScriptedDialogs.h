#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace vantora::testing {

// Message and input boxes, questions and file dialogs for tests: every
// message is recorded; every input box, "Save changes?" question, folder dialog
// and file chooser takes the next scripted answer of its own queue (cancelled
// when none is left).
class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        QString text;
        QString title;
        MessageIcon icon;
        bool secret = false; // input boxes
    };

    void message(const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.append({text, title, icon});
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString&,
                                 bool secret) override
    {
        inputs.append({prompt, title, MessageIcon::None, secret});
        if (answers.empty())
            return std::nullopt;
        const bool cancelled = !answers.front().has_value();
        const QString text = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled)
            return std::nullopt;
        return text;
    }

    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override
    {
        folderDialogs.append({startFolder, title, MessageIcon::None});
        if (folders.empty())
            return std::nullopt;
        const std::optional<QString> folder = folders.front();
        folders.pop_front();
        return folder;
    }

    SaveChanges askSaveChanges(const QString& text, const QString& title) override
    {
        changeQuestions.append({text, title, MessageIcon::Question});
        if (changeAnswers.empty())
            return SaveChanges::Cancel;
        const SaveChanges answer = changeAnswers.front();
        changeAnswers.pop_front();
        return answer;
    }

    std::optional<QString> openFileName(const QString& caption, const QString& folder,
                                        const QString& filter) override
    {
        fileQuestions.append({caption, folder, filter});
        return nextFileName(folder);
    }

    std::optional<QString> saveFileName(const QString& caption, const QString& proposedPath,
                                        const QString& filter) override
    {
        fileQuestions.append({caption, proposedPath, filter});
        return nextFileName(proposedPath);
    }

    std::optional<QList<bool>> checkEntries(const QString& title, const QString& text,
                                            const QStringList& entries) override
    {
        checkLists.append({title, text, entries});
        if (checkAnswers.empty())
            return std::nullopt;
        std::optional<QList<bool>> answer = checkAnswers.front();
        checkAnswers.pop_front();
        if (answer && answer->isEmpty())
            answer = QList<bool>(entries.size(), true); // OK with every entry as it came
        return answer;
    }

    // A check list as it was shown: its title, its text and its entries.
    struct CheckList
    {
        QString title;
        QString text;
        QStringList entries;
    };
    QList<CheckList> checkLists;
    // The answers to check lists: an empty list is OK with every entry checked,
    // std::nullopt cancels.
    std::deque<std::optional<QList<bool>>> checkAnswers;

    // A file chooser as it was asked: its caption, the folder it opened at or
    // the path it proposed, and the kinds of file it offered.
    struct FileQuestion
    {
        QString caption;
        QString path;
        QString filter;
    };

    QList<Shown> messages;
    QList<Shown> inputs;
    QList<Shown> folderDialogs; // text: the folder the dialog opened at
    std::deque<std::optional<QString>> answers;
    std::deque<std::optional<QString>> folders; // std::nullopt: cancelled
    // "Save changes?" questions (text, title) and their answers.
    QList<Shown> changeQuestions;
    std::deque<SaveChanges> changeAnswers;
    // File choosers and the files chosen: an empty text takes the path offered,
    // std::nullopt cancels.
    QList<FileQuestion> fileQuestions;
    std::deque<std::optional<QString>> fileNames;

private:
    std::optional<QString> nextFileName(const QString& offered)
    {
        if (fileNames.empty())
            return std::nullopt;
        const std::optional<QString> name = fileNames.front();
        fileNames.pop_front();
        if (name && name->isEmpty())
            return offered;
        return name;
    }
};

} // namespace vantora::testing
