#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace vantora {

// Message and input boxes, questions, the folder dialog and the file choosers
// as real modal dialogs over a parent window.
class WidgetDialogs final : public Dialogs
{
public:
    explicit WidgetDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, const QString& title, MessageIcon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 bool secret) override;
    SaveChanges askSaveChanges(const QString& text, const QString& title) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    std::optional<QString> openFileName(const QString& caption, const QString& folder,
                                        const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& proposedPath,
                                        const QString& filter) override;
    // A dialog "CheckListDialog": the text, a list "lstEntries" of checkable
    // entries, and the buttons OK and Cancel.
    std::optional<QList<bool>> checkEntries(const QString& title, const QString& text,
                                            const QStringList& entries) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace vantora
