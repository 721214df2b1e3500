#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace vantora::testing {

// Message and input boxes for tests: every message is recorded, every input box
// takes the next scripted answer (cancelled when none is left); so do the
// questions whether to save changes and the file choosers, each from its own queue.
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

    SaveChanges askSaveChanges(const QString& text, const QString& title) override
    {
        saveQuestions.append({text, title, MessageIcon::Question});
        if (saveAnswers.empty())
            return SaveChanges::Cancel;
        const SaveChanges answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::optional<QString> openFileName(const QString& caption, const QString& folder,
                                        const QString&) override
    {
        fileQuestions.append({caption, folder, MessageIcon::None});
        return nextFileName();
    }
    std::optional<QString> saveFileName(const QString& caption, const QString& proposedPath,
                                        const QString&) override
    {
        fileQuestions.append({caption, proposedPath, MessageIcon::None});
        return nextFileName();
    }

    QList<Shown> messages;
    QList<Shown> inputs;
    std::deque<std::optional<QString>> answers;
    // "Save changes?" questions (text, title) and their answers.
    QList<Shown> saveQuestions;
    std::deque<SaveChanges> saveAnswers;
    // File choosers (caption, and the folder or proposed path in title) and the
    // files chosen; std::nullopt cancels.
    QList<Shown> fileQuestions;
    std::deque<std::optional<QString>> fileNames;

private:
    std::optional<QString> nextFileName()
    {
        if (fileNames.empty())
            return std::nullopt;
        const std::optional<QString> name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

} // namespace vantora::testing
