#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

namespace vantora {

// Window places are given in twips: 1440 to the inch, 15 to a pixel at 100 % scale.
inline int twips(double t)
{
    return qRound(t / 15.0);
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

// The fonts the windows name: "MS Sans Serif" is the platform's user interface
// font, "Courier" a monospaced font.
QFont uiFont(double pointSize = 0);
QFont courierFont(double pointSize = 9.75);

// Sets a widget's background and text colours.
void setColours(QWidget* widget, const QColor& background, const QColor& text = QColor());

} // namespace vantora
