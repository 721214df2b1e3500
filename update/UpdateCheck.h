#pragma once

#include "catalogue/Catalogue.h"

#include <QStringList>

class QIODevice;

namespace vantora {

// CKUPDATE: the language-file update check at start-up. For every translation
// "B" to "Z" it checks the prompt, item and description file, in that order and
// each on its own: a file that is present (its name matched without regard to
// case) is counted as text, and one with fewer lines than its master's record
// count is extended by copying the master's records from its old count up to the
// master's count, both inclusive, record by record in ascending order, so that a
// stop half-way leaves a valid shorter file which the next start completes.
//
// Sets the update marker to "u" when a file had a count other than its master's
// (unless it is "U"), and after a master update (marker "U") clears the marker on
// disk and makes "A" the working language. A file that cannot be read, written
// or completed from its master gets a log line saying so and is left as it was;
// the check goes on with the others. Slots 4 to 9 are closed on entry and on exit.
struct UpdateCheckResult
{
    QStringList log; // the update log, line by line
    // The line counts of the last prompt, item and description file checked.
    int promptLines = 0;      // LAST_R_7
    int itemLines = 0;        // LAST_R_8
    int descriptionLines = 0; // LAST_R_9
};
UpdateCheckResult CKUPDATE(Catalogue& catalogue);

// The number of lines of a file read as text: every carriage return and line
// feed pair, lone carriage return or lone line feed ends a line, and text after
// the last line end is one more line. The device is read in blocks of blockSize
// bytes. -1 when the device cannot be read.
qint64 countLines(QIODevice& device, qint64 blockSize = qint64(1) << 20);

} // namespace vantora
