#pragma once

#include "tools/sgdecat/SourceModel.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace vantora::sgdecat {

// Reads a catalogue source (YAML, UTF-8). Checks everything that can be checked
// where it is written: unknown keys, keys given twice, numbers, prices, texts
// the code page cannot hold or that are too long for their field. Links between
// records are checked when the catalogue is built. Returns std::nullopt and adds
// to problems, each with its source line, when the source is not usable.
std::optional<CatalogueSource> readSource(const QByteArray& text, QList<Problem>& problems);

} // namespace vantora::sgdecat
