#include "guide/History.h"

namespace vantora {

bool History::record(const QString& text, const QString& price, const QString& flag,
                     const EntrySource& source)
{
    if (size() >= MaxHistory)
        return false;
    m_List4.append(text);
    m_List5.append(price);
    m_List6.append(flag);
    m_sources.append(source);
    return true;
}

void History::setText(int p, const QString& text)
{
    if (p >= 0 && p < size())
        m_List4[p] = text;
}

void History::removeLast()
{
    if (isEmpty())
        return;
    m_List4.removeLast();
    m_List5.removeLast();
    m_List6.removeLast();
    m_sources.removeLast();
}

void History::clear()
{
    m_List4.clear();
    m_List5.clear();
    m_List6.clear();
    m_sources.clear();
}

int History::questionAfter(int length) const
{
    return length >= 0 && length <= MaxHistory ? m_HIST_Q[std::size_t(length)] : 0;
}

void History::setQuestionAfter(int length, int question)
{
    if (length >= 0 && length <= MaxHistory)
        m_HIST_Q[std::size_t(length)] = question;
}

} // namespace vantora
