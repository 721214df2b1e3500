#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace vantora::testing {

// Message and input boxes and folder dialogs for tests: every message is
// recorded, every input box and folder dialog takes the next scripted answer
// (cancelled when none is left).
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

    QList<Shown> messages;
    QList<Shown> inputs;
    QList<Shown> folderDialogs; // text: the folder the dialog opened at
    std::deque<std::optional<QString>> answers;
    std::deque<std::optional<QString>> folders; // std::nullopt: cancelled
};

} // namespace vantora::testing
