#include "platform/ui/Controls.h"

namespace vantora {

QListWidget* hiddenList(QWidget* parent, const char* name)
{
    auto* list = named(new QListWidget(parent), name);
    list->hide();
    return list;
}

void setEntries(QListWidget* list, const QStringList& entries, int rowHeight)
{
    bool same = list->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = list->item(i)->text() == entries[i];
    if (same)
        return;
    list->clear();
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, list);
        if (rowHeight > 0)
            item->setSizeHint(QSize(list->width(), rowHeight));
    }
}

} // namespace vantora
