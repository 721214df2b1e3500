#include "text/Blanks.h"

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;

// "Trimmed" means blanks only: a tab, a line feed or a no-break space that is
// part of a text stays.
TEST(TrimBlanks, OnlyBlanksGo)
{
    const struct
    {
        QString text, trimmed;
    } cases[] = {
        {QStringLiteral("  Back  "), QStringLiteral("Back")},
        {QStringLiteral("\tBack\t"), QStringLiteral("\tBack\t")},
        {QStringLiteral(" \u00A0Back\u00A0 "), QStringLiteral("\u00A0Back\u00A0")},
        {QStringLiteral(" \r\nBack \n"), QStringLiteral("\r\nBack \n")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimBlanks(c.text), c.trimmed) << c.text.toStdString();
}
