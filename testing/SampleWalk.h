#pragma once

#include "guide/Guide.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vantora::testing {

// Copies a folder with everything in it (the sample catalogue into a test's own
// folder, before the test writes to it).
inline void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), to + QLatin1Char('/') + name)) << name.toStdString();
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(source.filePath(name), to + QLatin1Char('/') + name);
}

// The README's quote on the sample catalogue with a second purchase option (the
// Duo-Kit): the beginnings of the choices, question by question, to code 19955.
inline const QStringList& sampleSecondOptionQuote()
{
    static const QStringList steps = {QStringLiteral("Irrigation controller systems"),
                                      QStringLiteral("Residential garden"),
                                      QStringLiteral("7 to 12 zones"),
                                      QStringLiteral("Mains water supply"),
                                      QStringLiteral("KSM-318-12ST-IN"),
                                      QStringLiteral("KSM-300QS"),
                                      QStringLiteral("KSM-382"),
                                      QStringLiteral("RCD352"),
                                      QStringLiteral("KSM-5805-250"),
                                      QStringLiteral("KSM-5810")};
    return steps;
}

// Double-clicks, question by question, the choice whose text begins as given.
inline void walk(Guide& guide, const QStringList& steps)
{
    for (const QString& step : steps) {
        int row = -1;
        for (int i = 0; i < guide.choices().size() && row < 0; ++i)
            if (guide.choices()[i].text.trimmed().startsWith(step))
                row = i;
        ASSERT_GE(row, 0) << step.toStdString() << " in " << guide.view().Label1.toStdString();
        guide.clickChoice(row);
        guide.doubleClickChoice();
    }
}

} // namespace vantora::testing
