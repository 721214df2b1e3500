#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <span>
#include <utility>

namespace vantora {

class Catalogue;

// Where one caption of a window comes from: the control it belongs to (its
// designer name), the text it shows until the prompts are loaded, and the
// prompt record it is read from. A caption with prompt 0 is fixed and never
// translated; one with a joined prompt is the two prompt texts with a blank
// between them. Only the first `width` characters of the prompt are taken.
struct CaptionRow
{
    const char* control;
    const char* design;
    int prompt = 0;
    int joinedPrompt = 0;
    int width = 45;
};

// Something whose texts come from the working language's prompt file and are
// read again whenever that file is opened (GETPROMTS).
class PromptTexts
{
public:
    virtual ~PromptTexts() = default;
    virtual void loadPrompts(Catalogue& catalogue) = 0;
};

// The captions of one window: a table from control to prompt number, and the
// texts last loaded from the working language's prompt file, trimmed of blanks.
class Captions : public QObject, public PromptTexts
{
    Q_OBJECT
public:
    explicit Captions(std::span<const CaptionRow> rows);

    // The caption of a control; empty for a control the table does not name.
    QString text(QStringView control) const;
    // Every control with its caption.
    QList<std::pair<QString, QString>> entries() const;
    std::span<const CaptionRow> rows() const { return m_rows; }

    void loadPrompts(Catalogue& catalogue) override;

signals:
    // The captions were loaded again.
    void changed();

private:
    std::span<const CaptionRow> m_rows;
    QList<QString> m_texts;
};

} // namespace vantora
