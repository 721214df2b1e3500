#pragma once

#include "printing/LinePrinter.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

namespace vantora {

inline void PrintTo(const PrintedBlock& block, std::ostream* os)
{
    *os << "lines " << block.first << "-" << block.last;
}

} // namespace vantora

namespace vantora::printtest {

inline QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The lines of a page as one text, so that a failed comparison shows them whole.
inline std::string pageText(const PrintedPage& page)
{
    return page.texts().join(QLatin1Char('\n')).toStdString();
}

inline std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The lines that carry text, without the blanks at their ends, and without
// skipColumns columns at their start (the left margin of a sheet read back).
inline QStringList textLines(const QStringList& lines, int skipColumns = 0)
{
    QStringList result;
    for (QString line : lines) {
        line.remove(QLatin1Char('\f'));
        while (!line.isEmpty() && line.back() == QLatin1Char(' '))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        result.append(line.mid(skipColumns));
    }
    return result;
}

} // namespace vantora::printtest
