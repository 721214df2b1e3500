#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QWidget>

namespace vantora {

// Window places are given in twips: 1440 to the inch, 15 to a pixel at the
// design size (96 dots per inch, 100 %).
inline int twips(double t)
{
    return qRound(t / 15.0);
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A place in twips in pixels at a scale of the design: at 1 the design place.
QRect scaledTwipsRect(const QRectF& place, double scale);

// Puts the control at its design place. The place is kept with the control, so
// that a window whose design grows with it (DesignArea) puts it at the same
// place of the larger design; in such a window the control is placed at the
// scale the design has now.
void placeTwips(QWidget* widget, double left, double top, double width, double height);
// The design place of a control, in twips; empty when it has none.
QRectF designPlace(const QWidget* widget);

// The fonts of the windows, by the names of the design: "MS Sans Serif" is the
// font of every control that names none (at 8.25 points), "Courier" the
// monospaced font of amounts. The names resolve to faces with the same widths
// (platform/fonts/DesignFonts), the same for every window of both programs.
QFont designFont(const QString& name, double pointSize, bool bold = false, bool italic = false);
QFont uiFont(double pointSize = 8.25);
QFont courierFont(double pointSize = 9.75);
// The design's default font: "MS Sans Serif" 8.25.
QFont defaultDesignFont();
// Makes the design's default font the application's font, so that menus,
// status bars and message boxes use it too. Called once by each program.
void useDesignFonts();

// Gives the control a font of the design. The font is kept with the control, so
// that a design that grows with its window grows the font with it.
void setDesignFont(QWidget* widget, const QFont& font);
// The design font of a control at the design size: the one it was given, else
// the design's default font.
QFont designFontOf(const QWidget* widget);

// Sets a widget's background and text colours.
void setColours(QWidget* widget, const QColor& background, const QColor& text = QColor());

} // namespace vantora
