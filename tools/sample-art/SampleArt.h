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

// A further page of a product sheet: a heading and its lines.
struct SheetPage
{
    QString heading;
    QStringList lines;
};

// Draws the product picture SGDEBMP/SGDE<nn>.BMP and the product sheet
// SGDEBMP/SGDE<nn>.PDF for every artwork: a page of the item (its picture,
// description and price), then the further pages the catalogue source gives
// for its picture number (its "sheets" section), when a source is named.
// Needs a QGuiApplication.
bool writeSampleArt(const QString& dataFolder, const QString& sourcePath, QTextStream& err);

} // namespace vantora::sampleart
