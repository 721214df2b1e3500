/*
 * Keeps the selection history as four parallel lists that grow and shrink together, so index p
 * names the same entry in each, beside a table of the question that follows at each length, which
 * clear and removeLast leave untouched.
 */
#include "guide/History.h"

namespace vantora {

bool History::record(const QString& text, const QString& price, const QString& flag,
                     const EntrySource& source)
{
    if (size() >= MaxHistory)
        return false;
    m_texts.append(text);
    m_prices.append(price);
    m_flags.append(flag);
    m_sources.append(source);
    return true;
}

void History::setText(int p, const QString& text)
{
    if (p >= 0 && p < size())
        m_texts[p] = text;
}

void History::removeLast()
{
    if (isEmpty())
        return;
    m_texts.removeLast();
    m_prices.removeLast();
    m_flags.removeLast();
    m_sources.removeLast();
}

void History::clear()
{
    m_texts.clear();
    m_prices.clear();
    m_flags.clear();
    m_sources.clear();
}

int History::questionAfter(int length) const
{
    // Lengths from 0 to MaxHistory are valid; any length outside that range reads 0 and is ignored
    // on write.
    return length >= 0 && length <= MaxHistory ? m_questionAfter[std::size_t(length)] : 0;
}

void History::setQuestionAfter(int length, int question)
{
    if (length >= 0 && length <= MaxHistory)
        m_questionAfter[std::size_t(length)] = question;
}

} // namespace vantora
