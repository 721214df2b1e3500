#pragma once

#include "app/Program.h"
#include "platform/Dialogs.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vantora::fuzz {

// One fuzz input holds several files, separated by this line.
inline constexpr char Separator[] = "\n--8<--\n";

// The parts of an input, in order; a missing part is empty.
QList<QByteArray> splitInput(const std::uint8_t* data, std::size_t size, int parts);

// Message and input boxes that nobody answers.
class SilentDialogs final : public Dialogs
{
public:
    void message(const QString&, const QString&, MessageIcon) override {}
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
};

// A data folder made once per fuzzing process and filled anew for every input,
// with the program without windows over it.
class FuzzFolder
{
public:
    FuzzFolder();
    // Empties the folder and writes each named file that has a part.
    void fill(const QStringList& names, const QList<QByteArray>& parts);
    QString path() const { return m_dir.path(); }
    // A fresh program over the folder (the files are not opened yet).
    std::unique_ptr<Program> newProgram();

private:
    QTemporaryDir m_dir;
    FixedSystemFormat m_format;
    SilentDialogs m_dialogs;
    ProgramStarter m_starter;
};

// The six catalogue files in the order of a fuzz input.
QStringList catalogueNames();

// A QCoreApplication for the whole fuzzing process.
void ensureApplication();

} // namespace vantora::fuzz
