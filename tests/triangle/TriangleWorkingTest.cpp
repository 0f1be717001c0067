// The working the triangle menu's commands add to the working window: one
// section a command, also when a fault ends it. What the sections say is
// pinned on the evaluations.
#include "TriangleFixture.h"
#include "platform/core/Errors.h"
#include "app/working/FormWorking.h"

#include <algorithm>

TEST_F(TriangleTest, AFaultLeavesTheWorkingReachedAndItsReason)
{
    struct Case {
        std::array<QString, 6> fields;
        void (TForm1::*handler)();
        std::string message;
    };
    const Case cases[] = {
        // Rounded side lengths of three points on a line: the product under Heron's root is below zero.
        {{"0", "0", "3", "24", "15", "120"}, &TForm1::N3Click, platform::kInvalidOperation},
        {{"0", "0", "1", "1", "2", "2"}, &TForm1::N22Click, platform::kDivisionByZero},
        {{"0", "0", "1", "1", "2", "2"}, &TForm1::N21Click, platform::kDivisionByZero},
        {{"0", "0", "0", "0", "4", "3"}, &TForm1::N22Click, platform::kInvalidOperation},
        {{"5", "5", "5", "5", "5", "5"}, &TForm1::N23Click, platform::kInvalidOperation},
        {{"0", "0", "4", "0", "x", "3"}, &TForm1::N3Click, "'x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        Type(c.fields);
        SCOPED_TRACE(c.fields[2].toStdString() + " " + c.fields[3].toStdString());
        // The figure check may add its own section about a flat triangle first.
        const auto commandSections = [] {
            return std::count_if(FormWorking->Sections().begin(), FormWorking->Sections().end(),
                                 [](const TWorkingSection& s) { return s.Caption != "Перевірка фігури"; });
        };
        const auto before = commandSections();
        EXPECT_EQ(Run(c.handler), c.message);
        ASSERT_EQ(commandSections(), before + 1);
        const TWorkingSection& s = FormWorking->Sections().back();
        SCOPED_TRACE(SectionPlainText(s));
        EXPECT_TRUE(s.Failure.ends_with(FailureInWords(c.message))) << s.Failure;
        EXPECT_TRUE(s.Results.empty());
    }
}
