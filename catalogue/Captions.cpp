/*
 * Keeps the captions of one window: the table of rows fixed at construction and one text per row,
 * which starts as the row's design text. Lookups go by control name in table order. loadPrompts
 * replaces the texts of rows that name a prompt with text read from the catalogue, then emits
 * changed so anything showing the captions can refresh.
 */
#include "catalogue/Captions.h"

#include "catalogue/Catalogue.h"

namespace vantora {

// The span refers to the caller's rows without copying them, so they must outlive this object;
// m_texts gets one entry per row at the same index.
Captions::Captions(std::span<const CaptionRow> rows) : m_rows(rows)
{
    m_texts.reserve(qsizetype(rows.size()));
    for (const CaptionRow& row : rows)
        m_texts.append(QString::fromLatin1(row.design));
}

QString Captions::text(QStringView control) const
{
    // A linear search in table order; if two rows name the same control, the first one wins.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (QLatin1StringView(m_rows[i].control) == control)
            return m_texts[qsizetype(i)];
    }
    return QString();
}

QList<std::pair<QString, QString>> Captions::entries() const
{
    QList<std::pair<QString, QString>> list;
    list.reserve(m_texts.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        list.append({QString::fromLatin1(m_rows[i].control), m_texts[qsizetype(i)]});
    return list;
}

void Captions::loadPrompts(Catalogue& catalogue)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const CaptionRow& row = m_rows[i];
        if (row.prompt == 0)
            continue;
        // The prompt is cut to the row's width before trimming, e.g. width 45 keeps at most the
        // first 45 characters; rows with prompt 0 keep their design text.
        QString text = trimBlanks(catalogue.prompt(row.prompt).left(row.width));
        if (row.joinedPrompt != 0)
            text += QLatin1Char(' ') + trimBlanks(catalogue.prompt(row.joinedPrompt).left(row.width));
        m_texts[qsizetype(i)] = text;
    }
    emit changed();
}

} // namespace vantora
