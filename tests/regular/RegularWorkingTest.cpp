#include "FormsFixture.h"
#include "platform/core/Errors.h"
#include "app/working/FormWorking.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace {

class RegularWorkingTest : public FormsTest {
protected:
    // Runs a command on the tab's fields; the message of the error that ended it, or "".
    static std::string Run(void (TForm1::*command)(), const QString& n, const QString& side, const QString& degrees)
    {
        Form1->Edit19->setText(n);
        Form1->Edit20->setText(side);
        Form1->Edit22->setText(degrees);
        try {
            (Form1->*command)();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return {};
    }
    static const TWorkingSection& Newest() { return FormWorking->Sections().back(); }
};

// What the sections say is pinned on the evaluations; here, what the commands add.
TEST_F(RegularWorkingTest, AreaAddsItsWorkingWithTheFieldsText)
{
    ASSERT_EQ(Run(&TForm1::N19Click, "4", "5", "30"), "");
    ASSERT_EQ(FormWorking->Sections().size(), 1u);
    EXPECT_EQ(Newest().Caption, "Правильний n-кутник — Площа");
    EXPECT_EQ(Newest().Results, (std::vector<TWorkingResult>{{"S", Form1->Edit17->text().toStdString()}}));
    EXPECT_EQ(Form1->Edit17->text(), "25");
}

TEST_F(RegularWorkingTest, FaultsAddTheWorkingTheyStoppedIn)
{
    for (auto command : {&TForm1::N18Click, &TForm1::N19Click}) {
        SCOPED_TRACE(command == &TForm1::N18Click ? "build" : "area");
        size_t before = FormWorking->Sections().size();
        ASSERT_EQ(Run(command, "0", "5", "0"), platform::kDivisionByZero);
        ASSERT_EQ(FormWorking->Sections().size(), before + 1);
        EXPECT_EQ(Newest().Figure, "n = 0, a = 5");
        EXPECT_EQ(Newest().Failure, "ділення на нуль");
        EXPECT_TRUE(Newest().Results.empty());

        before = FormWorking->Sections().size();
        ASSERT_EQ(Run(command, "abc", "5", "0"), "'abc' is not a valid integer value");
        ASSERT_EQ(FormWorking->Sections().size(), before + 1);
        // The box keeps the conversion's message; the working says it in Ukrainian.
        EXPECT_EQ(Newest().Failure, "«abc» — не ціле число");
        EXPECT_TRUE(Newest().Steps.empty());
    }
}

}  // namespace
