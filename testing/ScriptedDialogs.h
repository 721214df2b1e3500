#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace vantora::testing {

// Message and input boxes, folder dialogs and the save question for tests:
// every message is recorded, every input box, folder dialog and save question
// takes the next scripted answer of its own queue (cancelled when none is left).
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

    // Takes the next scripted save answer: a path, an empty text for the path
    // proposed, std::nullopt (or no answer left) for Cancel.
    std::optional<QString> saveFileName(const QString& title, const QString& proposedPath,
                                        const QString& filter) override
    {
        saveQuestions.append({title, proposedPath, filter});
        if (saveAnswers.empty())
            return std::nullopt;
        const std::optional<QString> answer = saveAnswers.front();
        saveAnswers.pop_front();
        if (answer && answer->isEmpty())
            return proposedPath;
        return answer;
    }

    struct SaveQuestion
    {
        QString title;
        QString proposedPath;
        QString filter;
    };

    QList<Shown> messages;
    QList<Shown> inputs;
    QList<Shown> folderDialogs; // text: the folder the dialog opened at
    std::deque<std::optional<QString>> answers;
    std::deque<std::optional<QString>> folders; // std::nullopt: cancelled
    QList<SaveQuestion> saveQuestions;
    std::deque<std::optional<QString>> saveAnswers;
};

} // namespace vantora::testing
