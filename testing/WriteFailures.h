#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace vantora::testing {

// Every file of a folder by name, with its bytes.
using FolderFiles = QMap<QString, QByteArray>;
FolderFiles folderFiles(const QString& folder);

// The record length of a catalogue file, known by its name; 0 for other files.
int catalogueRecordLength(const QString& fileName);

// After a failed write: the folder holds no file that was neither there before
// nor after the whole operation, and every catalogue file consists of whole
// records each of which is as it was before or as the whole operation made it
// (a file made new is whole or absent).
::testing::AssertionResult onlyWholeRecords(const FolderFiles& before, const FolderFiles& after,
                                            const FolderFiles& now);

// A full disk for as long as it lives: no file of the process may grow beyond
// the given size (RLIMIT_FSIZE). The signal that a longer write would raise is
// ignored, so that the write fails with EFBIG as it would with ENOSPC.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace vantora::testing
