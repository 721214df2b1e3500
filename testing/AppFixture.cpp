#include "testing/AppFixture.h"

#include "guide/Navigation.h"
#include "guide/Startup.h"

namespace vantora::testing {

AppFixture::AppFixture(QChar decimalSeparator) : format(decimalSeparator) {}

std::optional<FileError> AppFixture::start(const CatalogueBuilder& catalogue)
{
    catalogue.write(m_dir.path());
    return restart();
}

std::optional<FileError> AppFixture::restart()
{
    m_state = std::make_unique<AppState>(DataFolder(m_dir.path()), CodePage::windows1252(), format, dialogs);
    if (auto error = MAIN_OPEN(*m_state))
        return error;
    START_GUIDE(*m_state);
    return std::nullopt;
}

CatalogueBuilder guideCatalogue()
{
    CatalogueBuilder b;
    // Start question: its first choice is the start entry and leads to question 3.
    b.addQuestion(2, QStringLiteral("Please select Language"),
                  {{.text = QStringLiteral("English"), .next = 3}, {.text = QStringLiteral("Deutsch"), .next = 3}});
    // Question 3: the model families.
    b.addQuestion(3, QStringLiteral("Select the controller family"),
                  {
                      {.part = QStringLiteral("KSM-318-2400"),
                       .text = QStringLiteral("Controller, 24 stations"),
                       .price = QStringLiteral("125.50"),
                       .flag = QStringLiteral("L"),
                       .picture = QStringLiteral("01"),
                       .next = 4,
                       .description = {QStringLiteral("Line one"), QStringLiteral("Line two"), QStringLiteral("Line three"),
                                       QStringLiteral("Line four"), QStringLiteral("Line five")}},
                      {.text = QStringLiteral("Starter set"), .price = QStringLiteral("10.00"), .flag = QStringLiteral("L"),
                       .add = QStringLiteral("1"), .next = 4, .description = {QStringLiteral("Set with two parts")}},
                      {.part = QStringLiteral("SET-A"), .text = QStringLiteral("First part of the set"),
                       .price = QStringLiteral("2.00"), .add = QStringLiteral("1"), .next = 4},
                      {.part = QStringLiteral("SET-B"), .text = QStringLiteral("Second part of the set"),
                       .price = QStringLiteral("3.00"), .next = 4},
                      {.text = QStringLiteral("Leads nowhere"), .next = 0},
                  },
                  QStringLiteral("MODEL"), QStringLiteral("Description"));
    // Question 4: one choice, without price flag, ending the chain.
    b.addQuestion(4, QStringLiteral("Select the cable"),
                  {{.part = QStringLiteral("CBL-10"), .text = QStringLiteral("Cable 10 m"), .price = QStringLiteral("NO STOCK"),
                    .flag = QStringLiteral("L"), .next = 19955}});
    return b;
}

} // namespace vantora::testing
