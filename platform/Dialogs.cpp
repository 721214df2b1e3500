/*
 * Asks for a save path until it carries the required suffix and either names no existing file or
 * the user agrees to replace it. If the suffix had to be added, the dialog's own replace question
 * never saw the final name, so the question is asked here. On "no" the dialog reopens, offering
 * the suffixed path.
 */
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vantora {

std::optional<QString> saveFileNameWithSuffix(Dialogs& dialogs, const QString& title,
                                              const QString& proposedPath, const QString& filter,
                                              QLatin1String suffix)
{
    QString offered = proposedPath;
    for (;;) {
        const std::optional<QString> chosen = dialogs.saveFileName(title, offered, filter);
        if (!chosen || chosen->isEmpty())
            return std::nullopt;
        const QString path = withSuffix(*chosen, suffix);
        if (path == *chosen || !QFileInfo::exists(path))
            return path;
        const QString question =
            QCoreApplication::translate("Dialogs", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(path).fileName());
        if (dialogs.askYesNo(question, title))
            return path;
        offered = path;
    }
}

} // namespace vantora
