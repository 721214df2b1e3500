/*
 * Gives a window a menu bar at the top of a vertical layout. If the window already has a layout,
 * the bar is added to it. Otherwise the window's direct child controls move into a new area below
 * the bar, each keeping its geometry relative to that area. Either way, the window grows by the
 * bar's hinted height.
 */
#include "platform/ui/MenuArea.h"

#include <QLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

namespace vantora {

void putBelowMenuBar(QWidget& window, QMenuBar& bar)
{
    if (QLayout* layout = window.layout()) {
        // A window laid out already (a design area): the bar goes above its content.
        layout->setMenuBar(&bar);
        // The window grows so that its content keeps its height under the bar.
        window.resize(window.width(), window.height() + bar.sizeHint().height());
        return;
    }
    auto* area = new QWidget(&window);
    area->setObjectName(QStringLiteral("ClientArea"));
    // Only direct children move; their own children go with them.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        // The new area is already a direct child. Top-level widgets parented to the window, such
        // as dialogs, stay where they are.
        if (control == area || control == &bar || control->isWindow())
            continue;
        // setParent hides a widget, so each control's state is restored. Only controls hidden on
        // purpose stay hidden; the rest show with the window.
        const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect place = control->geometry();
        control->setParent(area);
        control->setGeometry(place);
        control->setHidden(hidden);
    }

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(&bar);
    layout->addWidget(area);
    window.resize(window.width(), window.height() + bar.sizeHint().height());
}

} // namespace vantora
