/*
 * Helpers for list boxes and captions in windows laid out in twips. A list's row height is kept in
 * twips as a property on the list. It is turned into pixels at the present design scale each time
 * rows are sized, so setRowHeightTwips, applyRowHeight (which showDesignAt also calls on a scale
 * change) and setEntries all size rows alike. showCaptions sets texts on controls found by their
 * object names.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/DesignArea.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace vantora {

QListWidget* hiddenList(QWidget* parent, const char* name)
{
    auto* list = named(new QListWidget(parent), name);
    list->hide();
    return list;
}

namespace {
// Holds the row height in twips as a double; without it a list has no row height.
const char* const RowHeightProperty = "vantoraDesignRowHeight";

int rowHeightNow(const QListWidget* list)
{
    const QVariant row = list->property(RowHeightProperty);
    // Uses the same rounding as placed controls: for example, 240 twips gives 16 px at scale 1 and
    // 24 px at 1.5. It gives 0 when no height is set.
    return row.isValid() ? scaledTwipsRect(QRectF(0, 0, 0, row.toDouble()), designScaleOf(list)).height() : 0;
}
} // namespace

void setRowHeightTwips(QListWidget* list, double rowTwips)
{
    list->setProperty(RowHeightProperty, rowTwips);
    applyRowHeight(list);
}

void applyRowHeight(QListWidget* list)
{
    const int height = rowHeightNow(list);
    // A list without a row height keeps its items' size hints as they are.
    if (height <= 0)
        return;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(list->width(), height));
}

void fitEntriesAcross(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(false);
}

void setEntries(QListWidget* list, const QStringList& entries)
{
    const int rowHeight = rowHeightNow(list);
    // The counts are compared first, then the texts in order. An identical list skips clear(),
    // which would lose the scroll position and the current item.
    bool same = list->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = list->item(i)->text() == entries[i];
    if (same)
        return;
    list->clear();
    for (const QString& entry : entries) {
        // Constructing the item with the list as parent appends it to the list.
        auto* item = new QListWidgetItem(entry, list);
        if (rowHeight > 0)
            item->setSizeHint(QSize(list->width(), rowHeight));
    }
}

void showCaptions(QWidget* window, const QList<std::pair<QString, QString>>& captions)
{
    for (const auto& [control, text] : captions) {
        // findChild searches only descendants, so the window's own name is checked first.
        // Searching for QObject also finds actions and menus. Objects of other types are passed
        // over.
        QObject* object = window->objectName() == control ? window : window->findChild<QObject*>(control);
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(object))
            label->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(object))
            frame->setTitle(text);
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
        else if (auto* box = qobject_cast<QLineEdit*>(object))
            box->setText(text);
    }
}

} // namespace vantora
