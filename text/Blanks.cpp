/*
 * Moves two indexes inward past spaces, then copies the slice between them.
 */
#include "text/Blanks.h"

namespace vantora {

QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    // Bounded by first, so all-blank text gives an empty slice.
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(first, end - first).toString();
}

} // namespace vantora
