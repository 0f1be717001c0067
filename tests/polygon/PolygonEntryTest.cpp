/*
 * Tests the polygon vertex entry on the main form and the two text helpers it uses.
 * FormatVertexLine and IsCoordinateText are checked on plain values. The FormsTest cases drive
 * TForm1 through AddVertex and its handlers, then read the globals VertexCount, EntryCursor,
 * Vertices and FigureAccepted, the memo lines, the widget states and the dialogs in dialogs.Shown.
 * EntryCursor is shared by the N-gon and quadrilateral tabs, and several cases rely on that.
 */
#include "FormsFixture.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/UpDown.h"
#include "geometry/polygon/VertexText.h"
#include "app/working/FormWorking.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <utility>

TEST(VertexText, FormatsTwoDecimalsWithSixSpaces)
{
    struct Case { char separator; double x, y; const char* line; };
    const Case cases[] = {
        {',', 3.14159, -2, "3,14      -2"}, {',', 0.5, 10, "0,5      10"},
        {'.', 3.14159, -2, "3.14      -2"}, {',', -1.005, 2.675, "-1      2,67"},
        {',', 0, 1e14, "0      100000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::SetDecimalSeparator(c.separator);
        EXPECT_EQ(FormatVertexLine(c.x, c.y), c.line);
    }
    // Leaves the comma set on exit whatever the last case used, since the later tests expect comma
    // output.
    platform::SetDecimalSeparator(',');
}

// By these cases a text passes with an optional leading sign or space and at most one of the given
// separator, even "-" or ",5". The other separator, a second separator, a trailing sign or space,
// an exponent and the empty text all fail.
TEST(VertexText, CoordinateTestAdmitsTheUsersSeparatorOnly)
{
    struct Case { const char* text; char separator; bool accepted; };
    const Case cases[] = {
        {"-12,5", ',', true}, {"+3", ',', true},    {" 7", ',', true},     {",5", ',', true},
        {"1.5", ',', false},  {"1,2,3", ',', false}, {"3-", ',', false},   {"1e3", ',', false},
        {"", ',', false},     {"-", ',', true},     {"7 ", ',', false},    {"1.5", '.', true},
        {"1,5", '.', false},  {".5", '.', true},    {"1.2.3", '.', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' with " + c.separator);
        EXPECT_EQ(IsCoordinateText(c.text, c.separator), c.accepted);
    }
}

// Edit7 holds three here, as VertexCount shows. The first add disables UpDown1 but leaves Edit7
// writable. The third add reaches the count, so the cursor returns to 0 and Button1 is disabled.
// Vertices keep the full 3.14159 while the memo shows it rounded.
TEST_F(FormsTest, EntryCycleStoresListsAndClosesTheEntry)
{
    TForm1& f = *Form1;
    AddVertex("-1,5", "2");
    EXPECT_FALSE(f.Edit7->isReadOnly());
    EXPECT_FALSE(f.UpDown1->isEnabled());
    AddVertex("3,14159", "0");
    EXPECT_EQ(EntryCursor, 2);
    EXPECT_TRUE(f.Button1->isEnabled());
    AddVertex("5", "6");

    EXPECT_EQ(VertexCount, 3);
    EXPECT_EQ(EntryCursor, 0);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_EQ(Vertices[1].X, -1.5);
    EXPECT_EQ(Vertices[1].Y, 2.0);
    EXPECT_EQ(Vertices[2].X, 3.14159);
    EXPECT_EQ(f.Memo1->Lines(), QStringList({"-1,5      2", "3,14      0", "5      6"}));
    EXPECT_EQ(f.Edit8->text(), "5");  // the texts stay as typed
    EXPECT_TRUE(dialogs.Shown.empty());
}

// A point under the comma setting, an empty Y and two separators all fail the text test. Each
// gives one message box and stores nothing, and Button1 stays enabled, so a refusal does not close
// the entry.
TEST_F(FormsTest, InvalidPairIsRefusedWithTheMessageAndNothingStored)
{
    TForm1& f = *Form1;
    const std::pair<QString, QString> pairs[] = {{"1.5", "2"}, {"1", ""}, {"1,2,3", "0"}};
    for (const auto& [x, y] : pairs) {
        SCOPED_TRACE(x.toStdString() + " / " + y.toStdString());
        dialogs.Shown.clear();
        AddVertex(x, y);
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Kind, "message");
        EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
        EXPECT_EQ(dialogs.Shown[0].Text, "Не правильно введені координати");
        EXPECT_EQ(EntryCursor, 0);
        EXPECT_TRUE(f.Memo1->Lines().isEmpty());
        EXPECT_EQ(Vertices[1].X, 0.0);
    }
    EXPECT_TRUE(f.Button1->isEnabled());
}

TEST_F(FormsTest, PointSeparatorLocaleAdmitsFractionalCoordinates)
{
    platform::SetDecimalSeparator('.');
    AddVertex("1.25", "-0.5");
    EXPECT_EQ(Vertices[1].X, 1.25);
    EXPECT_EQ(Vertices[1].Y, -0.5);
    EXPECT_EQ(Form1->Memo1->Lines(), QStringList({"1.25      -0.5"}));
    AddVertex("1,5", "2");
    EXPECT_EQ(dialogs.Shown.size(), 1u);
}

// With Edit7 at five and the cursor preset, the next N-gon vertex goes to slot 3 rather than slot
// 1.
TEST_F(FormsTest, EntryCursorIsSharedWithTheOtherTab)
{
    EntryCursor = 2;  // two vertices entered on the quadrilateral tab
    Form1->Edit7->setText("5");
    AddVertex("7", "8");
    EXPECT_EQ(EntryCursor, 3);
    EXPECT_EQ(Vertices[3].X, 7.0);
}

// Three vertices are stored under a count of five. At count 2 the cursor, 3, is already past the
// count, so the click neither stores nor closes. At count 3 the cursor equals the count, so the
// click closes the entry and resets the cursor, still storing nothing.
TEST_F(FormsTest, ChangingNMidEntryTakesEffectOnTheNextClick)
{
    TForm1& f = *Form1;
    f.Edit7->setText("5");
    AddVertex("1", "1");
    AddVertex("2", "2");
    AddVertex("3", "3");

    f.Edit7->setText("2");
    AddVertex("4", "4");
    EXPECT_EQ(EntryCursor, 3);
    EXPECT_EQ(f.Memo1->Lines().size(), 3);
    EXPECT_TRUE(f.Button1->isEnabled());

    f.Edit7->setText("3");
    AddVertex("4", "4");
    EXPECT_EQ(f.Memo1->Lines().size(), 3);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_EQ(EntryCursor, 0);
}

// At count 0 the cursor already equals the count, so the first click only closes the entry.
TEST_F(FormsTest, ZeroVerticesClosesTheEntryAtOnce)
{
    Form1->Edit7->setText("0");
    AddVertex("1", "1");
    EXPECT_EQ(VertexCount, 0);
    EXPECT_FALSE(Form1->Button1->isEnabled());
    EXPECT_TRUE(Form1->Memo1->Lines().isEmpty());
}

// RunHandler turns the thrown error into an "error" entry in dialogs.Shown. "-" passes the text
// test but not the float conversion, and by then the cursor has already moved to 1 while slot 1
// keeps (9, 9). On the next click X converts and Y "," fails, so slot 2 gets X = 2 and keeps the Y
// it held.
TEST_F(FormsTest, RejectedFloatAfterThePassedTestLeavesTheCursorAdvanced)
{
    Vertices[1] = {9, 9};
    Form1->Edit8->setText("-");
    Form1->Edit9->setText("1");
    platform::RunHandler([] { Form1->Button1Click(); });
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "error");
    EXPECT_EQ(dialogs.Shown[0].Text, "'-' is not a valid floating point value.");
    EXPECT_EQ(EntryCursor, 1);
    EXPECT_EQ(Vertices[1].X, 9.0);
    EXPECT_TRUE(Form1->Memo1->Lines().isEmpty());

    Form1->Edit8->setText("2");
    Form1->Edit9->setText(",");
    platform::RunHandler([] { Form1->Button1Click(); });
    EXPECT_EQ(EntryCursor, 2);
    EXPECT_EQ(Vertices[2].X, 2.0);  // the new X with the slot's old Y
    EXPECT_EQ(Vertices[2].Y, 0.0);
}

// The count text is converted first. Both handlers raise an integer-conversion error, the second
// dialog being Button4's, and neither the count nor UpDown1 changes.
TEST_F(FormsTest, BadVertexCountTextFailsBeforeAnythingChanges)
{
    Form1->Edit7->setText("три");
    platform::RunHandler([] { Form1->Button1Click(); });
    platform::RunHandler([] { Form1->Button4Click(); });
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[1].Text, "'три' is not a valid integer value.");
    EXPECT_EQ(VertexCount, 0);
    EXPECT_TRUE(Form1->UpDown1->isEnabled());
}

// After one typed vertex the cursor is 1 and VertexCount is the default three. Each refused count,
// typed or random, gets one message naming 1000 and changes nothing. "$7FFFFFFF" gets that message
// too, not a conversion error. 1000 is accepted, so the memo holds the typed line plus 1000 random
// ones.
TEST_F(FormsTest, CountsTheStoreCannotHoldAreRefusedByBothCommands)
{
    TForm1& f = *Form1;
    AddVertex("1", "1");
    for (const char* count : {"-1", "1001", "$7FFFFFFF"}) {
        for (bool random : {false, true}) {
            SCOPED_TRACE(std::string(count) + (random ? " random" : " typed"));
            dialogs.Shown.clear();
            f.Edit7->setText(count);
            random ? f.Button4Click() : f.Button1Click();
            ASSERT_EQ(dialogs.Shown.size(), 1u);
            EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
            EXPECT_TRUE(dialogs.Shown[0].Text.contains("1000"));
            EXPECT_EQ(VertexCount, 3);
            EXPECT_EQ(EntryCursor, 1);
            EXPECT_EQ(f.Memo1->Lines().size(), 1);
        }
    }
    f.Edit7->setText("1000");
    f.Button4Click();
    EXPECT_EQ(VertexCount, 1000);
    EXPECT_EQ(f.Memo1->Lines().size(), 1001);
}

// The "earlier" line and cursor 1 are set to show that Button4Click appends after existing lines
// and leaves EntryCursor alone. Each vertex has whole coordinates from -49 to 50 and a memo line
// formatted like a typed one.
TEST_F(FormsTest, RandomPointsAppendWholeCoordinatesInRange)
{
    TForm1& f = *Form1;
    f.Memo1->Add("earlier");
    EntryCursor = 1;
    f.Edit7->setText("4");
    f.Button4Click();
    EXPECT_EQ(VertexCount, 4);
    EXPECT_EQ(EntryCursor, 1);  // left as it was
    ASSERT_EQ(f.Memo1->Lines().size(), 5);
    EXPECT_EQ(f.Memo1->Lines()[0], "earlier");
    for (int i = 1; i <= 4; ++i) {
        for (double v : {Vertices[i].X, Vertices[i].Y}) {
            EXPECT_EQ(v, double(int(v)));
            EXPECT_GE(v, -49.0);
            EXPECT_LE(v, 50.0);
        }
        EXPECT_EQ(f.Memo1->Lines()[i], QString::fromStdString(FormatVertexLine(Vertices[i].X, Vertices[i].Y)));
    }
    EXPECT_TRUE(f.Edit7->isReadOnly() == false);
}

TEST_F(FormsTest, RandomPointsDifferFromClickToClick)
{
    Form1->Edit7->setText("20");
    Form1->Button4Click();
    const auto first = Vertices;
    Form1->Button4Click();
    bool differs = false;
    for (int i = 1; i <= 20; ++i) differs |= first[i].X != Vertices[i].X || first[i].Y != Vertices[i].Y;
    EXPECT_TRUE(differs);
}

// The form is shown with TabSheet3 current so Edit9 can take focus and receive the key clicks.
// Return and keypad Enter both add a vertex while Button1 is enabled. Once the count of 2 is met,
// Enter in either field adds nothing.
TEST_F(FormsTest, EnterInTheYFieldAddsTheVertexWhileTheButtonIsOn)
{
    TForm1& f = *Form1;
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.show();
    f.Edit7->setText("2");
    const std::pair<const char*, const char*> typed[] = {{"1", "2"}, {"3,5", "-4"}};
    int added = 0;
    for (const auto& [x, y] : typed) {
        f.Edit8->setText(x);
        f.Edit9->setText(y);
        f.Edit9->setFocus();
        QTest::keyClick(f.Edit9, added == 0 ? Qt::Key_Return : Qt::Key_Enter);
        ++added;
        EXPECT_EQ(f.Memo1->Lines().size(), added);
    }
    EXPECT_EQ(f.Memo1->Lines(), QStringList({"1      2", "3,5      -4"}));
    EXPECT_EQ(VertexCount, 2);
    ASSERT_FALSE(f.Button1->isEnabled());

    // The entry is closed: Enter does nothing, and no other button takes it.
    QTest::keyClick(f.Edit9, Qt::Key_Return);
    QTest::keyClick(f.Edit8, Qt::Key_Return);
    EXPECT_EQ(f.Memo1->Lines().size(), 2);
    EXPECT_EQ(VertexCount, 2);
    EXPECT_TRUE(dialogs.Shown.empty());
}

// With one vertex of five entered, N8Click reports both counts and the four missing, and draws
// nothing. Button2Click continues from the same cursor, so N11Click reports 2 of 4. The last
// triangle is drawn only once its third vertex is in.
TEST_F(FormsTest, ConstructionOfAnUnfinishedEntrySaysWhatIsMissing)
{
    // A pentagon built first leaves its vertices in the store.
    Form1->Edit7->setText("5");
    const std::pair<const char*, const char*> pentagon[] = {{"0", "0"}, {"4", "0"}, {"5", "3"}, {"2", "5"}, {"-1", "3"}};
    for (const auto& [x, y] : pentagon) AddVertex(x, y);
    Form1->N8Click();
    ASSERT_TRUE(FigureAccepted);
    Form2->hide();
    Form1->Button3Click();

    // The next entry has one vertex of five: nothing is drawn, the message says how many are missing.
    Form1->Edit7->setText("5");
    AddVertex("7", "7");
    dialogs.Shown.clear();
    Form1->N8Click();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "message");
    EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
    EXPECT_EQ(dialogs.Shown[0].Text, "Фігуру введено не до кінця: введено 1 з 5 вершин. Щоб побудувати її, додайте ще 4.");
    EXPECT_FALSE(FigureAccepted);
    EXPECT_FALSE(Form2->isVisible());

    // The quadrilateral tab's entry goes on from the same cursor.
    Form1->Edit11->setText("1");
    Form1->Edit12->setText("1");
    Form1->Button2Click();
    dialogs.Shown.clear();
    Form1->N11Click();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Text, "Фігуру введено не до кінця: введено 2 з 4 вершин. Щоб побудувати її, додайте ще 2.");

    // A whole figure written by another tab is drawn at once.
    Form1->N4Click();
    EXPECT_TRUE(FigureAccepted);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(VertexCount, 3);

    // A finished entry is drawn, its own vertices only.
    Form1->Button3Click();
    Form1->Edit7->setText("3");
    AddVertex("0", "0");
    AddVertex("6", "0");
    Form1->N8Click();  // not yet: nothing drawn
    EXPECT_FALSE(FigureAccepted);
    AddVertex("0", "6");
    dialogs.Shown.clear();
    Form1->N8Click();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_TRUE(FigureAccepted);
    EXPECT_EQ(Form2->Drawing->Window.XMax, 7);
}

// While the entry holds one vertex of five, each handler shows the construction's message and
// computes nothing. The slot after the five vertices is saved as closing, to see whether a closing
// copy gets written. Once the fifth vertex is in, N9Click writes the entry's own area.
TEST_F(FormsTest, MeasuresOfAnUnfinishedEntryAreRefusedLikeItsConstruction)
{
    // A pentagon entered whole, then a new entry of five with one vertex so far:
    // slots 2 to 5 still hold the pentagon.
    Form1->Edit7->setText("5");
    const std::pair<const char*, const char*> pentagon[] = {{"0", "0"}, {"4", "0"}, {"5", "3"}, {"2", "5"}, {"-1", "3"}};
    for (const auto& [x, y] : pentagon) AddVertex(x, y);
    Form1->Button3Click();
    Form1->Edit7->setText("5");
    AddVertex("7", "7");
    const TVertex closing = Vertices[6];

    struct Case {
        const char* name;
        void (TForm1::*handler)();
        QLineEdit* field;
    };
    const Case cases[] = {
        {"N-кутник — Площа", &TForm1::N9Click, Form1->Edit15},
        {"N-кутник — Опуклість", &TForm1::N10Click, Form1->Edit10},
        {"Чотирикутник — Площа", &TForm1::N13Click, Form1->Edit14},
        {"Чотирикутник — Опуклість", &TForm1::N12Click, Form1->Edit13},
        // The hulls would wrap the pentagon's leftover points.
        {"N-кутник — Побудова опуклої оболонки (Авт.)", &TForm1::N20Click, Form1->Edit15},
        {"N-кутник — Побудова опуклої оболонки (Джарвіса)", &TForm1::N24Click, Form1->Edit15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->setText("як було");
        // Preset to true so each case can see whether its handler clears it; only N12Click is
        // expected to.
        FigureAccepted = true;
        dialogs.Shown.clear();
        const size_t sections = FormWorking->Sections().size();
        (Form1->*c.handler)();
        // The construction's message, and nothing computed: no check, no field, no closing copy, no working.
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Kind, "message");
        EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
        EXPECT_EQ(dialogs.Shown[0].Text,
                  "Фігуру введено не до кінця: введено 1 з 5 вершин. Щоб побудувати її, додайте ще 4.");
        EXPECT_EQ(c.field->text(), "як було");
        EXPECT_EQ(Vertices[6].X, closing.X);
        EXPECT_EQ(Vertices[6].Y, closing.Y);
        EXPECT_EQ(FormWorking->Sections().size(), sections);
        EXPECT_EQ(VertexCount, 5);
        EXPECT_EQ(EntryCursor, 1);
        // Only the convexity of the quadrilateral runs the check, and it leaves the check's verdict as the
        // construction does.
        EXPECT_EQ(FigureAccepted, c.handler != &TForm1::N12Click);
    }

    // Once the entry is whole, the measures are of its own vertices.
    for (const auto& [x, y] : {std::pair{"11", "7"}, {"11", "11"}, {"7", "11"}}) AddVertex(x, y);
    Form1->N9Click();
    EXPECT_EQ(Form1->Edit15->text(), "як було");  // not yet: four of five
    AddVertex("7", "9");
    dialogs.Shown.clear();
    // (7,7), (11,7), (11,11), (7,11) and (7,9) form a 4 by 4 square with (7,9) on its left side,
    // so the area is 16.
    Form1->N9Click();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(Form1->Edit15->text(), "16");
}
