#pragma once

#include "platform/Dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantora {

// A product document that belongs to the quote: the document of a line's
// choice, named by its picture number, that the data folder holds.
struct DataSheet
{
    QString picture;  // the picture number that names it
    QString document; // as the catalogue names it: ".\SGDEBMP\SGDE07.PDF"
    QString file;     // the file in the data folder
    QString part;     // the part code of the first line it belongs to; may be empty
    QString text;     // the item text of that line

    // The part code and the item text, as the choice lists show them: the
    // sheet's entry in the list and its bookmark.
    QString title() const;

    bool operator==(const DataSheet&) const = default;
};

// The data sheets to send with the quote: a list of them with a check box
// each, all checked at first. The sheets checked when the dealer confirms, in
// their order; std::nullopt when he cancels.
std::optional<QList<DataSheet>> chooseDataSheets(Dialogs& dialogs, const QString& title,
                                                 const QList<DataSheet>& sheets);

// What became of one PDF of the quote and its data sheets: whether it was
// written, and the one message to show about it (empty when there is nothing
// to say), with the icon it calls for.
struct QuoteWithSheets
{
    bool written = false;
    int pages = 0;
    QString message;
    MessageIcon icon = MessageIcon::None;
};

// Writes one PDF at path: the quote (the bytes of its PDF; quoteTitle is its
// bookmark), then each sheet whole with its title as its bookmark. A sheet that
// is missing, cannot be read, is damaged or needs a password is left out and
// named in the message with the reason; one whose owner restrictions forbid
// assembly is included and named there too. When the file cannot be written
// nothing is left at path (an existing file stays as it was) and the message
// names the file and the reason.
QuoteWithSheets writeQuoteWithSheets(const QByteArray& quotePdf, const QString& quoteTitle,
                                     const QList<DataSheet>& sheets, const QString& path);

} // namespace vantora
