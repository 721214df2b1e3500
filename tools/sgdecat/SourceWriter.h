#pragma once

#include "tools/sgdecat/SourceModel.h"

#include <QByteArray>
#include <QString>

namespace vantora::sgdecat {

// The source text of a catalogue, in UTF-8, headed by the comment lines given
// (each written after "# "). Reading it back gives the same catalogue.
QByteArray writeSource(const CatalogueSource& source, const QStringList& comment);

// The comment a dump puts at the head of its source: how the file is read.
QStringList sourceGuide();

} // namespace vantora::sgdecat
