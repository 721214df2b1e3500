#pragma once

#include "tools/sgdecat/Compiler.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace vantora::sgdecat {

// The catalogue files of a data folder, found without regard to letter case.
// Other files of the folder are left alone.
std::optional<CatalogueImage> readCatalogueFolder(const QString& folder, QList<Problem>& problems);
// Writes every file of the image into the folder (made when missing), each
// through a temporary file, so that a failed write leaves the old file whole.
bool writeCatalogueFolder(const CatalogueImage& image, const QString& folder, QList<Problem>& problems);

// sgdecat build <source> <data-folder>
int buildCommand(const QString& sourcePath, const QString& folder, QTextStream& err);
// sgdecat dump [--codepage NAME] <data-folder> <source>
int dumpCommand(const QString& folder, const QString& sourcePath, const QString& codePage, QTextStream& err);

// The program: the arguments without the program name. Returns the exit status:
// 0 done, 1 the input could not be used, 2 a wrong command line.
int runSgdecat(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace vantora::sgdecat
