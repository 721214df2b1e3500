/*
 * Converts design places in twips to pixels, and keeps each control's twips place and design font
 * as properties. That lets showDesignAt re-place and re-font controls at a new scale. placeTwips
 * and setDesignFont apply the scale the widget has now, found through designScaleOf. Fonts named
 * by the design go through one shared resolver, made on first use.
 */
#include "platform/ui/Twips.h"

#include "platform/fonts/DesignFonts.h"
#include "platform/ui/DesignArea.h"

#include <QApplication>
#include <QPalette>

namespace vantora {

namespace {

const char* const PlaceProperty = "vantoraDesignPlace";
const char* const FontProperty = "vantoraDesignFont";

// The fonts of the windows: one resolution for the whole process, so that each
// name is looked up once and logged once.
const DesignFonts& windowFonts()
{
    // A function-local static is built on first call; C++11 makes that initialisation thread-safe.
    static const DesignFonts fonts;
    return fonts;
}

} // namespace

QRect scaledTwipsRect(const QRectF& place, double scale)
{
    const double f = scale / 15.0;
    // For example, 1440 twips is 96 px at scale 1 and 144 px at 1.5. Each value is rounded on its
    // own, so a right edge can differ by a pixel from rounding left plus width.
    return QRect(qRound(place.left() * f), qRound(place.top() * f), qRound(place.width() * f),
                 qRound(place.height() * f));
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    const QRectF place(left, top, width, height);
    widget->setProperty(PlaceProperty, place);
    // A widget placed before it stands in a design area gets scale 1 here; showDesignAt re-places
    // it later.
    widget->setGeometry(scaledTwipsRect(place, designScaleOf(widget)));
}

QRectF designPlace(const QWidget* widget)
{
    return widget->property(PlaceProperty).toRectF();
}

QFont designFont(const QString& name, double pointSize, bool bold, bool italic)
{
    QFont font = windowFonts().font(name, pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont uiFont(double pointSize)
{
    return designFont(QStringLiteral("MS Sans Serif"), pointSize);
}

QFont courierFont(double pointSize)
{
    return designFont(QStringLiteral("Courier"), pointSize);
}

QFont defaultDesignFont()
{
    return uiFont(8.25);
}

void useDesignFonts()
{
    QApplication::setFont(defaultDesignFont());
}

void setDesignFont(QWidget* widget, const QFont& font)
{
    widget->setProperty(FontProperty, font);
    widget->setFont(scaledFont(font, designScaleOf(widget)));
}

QFont designFontOf(const QWidget* widget)
{
    const QVariant font = widget->property(FontProperty);
    // A control never given a font reports the design's default font.
    return font.isValid() ? font.value<QFont>() : defaultDesignFont();
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    // An invalid colour, the default for text, leaves that palette role alone.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        // A palette background is painted only with automatic filling on.
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
}

} // namespace vantora
