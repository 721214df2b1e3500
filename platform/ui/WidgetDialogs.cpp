/*
 * Implements the Dialogs interface with modal Qt dialogs parented to m_parent. m_parent is a
 * QPointer, so it becomes null once that window is destroyed. Each call builds its dialog, runs it
 * with exec and turns the outcome into a return value, mapping cancellation to std::nullopt or
 * SaveChanges::Cancel. An empty title becomes the application name in every method except
 * openFileName, which passes its caption through unchanged. Dialogs built on the stack are
 * destroyed on return, together with the child widgets they own.
 */
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

namespace vantora {

namespace {
// MessageIcon::None, and any value outside the listed cases, falls through to NoIcon.
QMessageBox::Icon toIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// Blocks until the box is closed; with only an OK button there is nothing to return.
void WidgetDialogs::message(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(toIcon(icon), title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

std::optional<QString> WidgetDialogs::input(const QString& prompt, const QString& title,
                                            const QString& defaultText, bool secret)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    // A rejected dialog gives nullopt while an accepted empty text gives an empty string, so
    // callers can tell a cancel from an empty answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

SaveChanges WidgetDialogs::askSaveChanges(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setDefaultButton(QMessageBox::Save);
    // Save is the default button. Any result other than Save or Discard, including closing the
    // box, maps to Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChanges::Save;
    case QMessageBox::Discard:
        return SaveChanges::Discard;
    default:
        return SaveChanges::Cancel;
    }
}

std::optional<QString> WidgetDialogs::openFileName(const QString& caption, const QString& folder,
                                                   const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
    // An empty path from the static chooser means the user cancelled, and it maps to nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> WidgetDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    // As with files, an empty result means no folder was chosen.
    const QString folder = QFileDialog::getExistingDirectory(
        m_parent, title.isEmpty() ? QApplication::applicationName() : title, startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> WidgetDialogs::saveFileName(const QString& title, const QString& proposedPath,
                                                   const QString& filter)
{
    // The proposed path is split into folder, file name and suffix. For /work/report.txt the
    // dialog opens in /work with report.txt selected, and it adds .txt to a name typed without a
    // suffix. absolutePath resolves a relative path against the current directory.
    QFileDialog dialog(m_parent, title.isEmpty() ? QApplication::applicationName() : title);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // An accepted dialog with no selected file still counts as no answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QList<bool>> WidgetDialogs::checkEntries(const QString& title, const QString& text,
                                                       const QStringList& entries)
{
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("CheckListDialog"));
    dialog.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("lblText"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstEntries"));
    // Every entry starts checked, shows its full text as a tool tip, and can be checked but not
    // edited.
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setToolTip(entry);
    }
    // With no entries the list is hidden, and an accepted dialog then returns an empty list, not
    // nullopt.
    list->setVisible(!entries.isEmpty());
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("buttons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // States are read while the dialog still exists. Items were added in entry order and the list
    // is not sorted, so index i matches entries[i].
    QList<bool> checked;
    for (int i = 0; i < list->count(); ++i)
        checked.append(list->item(i)->checkState() == Qt::Checked);
    return checked;
}

} // namespace vantora
