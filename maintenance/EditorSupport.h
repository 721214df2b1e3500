#pragma once

#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <optional>

namespace vantora {

class Catalogue;
class Dialogs;
class SystemFormat;

// File slots of the master files while the maintenance window edits.
inline constexpr int MasterPromptSlot = 7;      // F_N7
inline constexpr int MasterItemSlot = 8;        // F_N8
inline constexpr int MasterDescriptionSlot = 9; // F_N9

// A scroll bar as the window has it: its range, steps, value and whether it is
// on show. Its change event also fires when the program sets the value: set()
// and setRange() say whether the value changed, and the editor that owns the
// bar then runs the event.
struct ScrollBar
{
    int min = 0;
    int max = 32767;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    bool visible = false;

    // Moves the value within the range; true when it changed.
    bool set(int v)
    {
        v = std::clamp(v, min, max);
        if (v == value)
            return false;
        value = v;
        return true;
    }
    // A new range and steps; true when the value had to move into the range.
    bool setRange(int newMin, int newMax, int small, int large)
    {
        min = newMin;
        max = std::max(newMin, newMax);
        smallChange = small;
        largeChange = large;
        return set(value);
    }
};

// What the maintenance window asks of the rest of the program.
class MaintenanceHost
{
public:
    virtual ~MaintenanceHost() = default;
    // GETPROMTS: reopens the working language's files and loads every text that
    // comes from its prompt file, so that a changed language or caption shows
    // at once in every window.
    virtual std::optional<FileError> GETPROMTS() = 0;
    // LOAD_NEW_TABLE: shows the guide's current question again (after its
    // prices changed).
    virtual void LOAD_NEW_TABLE() = 0;
};

// What an editor of the maintenance window asks of the window around it.
class EditorFrame
{
public:
    virtual ~EditorFrame() = default;
    // The hourglass goes on or off while a long step runs.
    virtual void setBusy(bool busy) = 0;
    // Command1 to Command4 are usable, or not while prices are converted.
    virtual void setTopRowEnabled(bool enabled) = 0;
    // The editor took the window: the kinds of text (Frame4) give way to it.
    virtual void editorOpened() = 0;
    // The editor could not open: no kind of text stays chosen.
    virtual void editorRefused() = 0;
    // BLNKALL: every control of the window's editors is hidden.
    virtual void BLNKALL() = 0;
};

// Record access for the editors: every write reads the record first, changes
// the one field and puts the whole record back; a record that would not change
// is not written. A file that cannot be opened, read or written is named in a
// message, and nothing is left half-written.
class LanguageFiles
{
public:
    LanguageFiles(Catalogue& catalogue, Dialogs& dialogs, const SystemFormat& format)
        : m_catalogue(catalogue), m_dialogs(dialogs), m_format(format)
    {
    }

    Catalogue& catalogue() { return m_catalogue; }
    const Catalogue& catalogue() const { return m_catalogue; }
    Dialogs& dialogs() { return m_dialogs; }
    FileSlots& files();

    // Reads record n of the slot into current. False (and a message) when it fails.
    template <class R> bool read(int slot, int n, R& current);
    // Reads record n of the slot into current, lets edit change it and writes
    // it back unless nothing changed. False (and a message) when it fails;
    // current then holds the record as it was.
    template <class R, class Edit> bool rewrite(int slot, int n, R& current, Edit edit);

    // The text of record 201 of the prompt file in the slot, untrimmed.
    QString languageName(int slot);
    // True when the file in the slot can be written; otherwise a message says
    // that what is typed is not stored.
    bool ensureWritable(int slot);
    // Slot 4 holds the working language's prompt file again.
    void reopenWorkingPrompt();

    void reportError(const FileError& error);
    void reportError(const QString& text);
    // A message that tells, without being a failure.
    void inform(const QString& text);
    QString decode(QByteArrayView bytes) const;
    // The decimal separator of the system's number format.
    QChar decimalSeparator() const;
    // The time now, from the system's clock.
    QDateTime now() const;
    QByteArray encodeField(const QString& text, int width) const;
    // A text as a field of that width stores it and reads back: control
    // characters blanks, characters the code page lacks "?", cut to the width.
    QString asStored(const QString& text, int width) const;
    // A price typed for an item of the working language, as its price box
    // keeps it: the money text of the first eight characters typed, further
    // decimals cut off, not rounded.
    QString typedPrice(const QString& typed) const;
    // The stored list price of such a money text, as the item record holds it.
    QByteArray storedPrice(const QString& money) const;

private:
    bool recordBeyondEnd(int slot, int n);

    Catalogue& m_catalogue;
    Dialogs& m_dialogs;
    const SystemFormat& m_format;
    PromptRecord m_prompt;
};

template <class R> bool LanguageFiles::read(int slot, int n, R& current)
{
    FileSlots& f = files();
    f.clearError();
    current = f.getRecord<R>(slot, n);
    if (f.lastError()) {
        reportError(*f.lastError());
        return false;
    }
    return true;
}

template <class R, class Edit> bool LanguageFiles::rewrite(int slot, int n, R& current, Edit edit)
{
    if (recordBeyondEnd(slot, n))
        return false;
    if (!read(slot, n, current))
        return false;
    const QByteArray before = recordToBytes(current);
    edit(current);
    const QByteArray after = recordToBytes(current);
    if (after == before)
        return true;
    FileSlots& f = files();
    f.clearError();
    if (!f.put(slot, n, after)) {
        current = recordFromBytes<R>(before);
        reportError(*f.lastError());
        return false;
    }
    return true;
}

// A number as the window writes it: with a leading blank, or "-".
QString numberText(int n);

} // namespace vantora
