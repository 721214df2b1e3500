#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace vantora {

QFont uiFont(double pointSize)
{
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

QFont courierFont(double pointSize)
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    return font;
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
}

} // namespace vantora
