#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vantora::sampleart {

// What a picture number shows: the first choice of the catalogue that uses it.
struct Artwork
{
    QString picture;   // two characters, e.g. "07"
    QString part;      // part code, may be empty
    QString text;      // item text
    QString price;     // price text, empty for "NO STOCK"
    QStringList lines; // description lines
};

// The artworks of the catalogue in a data folder, one per picture number other
// than "00", from the choice file and the master item and description files.
QList<Artwork> artworksOf(const QString& dataFolder, QString* error);

// Draws the product picture SGDEBMP/SGDE<nn>.BMP and the one-page product sheet
// SGDEBMP/SGDE<nn>.PDF for every artwork. Needs a QGuiApplication.
bool writeSampleArt(const QString& dataFolder, QTextStream& err);

} // namespace vantora::sampleart
