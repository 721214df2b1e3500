#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace vantora {

// The maker's logo as the windows show it, drawn to the size asked for.
QPixmap logoPixmap(const QSize& size);
// The program's window icon, and its picture drawn at size x size pixels (the
// installed icons are made from it).
QIcon programIcon();
QPixmap programIconPixmap(int size);

} // namespace vantora
