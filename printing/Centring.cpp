#include "printing/Centring.h"

#include "printing/LinePrinter.h"

namespace vantora {

QString FNCTR(const QString& CTR, int ML)
{
    const QString t = trimBlanks(CTR);
    const qsizetype room = ML - t.size();
    if (room <= 0)
        return t;
    // Half of room, a whole or a half; a half goes to the even neighbour.
    qsizetype blanks = room / 2;
    if (room % 2 != 0 && blanks % 2 != 0)
        ++blanks;
    return QString(blanks, QLatin1Char(' ')) + t;
}

} // namespace vantora
