#pragma once

#include "testing/CatalogueBuilder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace vantora::testing {

// A catalogue whose start question leads to the documents question 1847: the
// first and third choices have documents 07 and 08, the second none.
inline CatalogueBuilder documentsCatalogue()
{
    CatalogueBuilder b;
    b.addQuestion(2, QStringLiteral("Please select Language"),
                  {{.text = QStringLiteral("English"), .next = 1847}});
    b.addQuestion(1847, QStringLiteral("Select a product document"),
                  {{.text = QStringLiteral("Controller manual"), .picture = QStringLiteral("07"), .next = 3},
                   {.text = QStringLiteral("Price list"), .picture = QStringLiteral("00"), .next = 3},
                   {.text = QStringLiteral("Valve manual"), .picture = QStringLiteral("08"), .next = 3}});
    b.addQuestion(3, QStringLiteral("Select the cable"),
                  {{.text = QStringLiteral("Cable 10 m"), .next = 19955}});
    return b;
}

// Makes a file with its folders.
inline void placeFile(const QString& path, const QByteArray& bytes = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, bytes);
}

// Places a stand-in for the Reader at path: a shell script that writes the
// number of its arguments, each argument and its working folder, one a line,
// into the file record (first under another name, so the file appears whole).
inline void placeReader(const QString& path, const QString& record)
{
    placeFile(path, "#!/bin/sh\n"
                    "out='" +
                        record.toUtf8() +
                        "'\n"
                        "{ printf '%s\\n' \"$#\" \"$@\"; pwd; } > \"$out.part\"\n"
                        "mv \"$out.part\" \"$out\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the started Reader recorded, once it has run (empty if it never does).
inline QByteArray waitForRecord(const QString& record)
{
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!QFile::exists(record) && !deadline.hasExpired())
        QThread::msleep(10);
    return readFile(record);
}

// Names of files a shell would have made, had it read one of the test's paths.
inline bool injectedAnywhere(const QString& folder)
{
    if (QFile::exists(QStringLiteral("INJECTED")))
        return true;
    QStringList stack{folder};
    while (!stack.isEmpty()) {
        const QDir dir(stack.takeLast());
        if (dir.exists(QStringLiteral("INJECTED")))
            return true;
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            stack << dir.filePath(sub);
    }
    return false;
}

} // namespace vantora::testing
