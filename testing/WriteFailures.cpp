/*
 * Takes snapshots of a folder's files and checks them after a write that failed part way.
 * onlyWholeRecords compares the snapshot taken now with one from before and one of what the whole
 * operation makes. Each catalogue file must then be made of whole records, each one old or new.
 * FileSizeLimit sets the file size limit that makes such writes fail.
 */
#include "testing/WriteFailures.h"

#include "catalogue/Records.h"
#include "testing/CatalogueBuilder.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <csignal>

namespace vantora::testing {

FolderFiles folderFiles(const QString& folder)
{
    FolderFiles files;
    const QDir dir(folder);
    // Hidden and system files are included, so a hidden temporary file left by a failed write is
    // caught as well.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

int catalogueRecordLength(const QString& fileName)
{
    const QString name = fileName.toUpper();
    if (!name.startsWith(QLatin1String("SGDEC")) || !name.endsWith(QLatin1String(".DAT")))
        return 0;
    // One letter after the digit makes 11 characters, as in "SGDEC1B.DAT" beside the 10 of
    // "SGDEC1.DAT". The two files of each pair hold different records.
    const bool language = name.size() == 11; // "SGDEC1B.DAT" beside "SGDEC1.DAT"
    // Index 5 is the digit right after "SGDEC"; any other digit gives 0, so the file counts as no
    // catalogue file.
    switch (name.at(5).unicode()) {
    case '1':
        return language ? recordLength<PromptRecord> : recordLength<QuestionRecord>;
    case '2':
        return language ? recordLength<ItemRecord> : recordLength<ChoiceRecord>;
    case '3':
        return language ? recordLength<DescriptionRecord> : recordLength<LinkRecord>;
    }
    return 0;
}

::testing::AssertionResult onlyWholeRecords(const FolderFiles& before, const FolderFiles& after,
                                            const FolderFiles& now)
{
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString& name = it.key();
        const QByteArray& bytes = it.value();
        const bool wasThere = before.contains(name);
        const bool willBe = after.contains(name);
        if (!wasThere && !willBe)
            return ::testing::AssertionFailure() << "a file is left behind: " << name.toStdString();
        const QByteArray old = before.value(name);
        const QByteArray made = after.value(name);
        // A file equal to either snapshot passes whole; only a file that matches neither goes on
        // to the record check.
        if ((wasThere && bytes == old) || (willBe && bytes == made))
            continue;
        const int length = catalogueRecordLength(name);
        // Only a catalogue file present in both snapshots may be a mix; a file that is new or
        // removed must match its one version exactly.
        if (length == 0 || !wasThere || !willBe)
            return ::testing::AssertionFailure()
                   << name.toStdString() << " is neither as before nor complete";
        // A mix of whole records lies between the two lengths. With records of 10 bytes, an old
        // file of 60 and a new one of 80 may leave 60, 70 or 80 bytes.
        if (bytes.size() < std::min(old.size(), made.size()) ||
            bytes.size() > std::max(old.size(), made.size()))
            return ::testing::AssertionFailure()
                   << name.toStdString() << " has " << bytes.size() << " bytes, before " << old.size()
                   << ", after " << made.size();
        // Each record is compared with the same slice of both versions. Record numbers in the
        // message count from 1.
        for (qsizetype at = 0; at < bytes.size(); at += length) {
            const QByteArray record = bytes.mid(at, length);
            if (record != old.mid(at, length) && record != made.mid(at, length))
                return ::testing::AssertionFailure() << name.toStdString() << " record " << (at / length + 1)
                                                     << " is half written: \"" << record.toStdString() << '"';
        }
    }
    // A file that the operation keeps but that the failure removed fails the check; a file the
    // operation removes may be gone.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()) && after.contains(it.key()))
            return ::testing::AssertionFailure() << it.key().toStdString() << " is gone";
    }
    return ::testing::AssertionSuccess();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The previous handler is kept for the destructor to put back.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace vantora::testing
