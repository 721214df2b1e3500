#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace vantora {

// The maker's logo as the windows show it, drawn to the size asked for.
QPixmap logoPixmap(const QSize& size);
// The program's window icon.
QIcon programIcon();

} // namespace vantora
