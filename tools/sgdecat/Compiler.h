#pragma once

#include "tools/sgdecat/SourceModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace vantora::sgdecat {

// The data files of a catalogue, by file name in capitals ("SGDEC2B.DAT").
struct CatalogueImage
{
    QMap<QString, QByteArray> files;
};

// Builds the data files from a source: gives out the record numbers the source
// leaves out (question texts from prompt 202, descriptions in blocks of three
// lines, identical items and descriptions sharing one record), links each
// question's choices in their order, checks every link and writes the header
// records with their counts and switches. Records a source gives raw are
// written as they stand and are not checked. Returns std::nullopt and adds to
// problems when the source cannot be built.
std::optional<CatalogueImage> compileCatalogue(const CatalogueSource& source, QList<Problem>& problems);

} // namespace vantora::sgdecat
