// The working window: sections kept while it is closed, copied as text and HTML,
// cleared, and its lattice links; and the number display the sections share.
#include "FormsFixture.h"
#include "platform/core/Errors.h"
#include "platform/widgets/ErrorBoundary.h"
#include "app/appearance/SkinManager.h"
#include "app/main/Form1.h"
#include "app/working/FormWorking.h"
#include "geometry/working/Outcome.h"
#include "geometry/working/WorkingSection.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>

#include <QLineEdit>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Only the caption varies between samples, so the tests tell sections apart by their captions; the
// single Result("S", "6") is what shows as the line "Відповідь: S = 6".
TWorkingSection Sample(const std::string& caption)
{
    TWorkingSection section;
    section.Caption = caption;
    section.Figure = "A(0; 0), B(4; 0), C(0; 3)";
    section.Part("Формула Герона");
    section.Step("p = (a + b + c) / 2 = (4 + 5 + 3) / 2 = 6");
    section.Result("S", "6");
    return section;
}

// Adds nothing of its own; Form1, FormWorking and the dialog answers all come from FormsTest.
class WorkingWindowTest : public FormsTest {};

TEST_F(WorkingWindowTest, TheMenuItemStandsJustBeforeTheHelpAndOpensTheWindow)
{
    const QList<QAction*> bar = Form1->menuBar()->actions();
    const qsizetype working = bar.indexOf(Form1->NWorking);
    ASSERT_GE(working, 0);
    // Guards the bar[working + 1] read below: if the working item were the last action, that index
    // would run off the end of the list.
    ASSERT_LT(working + 1, bar.size());
    EXPECT_EQ(bar[working + 1], Form1->N16);
    EXPECT_EQ(Form1->NWorking->text(), "Хід розв'язання");
    EXPECT_EQ(Form1->NWorking->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    // The window starts hidden; triggering the menu action must show it, and it must not be modal.
    EXPECT_FALSE(FormWorking->isVisible());
    Form1->NWorking->trigger();
    EXPECT_TRUE(FormWorking->isVisible());
    EXPECT_FALSE(FormWorking->isModal());
    EXPECT_EQ(FormWorking->windowTitle(), "Хід розв'язання");
    EXPECT_TRUE(FormWorking->WorkingText->isReadOnly());

    // Closing only hides it: the place, the size and the sections stay.
    AppendWorking(Sample("Трикутник — Площа"));
    // Resizing before the close lets the reopened window prove that its size survived; the section
    // count proves its contents did too.
    FormWorking->resize(520, 600);
    FormWorking->close();
    Form1->NWorking->trigger();
    EXPECT_EQ(FormWorking->size(), QSize(520, 600));
    EXPECT_EQ(FormWorking->Sections().size(), 1u);
}

TEST_F(WorkingWindowTest, SectionsAddedWhileClosedShowWhenOpened)
{
    AppendWorking(Sample("Трикутник — Площа"));
    AppendWorking(Sample("Трикутник — Довжини сторін"));
    ASSERT_FALSE(FormWorking->isVisible());
    Form1->NWorkingClick();
    const QString text = FormWorking->WorkingText->toPlainText();
    EXPECT_TRUE(text.contains("Трикутник — Площа"));
    EXPECT_TRUE(text.contains("p = (a + b + c) / 2 = (4 + 5 + 3) / 2 = 6"));
    EXPECT_TRUE(text.contains("Відповідь: S = 6"));
    // Sections appear in the order they were appended, so the earlier caption has the smaller
    // index in the plain text.
    EXPECT_LT(text.indexOf("Трикутник — Площа"), text.indexOf("Трикутник — Довжини сторін"));
}

TEST_F(WorkingWindowTest, TheViewScrollsToTheNewSection)
{
    // The window must be shown so the viewport has a real height and the scroll bar actually
    // moves.
    FormWorking->ShowInFront();
    // Fifty sections are far more than the viewport can show at once, so the newest one can only
    // be seen if the view scrolled.
    for (int i = 1; i <= 50; ++i) AppendWorking(Sample("Розділ " + std::to_string(i)));
    AppendWorking(Sample("Найновіший"));
    // Lets pending layout and scroll events run before the scroll bar value is read.
    QApplication::processEvents();
    EXPECT_GT(FormWorking->WorkingText->verticalScrollBar()->value(), 0);
    // The text between the cursor near the top-left corner and the one 8 pixels above the bottom
    // is roughly what is visible on screen.
    const QTextCursor top = FormWorking->WorkingText->cursorForPosition(QPoint(8, 8));
    const QTextCursor bottom =
        FormWorking->WorkingText->cursorForPosition(QPoint(8, FormWorking->WorkingText->viewport()->height() - 8));
    const QString shown = FormWorking->WorkingText->document()->toPlainText().mid(top.position(), bottom.position() - top.position());
    EXPECT_TRUE(shown.contains("Найновіший")) << shown.toStdString();
}

TEST_F(WorkingWindowTest, EachSectionStartsOnALineOfItsOwn)
{
    TWorkingSection pick = Sample("Трикутник — Площа");
    // Giving the section a lattice makes its link line appear, so it too is checked as a block of
    // its own.
    pick.Lattice = TLatticeTriangle{{0, 0}, {4, 0}, {0, 3}};
    AppendWorking(pick);
    AppendWorking(Sample("Трикутник — Вписане коло"));
    AppendWorking(Sample("Трикутник — Довжини сторін"));
    QStringList lines;
    // Each QTextBlock is one paragraph, so a caption equal to a whole block proves that it starts
    // and ends on its own line.
    for (QTextBlock b = FormWorking->WorkingText->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
    for (const char* caption : {"Трикутник — Площа", "Трикутник — Вписане коло", "Трикутник — Довжини сторін"})
        EXPECT_TRUE(lines.contains(caption)) << caption << "\n" << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Показати точки решітки"));
    EXPECT_TRUE(lines.contains("Відповідь: S = 6"));
}

TEST_F(WorkingWindowTest, OnlyTheNewestSectionsAreKept)
{
    std::vector<TLatticeTriangle> shown;
    // Records the triangles instead of drawing them, so a link click can be observed and counted.
    FormWorking->ShowLattice = [&](const TLatticeTriangle& t) { shown.push_back(t); };
    // One past the kept and the spare: a hundred and one go at once.
    const size_t kept = TFormWorking::kKeptSections;
    // The asserts below imply that kept is 300 and the loop appends 401 sections; numbers 1 to 101
    // go, leaving 102 to 401.
    for (size_t i = 1; i <= kept + TFormWorking::kDroppedAtOnce + 1; ++i) {
        TWorkingSection section = Sample("Розділ " + std::to_string(i));
        // Putting i in B.X ties each triangle to its section, so a link's result shows which
        // section it came from.
        section.Lattice = TLatticeTriangle{{0, 0}, {int32_t(i), 0}, {0, 3}};
        AppendWorking(section);
    }
    ASSERT_EQ(FormWorking->Sections().size(), kept);
    EXPECT_EQ(FormWorking->Sections().front().Caption, "Розділ 102");
    EXPECT_EQ(FormWorking->Sections().back().Caption, "Розділ 401");
    QTextDocument* document = FormWorking->WorkingText->document();
    // The dropped text leaves the view as well: the first block is the caption of the oldest
    // section that is kept.
    EXPECT_EQ(document->begin().text(), "Розділ 102");
    // Exactly one answer line per kept section shows that no text of a dropped section is left
    // behind.
    EXPECT_EQ(document->toPlainText().count("Відповідь: S = 6"), qsizetype(kept));

    // The links of the sections dropped lead nowhere; those kept still work.
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:101"));
    EXPECT_TRUE(shown.empty());
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:102"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].B.X, 102);
}

TEST_F(WorkingWindowTest, CopyPutsTheWholeTextAsPlainTextAndHtml)
{
    AppendWorking(Sample("Трикутник — Площа"));
    TWorkingSection odd = Sample("N-кутник — Площа");
    odd.Step("x < y & y > z");
    AppendWorking(odd);
    FormWorking->WorkingCopy->click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasText());
    ASSERT_TRUE(data->hasHtml());
    // The plain text is each section's SectionPlainText, joined by a single newline.
    EXPECT_EQ(data->text(), QString::fromStdString(SectionPlainText(Sample("Трикутник — Площа")) + "\n" +
                                                   SectionPlainText(odd)));
    // Characters that are special in HTML are escaped in the HTML copy, so the step text reaches
    // the clipboard intact.
    EXPECT_TRUE(data->html().contains("x &lt; y &amp; y &gt; z"));
    EXPECT_TRUE(data->html().contains("Трикутник — Площа"));
}

TEST_F(WorkingWindowTest, ClearEmptiesTheViewAndLinksOfClearedSectionsDoNothing)
{
    std::vector<TLatticeTriangle> shown;
    FormWorking->ShowLattice = [&](const TLatticeTriangle& t) { shown.push_back(t); };
    TWorkingSection pick = Sample("Трикутник — Площа");
    pick.Lattice = TLatticeTriangle{{0, 0}, {4, 0}, {0, 3}};
    AppendWorking(pick);
    // The first section appended in this test is reached through id 1.
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:1"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].B, (TLatticePoint{4, 0}));

    FormWorking->WorkingClear->click();
    EXPECT_TRUE(FormWorking->Sections().empty());
    // Trimmed so that a leftover empty line in the cleared view does not fail the check.
    EXPECT_TRUE(FormWorking->WorkingText->toPlainText().trimmed().isEmpty());
    // A stale link, a made-up one, and one of another kind.
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:1"));
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:x"));
    FormWorking->WorkingTextAnchorClick(QUrl("https://example.org/"));
    // None of the three links reached ShowLattice; the count is still the one click made before
    // the clear.
    EXPECT_EQ(shown.size(), 1u);

    // Ids go on counting after a clear: the new section is the second.
    AppendWorking(pick);
    // Had the ids been reset, this would be id 1; id 2 reaching the new section shows that
    // counting goes on.
    FormWorking->WorkingTextAnchorClick(QUrl("ortalis-lattice:2"));
    EXPECT_EQ(shown.size(), 2u);
}

// The foreground of the text at the lattice link.
QColor LinkColour()
{
    QTextDocument* document = FormWorking->WorkingText->document();
    // The link is found by its visible text in the plain text of the document.
    const int at = document->toPlainText().indexOf("Показати точки решітки");
    // An invalid QColor makes the comparison fail instead of reading a cursor at position 0.
    if (at < 0) return {};
    QTextCursor cursor(document);
    // charFormat gives the format of the character before the cursor, so at + 1 reads the first
    // character of the link.
    cursor.setPosition(at + 1);
    return cursor.charFormat().foreground().color();
}

TEST_F(WorkingWindowTest, ASkinChangeWritesTheTextAgainInItsColours)
{
    TWorkingSection pick = Sample("Трикутник — Площа");
    pick.Lattice = TLatticeTriangle{{0, 0}, {4, 0}, {0, 3}};
    AppendWorking(pick);
    AppendWorking(Sample("Трикутник — Довжини сторін"));
    Form1->SkinManager1->SetSkinName("Graphite");
    ASSERT_TRUE(Form1->SkinManager1->SkinApplied());
    // After the skin is applied, the link is drawn in the Graphite colour.
    EXPECT_EQ(LinkColour(), QColor("#8cb8f0"));
    EXPECT_EQ(FormWorking->Sections().size(), 2u);
    // A single copy of the caption shows that the text was rewritten in place, not appended a
    // second time.
    EXPECT_EQ(FormWorking->WorkingText->toPlainText().count("Трикутник — Площа"), 1);
}

TEST_F(WorkingWindowTest, AFaultStillAddsTheSectionWithItsCauseAndGoesOn)
{
    // As a handler applies an evaluation that faulted: the section, then the fault.
    TWorkingSection section = Sample("Трикутник — Описане коло");
    TStop<int> stop;
    // The step added before the division by zero stays in the section, and the fault is held in
    // stop instead of escaping here.
    RunEvaluation(section, stop, [&] {
        section.Step("S = 0");
        platform::RaiseDivisionByZero();
    });
    AppendWorking(section);
    // Raising the held fault only after appending keeps the section in the window even though the
    // command failed.
    EXPECT_THROW(stop.Raise(), platform::MathError);
    ASSERT_EQ(FormWorking->Sections().size(), 1u);
    EXPECT_EQ(FormWorking->Sections()[0].Failure, "ділення на нуль");
    EXPECT_EQ(FormWorking->Sections()[0].Steps.back().Text, "S = 0");
    // The cause is written into the view after the prefix "Зупинено: ".
    EXPECT_TRUE(FormWorking->WorkingText->toPlainText().contains("Зупинено: ділення на нуль"));
}

// A command that runs the figure check midway shows its own section first: the
// reader meets the heading of the command that was chosen, then what the check found.
TEST_F(WorkingWindowTest, TheChecksSectionFollowsTheCommandThatRanIt)
{
    const auto typeTriangle = [](std::array<const char*, 6> texts) {
        // Fills the six fields in the order given, so each case states the whole triangle in one
        // line.
        QLineEdit* fields[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
        for (int i = 0; i < 6; ++i) fields[i]->setText(texts[size_t(i)]);
    };
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> captions;
    };
    // The first three cases are degenerate: (0,0), (1,1), (2,2) and (0,0), (1,1), (3,3) are
    // collinear, and the regular polygon has two vertices.
    const Case cases[] = {
        {"flat triangle's areas", [&] { typeTriangle({"0", "0", "1", "1", "2", "2"}); Form1->N3Click(); },
         {"Трикутник — Площа", "Перевірка фігури"}},
        {"flat triangle's circumcircle", [&] { typeTriangle({"0", "0", "1", "1", "3", "3"}); Form1->N22Click(); },
         {"Трикутник — Описане коло", "Перевірка фігури"}},
        {"two-vertex regular polygon", [] {
             Form1->Edit19->setText("2");
             Form1->N18Click();
         },
         {"Правильний n-кутник — Побудувати", "Перевірка фігури"}},
        // A sound figure: the check shows nothing.
        {"sound triangle's areas", [&] { typeTriangle({"0", "0", "4", "0", "0", "3"}); Form1->N3Click(); },
         {"Трикутник — Площа"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes each case see only the sections of its own command.
        FormWorking->WorkingClearClick();
        // Queues Yes as the answer for the dialog helper before the command runs.
        dialogs.Answers = {platform::TAnswer::Yes};
        platform::RunHandler(c.run);
        std::vector<std::string> captions;
        for (const TWorkingSection& section : FormWorking->Sections()) captions.push_back(section.Caption);
        EXPECT_EQ(captions, c.captions);
    }

    // Sections appended while nothing runs go straight in; a command that ends
    // by a fault before its own section lets what it ran through.
    FormWorking->WorkingClearClick();
    {
        // Nested scopes: the inner command's own section and the check it held stay back until the
        // outer one appends its own, and then they follow it.
        TOwnSectionFirst outer;
        {
            TOwnSectionFirst inner;
            AppendWorking(Sample("Перевірка фігури"));
            inner.Append(Sample("Правильний n-кутник — Побудувати"));
        }
        EXPECT_TRUE(FormWorking->Sections().empty());  // waiting for the outer command's own
        outer.Append(Sample("Трикутник — Площа"));
    }
    {
        // This scope ends without an Append of its own, so the check it held goes into the window
        // when it closes.
        TOwnSectionFirst faulted;
        AppendWorking(Sample("Перевірка фігури"));
    }
    // With no command running, this section goes straight in, after everything else.
    AppendWorking(Sample("N-кутник — Площа"));
    std::vector<std::string> captions;
    for (const TWorkingSection& section : FormWorking->Sections()) captions.push_back(section.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Трикутник — Площа", "Правильний n-кутник — Побудувати",
                                                  "Перевірка фігури", "Перевірка фігури", "N-кутник — Площа"}));
}

TEST(WorkingNumbers, AsTheFieldsShowThem)
{
    // Makes the expected texts below use a comma as the decimal separator.
    platform::SetDecimalSeparator(',');
    struct Case {
        double value;
        const char* text;
        const char* operand;
    };
    // Values round to two decimals (1/3 gives 0,33), and -0.004 rounds to a plain 0 with no minus
    // sign; an operand puts a negative value in brackets so that it can follow an operator.
    const Case cases[] = {
        {6, "6", "6"},
        {2.5, "2,5", "2,5"},
        {-3, "-3", "(-3)"},
        {1.0 / 3, "0,33", "0,33"},
        {-0.004, "0", "0"},
        {1e30, "1E30", "1E30"},  // too large to round: shown as it is
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF", "(-INF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WorkingNumber(c.value), c.text);
        EXPECT_EQ(WorkingOperand(c.value), c.operand);
    }
    // Integers are 128-bit, so -2^100 prints in full instead of overflowing.
    EXPECT_EQ(WorkingInteger(-(static_cast<__int128>(1) << 100)), "-1267650600228229401496703205376");
    EXPECT_EQ(WorkingOperandInteger(-12), "(-12)");
    EXPECT_EQ(WorkingPoint("A", 0, -1.5), "A(0; -1,5)");
    // Vertices 1 to 26 are named by letters; from 27 on, the name is P followed by the number.
    EXPECT_EQ(VertexName(1), "A");
    EXPECT_EQ(VertexName(26), "Z");
    EXPECT_EQ(VertexName(27), "P27");
}

TEST(WorkingNumbers, TheStepsLeftOutAgreeWithTheirNumber)
{
    // The noun follows Ukrainian plural rules: last digit 1 (21) takes крок, 2 to 4 (22) take
    // кроки, anything else takes кроків, and 11 to 14 (11, 12, 111) always take кроків.
    const std::pair<long long, const char*> cases[] = {
        {1, "… ще 1 крок"},    {2, "… ще 2 кроки"},     {4, "… ще 4 кроки"},     {5, "… ще 5 кроків"},
        {11, "… ще 11 кроків"}, {12, "… ще 12 кроків"}, {21, "… ще 21 крок"},    {22, "… ще 22 кроки"},
        {111, "… ще 111 кроків"}, {950, "… ще 950 кроків"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(MoreStepsText(count), text);
    // The same rule chooses one of the three given forms: 23 ends in 3 and takes the second, while
    // 114 ends in 14 and takes the third.
    EXPECT_EQ(CountedText(1, "точка", "точки", "точок"), "1 точка");
    EXPECT_EQ(CountedText(23, "вершина", "вершини", "вершин"), "23 вершини");
    EXPECT_EQ(CountedText(114, "вершина", "вершини", "вершин"), "114 вершин");
}

}  // namespace
