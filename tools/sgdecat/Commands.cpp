#include "tools/sgdecat/Commands.h"

#include "catalogue/CodePage.h"
#include "catalogue/DataFolder.h"
#include "tools/sgdecat/Decompiler.h"
#include "tools/sgdecat/RecordFormat.h"
#include "tools/sgdecat/SourceReader.h"
#include "tools/sgdecat/SourceWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vantora::sgdecat {

namespace {

// The problems, each with the place it concerns; a long list is cut after the
// first fifty, which are enough to go on with.
void report(QTextStream& err, const QString& where, const QList<Problem>& problems)
{
    // Example: 73 problems print the first 50, then one line saying there are 23 more.
    constexpr qsizetype shown = 50;
    for (qsizetype i = 0; i < std::min(shown, problems.size()); ++i) {
        const Problem& p = problems[i];
        // A line of 0 marks a problem with the whole input, so no line number is printed.
        if (p.line > 0)
            err << where << ':' << p.line << ": " << p.message << '\n';
        else
            err << where << ": " << p.message << '\n';
    }
    if (problems.size() > shown)
        err << where << ": and " << problems.size() - shown << " more problems\n";
    err.flush();
}

// QSaveFile writes to a temporary file that replaces the file at path only on commit, and
// cancelWriting drops that temporary file on any failure. The error pointer is written through
// without a check, so it must not be null.
bool saveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Flushed before the commit, which would not notice a flush of its own that
    // stopped half-way on a full disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString usage()
{
    return QStringLiteral("usage: sgdecat build <source> <data-folder>\n"
                          "       sgdecat dump [--codepage NAME] <data-folder> <source>\n"
                          "build writes the catalogue files of a source into a data folder;\n"
                          "dump writes a data folder back as a source that builds the same files.\n");
}

} // namespace

std::optional<CatalogueImage> readCatalogueFolder(const QString& folder, QList<Problem>& problems)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        problems.append({0, QStringLiteral("there is no folder %1").arg(folder)});
        return std::nullopt;
    }
    CatalogueImage image;
    QMap<QString, QString> found;
    // Hidden and system files are listed too. Names that fileFromName does not take as catalogue
    // files are skipped.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto file = fileFromName(entry);
        if (!file)
            continue;
        const QString name = file->name();
        // Two entries that fileFromName gives the same name leave it unclear which one to read, so
        // the whole folder is refused.
        if (found.contains(name)) {
            problems.append({0, QStringLiteral("the folder holds both %1 and %2, which name the same file")
                                    .arg(found.value(name), entry)});
            return std::nullopt;
        }
        found.insert(name, entry);
        QFile f(dir.filePath(entry));
        if (!f.open(QIODevice::ReadOnly)) {
            problems.append({0, QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString())});
            return std::nullopt;
        }
        image.files.insert(name, f.readAll());
    }
    return image;
}

// Stops at the first file that cannot be saved. Files saved before it stay written.
bool writeCatalogueFolder(const CatalogueImage& image, const QString& folder, QList<Problem>& problems)
{
    if (!QDir().mkpath(folder)) {
        problems.append({0, QStringLiteral("cannot make the folder %1").arg(folder)});
        return false;
    }
    const DataFolder data(folder);
    for (auto it = image.files.cbegin(); it != image.files.cend(); ++it) {
        // A file already there keeps the letter case of its name.
        const QString path = data.pathForNew(it.key());
        QString error;
        if (!saveFile(path, it.value(), &error)) {
            problems.append({0, QStringLiteral("cannot write %1: %2").arg(path, error)});
            return false;
        }
    }
    return true;
}

int buildCommand(const QString& sourcePath, const QString& folder, QTextStream& err)
{
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "sgdecat: cannot read " << sourcePath << ": " << file.errorString() << '\n';
        return 1;
    }
    QList<Problem> problems;
    const auto source = readSource(file.readAll(), problems);
    // Compiling follows only a source that could be read. Both stages add to the same problems,
    // which are reported against the source path.
    const auto image = source ? compileCatalogue(*source, problems) : std::nullopt;
    if (!image) {
        report(err, sourcePath, problems);
        return 1;
    }
    if (!writeCatalogueFolder(*image, folder, problems)) {
        // Write failures concern the folder, not a line of the source, so they are reported under
        // the program's name.
        report(err, QStringLiteral("sgdecat"), problems);
        return 1;
    }
    return 0;
}

int dumpCommand(const QString& folder, const QString& sourcePath, const QString& codePage, QTextStream& err)
{
    QList<Problem> problems;
    const auto image = readCatalogueFolder(folder, problems);
    const auto source = image ? decompileCatalogue(*image, codePage, problems) : std::nullopt;
    if (!source) {
        report(err, folder, problems);
        return 1;
    }
    const QByteArray text = writeSource(*source, sourceGuide());
    // The text is read and built once more before it is written: a dump that
    // would not give back the same files is never left behind.
    const auto again = readSource(text, problems);
    const auto rebuilt = again ? compileCatalogue(*again, problems) : std::nullopt;
    // The comparison covers every file name and its bytes. Problems from the second read and
    // compile stay in the list, so the report can show why the two differ.
    if (!rebuilt || rebuilt->files != image->files) {
        problems.append({0, QStringLiteral("the source made from this folder does not build the same files; "
                                           "nothing was written")});
        report(err, folder, problems);
        return 1;
    }
    QString error;
    if (!saveFile(sourcePath, text, &error)) {
        err << "sgdecat: cannot write " << sourcePath << ": " << error << '\n';
        return 1;
    }
    return 0;
}

int runSgdecat(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    // With no arguments, the usage goes to err with status 2. When help is asked for, it goes to
    // out with status 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << usage();
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    // build needs exactly a source and a folder. Any other count falls through to the usage.
    if (command == QLatin1String("build") && args.size() == 2)
        return buildCommand(args[0], args[1], err);
    if (command == QLatin1String("dump")) {
        QString codePage = QString::fromLatin1(CodePage::DefaultName);
        // --codepage is taken only as the first argument of dump, and only with both paths after
        // it, as in dump --codepage NAME folder source.
        if (args.size() == 4 && args[0] == QLatin1String("--codepage")) {
            codePage = args[1];
            args = args.mid(2);
        }
        if (args.size() == 2)
            return dumpCommand(args[0], args[1], codePage, err);
    }
    err << usage();
    return 2;
}

} // namespace vantora::sgdecat
