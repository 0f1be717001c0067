// Task files: what a save writes comes back whole on opening, bad files are
// refused with their reason and change nothing, and the ways in (menu, keys,
// command line, drop, examples) reach the same open.
#include "app/drawing/Drawing.h"
#include "FormsFixture.h"
#include "app/drawing/Form2.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/core/Picture.h"
#include "platform/widgets/UpDown.h"
#include "app/task/TaskCommands.h"
#include "geometry/task/TaskFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sys/stat.h>

namespace {

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

bool SameStore(const std::array<TVertex, MaxVertices + 3>& a)
{
    return std::memcmp(a.data(), Vertices.data(), sizeof(TVertex) * a.size()) == 0;
}

// Doubles from random bit patterns, so every exponent and the odd values
// (negative zero, subnormals, the largest finite) turn up; never infinite or NaN.
std::vector<TVertex> RandomVertices(size_t n, uint64_t seed)
{
    std::mt19937_64 random(seed);
    const auto next = [&random] {
        for (;;) {
            const uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value)) return value;
        }
    };
    std::vector<TVertex> vertices(n);
    for (TVertex& v : vertices) v = {next(), next()};
    vertices[0] = {-0.0, std::numeric_limits<double>::denorm_min()};
    vertices[1] = {std::numeric_limits<double>::max(), 0.1};
    return vertices;
}

}  // namespace

class TaskFileTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // Saves through the menu command, the dialog answered with that name.
    void Save(const QString& chosen)
    {
        dialogs.Files.push_back(platform::TFileChoice{chosen, 1});
        Form1->NSaveTaskClick();
    }

    // The windows built afresh, as in a new run of the program.
    void Restart()
    {
        DestroyForms();
        ResetVertexStore();
        CreateForms();
        dialogs.Shown.clear();
    }

    // Drags the file onto the main window and drops it there, when the window takes it.
    static bool Drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form1, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form1, &drop);
        QCoreApplication::processEvents();  // the open follows the drop
        return true;
    }

    QTemporaryDir folder;
};

TEST_F(TaskFileTest, EveryFieldListFlagAndVertexComesBackAsSaved)
{
    TForm1& f = *Form1;
    TForm2& d = *Form2;
    struct Text { QLineEdit* edit; QString text; };
    const std::vector<Text> texts = {
        {f.Edit1, "-7"}, {f.Edit2, "$1F"}, {f.Edit3, " 12"}, {f.Edit4, "x"}, {f.Edit5, ""}, {f.Edit6, "3,5"},
        {f.Edit11, "-2"}, {f.Edit12, "\"в лапках\" \\ і"}, {f.Edit7, "17"}, {f.Edit8, "1,25"}, {f.Edit9, "  "},
        {f.Edit19, "12"}, {f.Edit20, "2,5e1"}, {f.Edit22, "-45"}, {d.Edit3, "-3,5"}, {d.Edit4, "1e3"},
    };
    for (const Text& t : texts) t.edit->setText(t.text);
    const QStringList list1{"1      2", "", "-0,5      ∞ й ї"};
    const QStringList list2{"4  5"};
    const QStringList list3{"", "\t табуляція"};
    f.Memo1->SetLines(list1);
    f.Memo2->SetLines(list2);
    f.Memo3->SetLines(list3);
    f.Edit7->setReadOnly(true);
    f.UpDown1->setEnabled(false);
    f.Button1->setEnabled(false);
    f.Button2->setEnabled(false);
    f.CheckBox1->setChecked(true);
    d.CheckBox1->setChecked(true);
    d.CheckBox2->setChecked(false);
    d.CheckBox3->setChecked(true);
    d.CheckBoxGrid->setChecked(true);
    d.UpDown1->SetPosition(7);
    Form2->Drawing->FigurePenWidth = 7;
    Form2->Drawing->FigurePenColor = 0x123456;
    f.PageControl1->setCurrentIndex(1);
    const std::vector<TVertex> random = RandomVertices(MaxVertices, 18);
    std::copy(random.begin(), random.end(), Vertices.begin() + 1);
    VertexCount = 640;
    EntryCursor = 3;
    const auto store = Vertices;

    Save(Path("task"));
    ASSERT_TRUE(QFile::exists(Path("task.ortalis")));
    Restart();
    TForm1& g = *Form1;
    TForm2& e = *Form2;
    dialogs.Files.push_back(platform::TFileChoice{Path("task.ortalis"), 1});
    g.NOpenTaskClick();

    EXPECT_TRUE(dialogs.Shown.size() == 1 && dialogs.Shown[0].Kind == "open");
    const std::vector<Text> reopened = {
        {g.Edit1, "-7"}, {g.Edit2, "$1F"}, {g.Edit3, " 12"}, {g.Edit4, "x"}, {g.Edit5, ""}, {g.Edit6, "3,5"},
        {g.Edit11, "-2"}, {g.Edit12, "\"в лапках\" \\ і"}, {g.Edit7, "17"}, {g.Edit8, "1,25"}, {g.Edit9, "  "},
        {g.Edit19, "12"}, {g.Edit20, "2,5e1"}, {g.Edit22, "-45"}, {e.Edit3, "-3,5"}, {e.Edit4, "1e3"},
    };
    for (const Text& t : reopened) {
        SCOPED_TRACE(t.edit->objectName().toStdString());
        EXPECT_EQ(t.edit->text(), t.text);
    }
    EXPECT_EQ(g.Memo1->Lines(), list1);
    EXPECT_EQ(g.Memo2->Lines(), list2);
    EXPECT_EQ(g.Memo3->Lines(), list3);
    EXPECT_TRUE(g.Edit7->isReadOnly());
    EXPECT_FALSE(g.UpDown1->isEnabled());
    EXPECT_FALSE(g.Button1->isEnabled());
    EXPECT_FALSE(g.Button2->isEnabled());
    EXPECT_TRUE(g.CheckBox1->isChecked());
    EXPECT_FALSE(g.CheckBox2->isChecked());
    EXPECT_TRUE(e.CheckBox1->isChecked());
    EXPECT_FALSE(e.CheckBox2->isChecked());
    EXPECT_TRUE(e.CheckBox3->isChecked());
    EXPECT_TRUE(e.CheckBoxGrid->isChecked());
    EXPECT_EQ(e.Edit5->text(), "7");
    EXPECT_EQ(Form2->Drawing->FigurePenWidth, 7);
    EXPECT_EQ(Form2->Drawing->FigurePenColor, 0x123456u);
    EXPECT_EQ(g.PageControl1->currentIndex(), 1);
    EXPECT_EQ(VertexCount, 640);
    EXPECT_EQ(EntryCursor, 3);
    EXPECT_TRUE(SameStore(store));  // bit for bit, every slot
}

TEST_F(TaskFileTest, AnEntryResumedFromItsTaskEndsAsIfItHadNeverStopped)
{
    struct Case { const char* name; int typed; bool reset; };
    const Case cases[] = {{"two of four typed", 2, false}, {"all four typed", 4, false}, {"after a reset", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Form1->Edit7->setText("4");
        for (int i = 1; i <= c.typed; ++i) AddVertex(QString::number(i), QString::number(-i));
        if (c.reset) Form1->Button3Click();
        const TTask saved = CaptureTask(*Form1, *Form2);
        Save(Path("entry"));
        Restart();
        ASSERT_TRUE(Form1->OpenTaskFile(Path("entry.ortalis")));
        EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), saved));
        EXPECT_EQ(Form1->Edit7->isReadOnly(), c.reset);
        EXPECT_EQ(Form1->UpDown1->isEnabled(), c.reset);
        EXPECT_EQ(Form1->Button1->isEnabled(), c.typed < 4 || c.reset);
    }
    // The first case finished after opening: the last two vertices join the first two.
    Restart();
    Form1->Edit7->setText("4");
    AddVertex("1", "-1");
    AddVertex("2", "-2");
    Save(Path("half"));
    Restart();
    ASSERT_TRUE(Form1->OpenTaskFile(Path("half.ortalis")));
    AddVertex("3", "-3");
    AddVertex("4", "-4");
    EXPECT_EQ(Form1->Memo1->Lines(), QStringList({"1      -1", "2      -2", "3      -3", "4      -4"}));
    EXPECT_FALSE(Form1->Button1->isEnabled());
    EXPECT_EQ(EntryCursor, 0);
    EXPECT_EQ(Vertices[4].X, 4.0);
}

TEST_F(TaskFileTest, OpeningEmptiesTheResultsAndLeavesThePictureAndWorldWindow)
{
    Form1->N4Click();  // the start triangle, drawn
    Form1->N3Click();
    ASSERT_FALSE(Form1->Edit16->text().isEmpty());
    const QImage picture = Form2->Image1->Picture().Image();
    const double xMin = Form2->Drawing->Window.XMin;
    Save(Path("drawn"));
    ASSERT_TRUE(Form1->OpenTaskFile(Path("drawn.ortalis")));
    EXPECT_TRUE(Form1->Edit16->text().isEmpty());
    EXPECT_TRUE(Form1->Edit21->text().isEmpty());
    EXPECT_EQ(Form2->Image1->Picture().Image(), picture);
    EXPECT_EQ(Form2->Drawing->Window.XMin, xMin);
}

TEST_F(TaskFileTest, SavingAddsTheExtensionOnlyWhenMissingAndAsksAboutThatName)
{
    struct Case { const char* chosen; const char* written; };
    const Case cases[] = {{"a", "a.ortalis"}, {"b.ortalis", "b.ortalis"}, {"c.ORTALIS", "c.ORTALIS"},
                          {"d.txt", "d.txt.ortalis"}, {"e.ortalis.bak", "e.ortalis.bak.ortalis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Save(Path(c.chosen));
        EXPECT_TRUE(QFile::exists(Path(c.written)));
        ASSERT_TRUE(dialogs.LastSaveTarget);
        EXPECT_EQ(dialogs.LastSaveTarget({Path(c.chosen), 1}), Path(c.written));
    }
    EXPECT_FALSE(QFile::exists(Path("d.txt")));
    // Cancelled: nothing written.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    Form1->NSaveTaskClick();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST_F(TaskFileTest, ASaveThatFailsSaysWhyInTheBoxOfARefusedOpen)
{
    QDir(folder.path()).mkdir("folder.ortalis");
    const QString tooLong = Path(QString(300, 'a') + "/" + QString(4000, 'b'));
    struct Case { const char* name; QString chosen; QString reason; };
    const Case cases[] = {
        {"no such folder", Path("no such folder/f"),
         "теки «" + QDir::toNativeSeparators(Path("no such folder")) + "» немає"},
        {"a folder of that name", Path("folder"), "це тека, а не файл"},
        // Not "file too large", as the system's words for it once read.
        {"too long a path", tooLong, "шлях до файлу задовгий: система не приймає таких довгих назв"},
    };
    const QString folderBefore = Form1->TaskFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Shown.clear();
        Save(c.chosen);
        ASSERT_EQ(dialogs.Shown.size(), 2u);
        EXPECT_EQ(dialogs.Shown[1].Kind, "message");
        EXPECT_EQ(dialogs.Shown[1].Caption, "Помилка");
        EXPECT_EQ(dialogs.Shown[1].Text, "Не вдалося зберегти завдання «" +
                                             QDir::toNativeSeparators(TaskSaveName(c.chosen)) + "»: " + c.reason + ".");
        // The dialogs keep their folder.
        EXPECT_EQ(Form1->TaskFolder, folderBefore);
    }
    // Opening names the same reason.
    dialogs.Shown.clear();
    EXPECT_FALSE(Form1->OpenTaskFile(tooLong + ".ortalis"));
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(dialogs.Shown[0].Text.endsWith("»: шлях до файлу задовгий: система не приймає таких довгих назв."));
}

// A FIFO would keep the open waiting for a writer for ever, a device would
// never end: both are refused at once, whichever way the file comes. Waiting
// shows as this test running out of ctest's time.
TEST_F(TaskFileTest, WhatIsNoRegularFileIsRefusedAtOnceByEveryWayIn)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.ortalis")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.ortalis")));
    ASSERT_TRUE(QFile::link("/dev/urandom", Path("urandom.ortalis")));
    struct File { const char* name; const char* reason; };
    const File files[] = {
        {"fifo.ortalis", "це не звичайний файл, а канал (FIFO); програма читає лише звичайні файли"},
        {"zero.ortalis", "це не звичайний файл, а пристрій; програма читає лише звичайні файли"},
        {"urandom.ortalis", "це не звичайний файл, а пристрій; програма читає лише звичайні файли"},
    };
    struct Way { const char* name; std::function<void(const QString&)> open; };
    const Way ways[] = {
        {"command line", [](const QString& path) { Form1->OpenTaskArguments({path}); }},
        {"open dialog",
         [this](const QString& path) {
             dialogs.Files.push_back(platform::TFileChoice{path, 2});
             Form1->NOpenTaskClick();
         }},
        {"drop", [this](const QString& path) { EXPECT_TRUE(Drop(path)); }},
    };
    Form1->show();
    Form1->Edit7->setText("6");
    const TTask before = CaptureTask(*Form1, *Form2);
    for (const Way& way : ways)
        for (const File& file : files) {
            SCOPED_TRACE(std::string(way.name) + ": " + file.name);
            dialogs.Shown.clear();
            way.open(Path(file.name));
            ASSERT_FALSE(dialogs.Shown.empty());
            const ShownDialog& shown = dialogs.Shown.back();
            EXPECT_EQ(shown.Kind, "message");
            EXPECT_EQ(shown.Caption, "Помилка");
            EXPECT_EQ(shown.Text, "Не вдалося відкрити завдання «" + QDir::toNativeSeparators(Path(file.name)) +
                                      "»: " + QString::fromUtf8(file.reason) + ".");
            EXPECT_TRUE(Form1->isVisible());
            EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), before));
        }
}

// Every state the program reaches saves into a file it opens again: the
// fields at their longest, the store full, and lists past any bound (a
// hundred and one «Випадкові точки» of 1000 points), whose oldest lines the
// save names and leaves out only when the user agrees.
TEST_F(TaskFileTest, TheLargestTaskTheProgramReachesIsSavedAndOpens)
{
    TForm1& f = *Form1;
    // Each character in the writer's longest form: an escape, a quoted quote, three UTF-8 bytes.
    QString longest(kMaxTaskFieldText, QChar(1));
    for (qsizetype i = 0; i < longest.size(); i += 3) longest[i] = i % 2 ? QChar('"') : QChar(0x20AC);
    QLineEdit* const fields[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit11, f.Edit12,
                                 f.Edit7, f.Edit8, f.Edit9, f.Edit19, f.Edit20, f.Edit22, Form2->Edit3, Form2->Edit4};
    for (QLineEdit* field : fields) field->setText(longest);
    for (int i = 1; i <= MaxVertices; ++i) Vertices[i] = {-2.2250738585072014e-308 * i, 1.7976931348623157e308 / i};
    VertexCount = MaxVertices;
    EntryCursor = MaxVertices;
    QStringList points;
    for (int i = 0; i < 101000; ++i) points << QString("%1,%2      -%3,%4").arg(i % 1000).arg(i % 100).arg(i).arg(i % 7);
    QStringList verdicts;
    for (int i = 0; i < kMaxTaskListLines; ++i) verdicts << QString("%1: сторони многокутника не перетинаються").arg(i);
    f.Memo1->SetLines(points);
    f.Memo3->SetLines(verdicts);
    const TTask reached = CaptureTask(f, *Form2);

    // Declined: nothing is written.
    dialogs.Answers = {platform::TAnswer::No};
    Save(Path("lesson"));
    EXPECT_FALSE(QFile::exists(Path("lesson.ortalis")));
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[1].Kind, "question");
    EXPECT_EQ(dialogs.Shown[1].Caption, "Зберегти завдання");
    EXPECT_EQ(dialogs.Shown[1].Text,
              QString::fromUtf8("Завдання не вміститься у файл цілком: програма відкриває файли завдань до 16 МБ, "
                                "а в кожному списку — до 100\u2009000 рядків.\nНе буде збережено:\n"
                                "— перших 1\u2009000 з 101\u2009000 рядків списку на сторінці «N-кутник».\n"
                                "Усе інше буде збережено. Зберегти завдання без цих рядків?"));

    // Agreed: the rest is written, within the bounds, and opens.
    Save(Path("lesson"));
    ASSERT_TRUE(QFile::exists(Path("lesson.ortalis")));
    EXPECT_LE(QFileInfo(Path("lesson.ortalis")).size(), kMaxTaskFileBytes);
    EXPECT_GT(QFileInfo(Path("lesson.ortalis")).size(), 4 * 1024 * 1024);
    Restart();
    ASSERT_TRUE(Form1->OpenTaskFile(Path("lesson.ortalis")));
    EXPECT_TRUE(dialogs.Shown.empty());
    TTask kept = reached;
    kept.PolygonList = points.mid(1000);
    EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), kept));

    // A task past the size bound (every list of long lines) keeps the newest
    // lines of each, as much as fits.
    TTask huge = reached;
    const QString longLine(60, QChar(1));
    huge.QuadrilateralList = QStringList(kMaxTaskListLines + 1, longLine);
    huge.PolygonList = QStringList(kMaxTaskListLines, longLine);
    huge.RegularList = {"короткий", "список"};
    for (qsizetype i = 0; i < huge.PolygonList.size(); i += 1000) huge.PolygonList[i] = QString::number(i);
    const TTaskFit fit = FitTask(huge);
    EXPECT_EQ(fit.Dropped[2], 0);
    EXPECT_GT(fit.Dropped[0], 0);
    EXPECT_GT(fit.Dropped[1], 0);
    EXPECT_EQ(fit.Task.PolygonList, huge.PolygonList.mid(fit.Dropped[1]));
    const QString question = TaskTrimQuestion(huge, fit);
    EXPECT_TRUE(question.contains(QString("з 100\u2009001 рядка списку на сторінці «Чотирикутни»;\n"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QString("з 100\u2009000 рядків списку на сторінці «N-кутник».\n"))) << question.toStdString();
    EXPECT_FALSE(question.contains("Правильні"));
    const QByteArray data = TaskFileData(fit.Task);
    EXPECT_LE(data.size(), kMaxTaskFileBytes);
    EXPECT_GT(data.size(), kMaxTaskFileBytes - 1024);  // and no line more left out than needed
    const TTaskRead read = ParseTask(data);
    ASSERT_TRUE(read.Task);
    EXPECT_TRUE(SameTask(*read.Task, fit.Task));
}

TEST_F(TaskFileTest, BadFilesAreRefusedWithTheirReasonAndChangeNothing)
{
    TTask task;
    task.VertexCount = 3;
    task.Vertices = {{0, 0}, {4, 0}, {0, 3}};
    const QByteArray good = TaskFileData(task);
    const auto with = [&good](const char* from, const QByteArray& to) {
        QByteArray bad = good;
        EXPECT_TRUE(bad.contains(from)) << from;
        return bad.replace(from, to);
    };
    QByteArray manyVertices = "\"vertices\": [";
    for (int i = 0; i <= MaxVertices; ++i) manyVertices += "[\"1\", \"2\"], ";
    manyVertices += "[\"0\", \"0\"],";

    struct Case { const char* name; QByteArray data; const char* reason; };
    const std::vector<Case> cases = {
        {"empty", "", "це не файл завдання"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "це не файл завдання"},
        {"other JSON", "{\"format\": \"something-else\", \"version\": 1}", "це не файл завдання"},
        {"a JSON list", "[\"ortalis-task\"]", "це не файл завдання"},
        {"cut short", good.left(good.size() / 2), "файл пошкоджений або обрізаний"},
        {"not UTF-8", with("\"x1\": \"0\"", "\"x1\": \"\xC3\x28\""), "файл пошкоджений або обрізаний"},
        {"newer version", with("\"version\": 2", "\"version\": 3"), "новішою версією програми"},
        {"no version", with("\"version\": 2,", ""), "бракує значення «version»"},
        {"no coordinate page", with("\"coordinates\"", "\"coordinate\""), "бракує значення «coordinates»"},
        {"page past the coordinates", with("\"page\": 2", "\"page\": 5"), "номер сторінки"},
        {"missing key", with("\"count\": \"3\",\n    \"countReadOnly\"", "\"countReadOnly\""),
         "бракує значення «polygon.count»"},
        {"number for a text", with("\"x1\": \"0\"", "\"x1\": 0"), "«triangle.x1» має бути текстом"},
        {"count above 1000", with("\"vertexCount\": 3", "\"vertexCount\": 1001"), "кількість вершин"},
        {"negative cursor", with("\"entryCursor\": 0", "\"entryCursor\": -1"), "курсор введення"},
        {"count not whole", with("\"vertexCount\": 3", "\"vertexCount\": 2.5"), "кількість вершин"},
        {"NaN vertex", with("[\"4\", \"0\"]", "[\"nan\", \"0\"]"), "вершини 2 не є скінченним числом"},
        {"infinite vertex", with("[\"4\", \"0\"]", "[\"4\", \"-inf\"]"), "вершини 2 не є скінченним числом"},
        {"overflowing vertex", with("[\"4\", \"0\"]", "[\"1e400\", \"0\"]"), "вершини 2 не є скінченним числом"},
        {"vertex with a tail", with("[\"4\", \"0\"]", "[\"4x\", \"0\"]"), "вершини 2 не є скінченним числом"},
        {"vertex as a number", with("[\"4\", \"0\"]", "[4, \"0\"]"), "вершини 2 не є скінченним числом"},
        {"vertex of three", with("[\"4\", \"0\"]", "[\"4\", \"0\", \"1\"]"), "вершина 2 має бути парою"},
        {"fewer vertices than the count", with("[\"4\", \"0\"],\n      [\"0\", \"3\"]", "[\"4\", \"0\"]"),
         "у списку вершин 2 вершин"},
        {"more vertices than the store", with("\"vertices\": [", manyVertices), "у списку вершин 1005 вершин, а вміщується щонайбільше 1000"},
        {"text too long", with("\"x1\": \"0\"", "\"x1\": \"" + QByteArray(32768, '7') + "\""), "задовгий"},
        {"list of texts holding a number", with("\"list\": []", "\"list\": [1]"), "рядок 1 списку"},
        {"line with a break", with("\"list\": []", "\"list\": [\"a\\nb\"]"), "рядок 1 списку"},
        {"list that is no list", with("\"list\": []", "\"list\": \"a\""), "має бути списком"},
        {"pen too wide", with("\"penWidth\": 1", "\"penWidth\": 11"), "товщина пера"},
        {"pen colour by name", with("\"#ff0000\"", "\"red\""), "колір пера"},
        {"pen colour not hex", with("\"#ff0000\"", "\"#0x1234\""), "колір пера"},
        {"grid as a number", with("\"grid\": false", "\"grid\": 1"), "«drawing.grid» має бути true або false"},
        {"too large", good + QByteArray(kMaxTaskFileBytes, ' '), "файл завеликий"},
    };

    // A state unlike the start, which none of the files may touch.
    Form1->Edit7->setText("5");
    AddVertex("1,5", "2");
    Form1->Memo3->Add("рядок");
    Form2->CheckBox3->setChecked(true);
    Form2->Drawing->FigurePenColor = 0x00AA00;
    const TTask before = CaptureTask(*Form1, *Form2);
    const auto store = Vertices;
    const int32_t count = VertexCount;

    ASSERT_TRUE(ParseTask(good).Task);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString("bad %1.ortalis").arg(c.name));
        WriteFile(path, c.data);
        dialogs.Shown.clear();
        EXPECT_FALSE(Form1->OpenTaskFile(path));
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Kind, "message");
        EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
        const QString text = dialogs.Shown[0].Text;
        EXPECT_TRUE(text.startsWith("Не вдалося відкрити завдання «" + QDir::toNativeSeparators(path) + "»: "))
            << text.left(300).toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.left(300).toStdString();
        EXPECT_TRUE(text.endsWith("."));
        EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), before));
        EXPECT_TRUE(SameStore(store));
        EXPECT_EQ(VertexCount, count);
    }

    // Files that cannot be read at all.
    struct Unreadable { const char* name; QString path; const char* reason; };
    QDir(folder.path()).mkdir("folder.ortalis");
    const Unreadable unreadable[] = {{"missing", Path("missing.ortalis"), "такого файлу немає"},
                                     {"a folder", Path("folder.ortalis"), "це тека, а не файл"}};
    for (const Unreadable& u : unreadable) {
        SCOPED_TRACE(u.name);
        dialogs.Shown.clear();
        EXPECT_FALSE(Form1->OpenTaskFile(u.path));
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_TRUE(dialogs.Shown[0].Text.contains(QDir::toNativeSeparators(u.path)));
        EXPECT_TRUE(dialogs.Shown[0].Text.contains(QString::fromUtf8(u.reason))) << dialogs.Shown[0].Text.toStdString();
        EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), before));
    }
}

// Files written before the grid have no "grid": they open with it off.
TEST_F(TaskFileTest, AFileWithoutTheGridOpensWithTheGridOff)
{
    TTask task;
    task.Grid = true;
    QByteArray data = TaskFileData(task);
    ASSERT_TRUE(data.contains(",\n    \"grid\": true"));
    const TTaskRead withGrid = ParseTask(data);
    ASSERT_TRUE(withGrid.Task);
    EXPECT_TRUE(withGrid.Task->Grid);

    const TTaskRead old = ParseTask(data.replace(",\n    \"grid\": true", ""));
    ASSERT_TRUE(old.Task) << old.Problem.toStdString();
    EXPECT_FALSE(old.Task->Grid);
    Form2->CheckBoxGrid->setChecked(true);
    ApplyTask(*old.Task, *Form1, *Form2);
    EXPECT_FALSE(Form2->CheckBoxGrid->isChecked());
}

// Files of version 1, written before the coordinate page, open with its start
// values; such a file cannot show that page.
TEST_F(TaskFileTest, AVersionOneFileOpensWithTheCoordinatePageAtItsStart)
{
    TTask task;
    task.CoordinatePoints[0] = "7";
    task.CoordinateResults = {"Середина AB", "  M(2,5; 4)"};
    QString text = QString::fromUtf8(TaskFileData(task));
    text.replace("\"version\": 2", "\"version\": 1");
    text.remove(QRegularExpression(",\n  \"coordinates\": \\{[^}]*\\}"));
    ASSERT_FALSE(text.contains("coordinates"));
    const TTaskRead old = ParseTask(text.toUtf8());
    ASSERT_TRUE(old.Task) << old.Problem.toStdString();
    EXPECT_EQ(old.Task->CoordinatePoints, TTask{}.CoordinatePoints);
    EXPECT_TRUE(old.Task->CoordinateResults.isEmpty());

    Form1->EditAx->setText("9");
    Form1->CoordinateResults->SetLines({"Відстань AB", "  AB = 1"});
    ApplyTask(*old.Task, *Form1, *Form2);
    EXPECT_EQ(Form1->EditAx->text(), "1");
    EXPECT_TRUE(Form1->CoordinateResults->Lines().isEmpty());

    text.replace("\"page\": 2", "\"page\": 4");
    EXPECT_FALSE(ParseTask(text.toUtf8()).Task);
}

TEST_F(TaskFileTest, TheFileIsReadableJsonWithItsFormatFirst)
{
    TTask task;
    task.Triangle[0] = "ї\"\\\x01";
    task.Vertices = {{0.1, -0.0}};
    const QByteArray data = TaskFileData(task);
    EXPECT_TRUE(data.startsWith("{\n  \"format\": \"ortalis-task\",\n  \"version\": 2,\n"));
    EXPECT_TRUE(data.contains("\"x1\": \"ї\\\"\\\\\\u0001\""));  // UTF-8 as it is, escapes only where JSON needs them
    EXPECT_TRUE(data.contains("[\"0.1\", \"-0\"]"));
    EXPECT_TRUE(data.contains("\"penColor\": \"#ff0000\""));
    const TTaskRead read = ParseTask(data);
    ASSERT_TRUE(read.Task) << read.Problem.toStdString();
    EXPECT_TRUE(SameTask(*read.Task, task));
    // A byte-order mark, as some editors write it, is no fault.
    EXPECT_TRUE(ParseTask("\xEF\xBB\xBF" + data).Task);
}

TEST_F(TaskFileTest, TheExampleTasksOpenFromTheOpenDialogsFirstFolder)
{
    dialogs.Files.push_back(std::nullopt);
    Form1->NOpenTaskClick();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Text, ExamplesFolderPath());
    EXPECT_EQ(dialogs.Shown[0].Caption, QString(kOpenTaskFilter) + " 1");

    // Pick's triangle: the lattice count of the fields' triangle.
    ASSERT_TRUE(Form1->OpenTaskFile(ExamplesFolderPath() + "/pick-triangle.ortalis"));
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TabSheet1);
    Form1->N3Click();
    EXPECT_EQ(Form1->Edit21->text(), "54");

    // The crossed polygon: the construction's check finds the crossing.
    ASSERT_TRUE(Form1->OpenTaskFile(ExamplesFolderPath() + "/crossed-polygon.ortalis"));
    dialogs.Shown.clear();
    dialogs.Answers.push_back(platform::TAnswer::No);
    Form1->N8Click();
    ASSERT_FALSE(dialogs.Shown.empty());
    EXPECT_EQ(dialogs.Shown[0].Kind, "question");
    EXPECT_TRUE(dialogs.Shown[0].Text.contains("перетин сторін"));

    // Thirty points, and a hull of some of them.
    ASSERT_TRUE(Form1->OpenTaskFile(ExamplesFolderPath() + "/hull-30-points.ortalis"));
    EXPECT_EQ(VertexCount, 30);
    EXPECT_EQ(Form1->Memo1->Lines().size(), 30);
    Form1->N20Click();
    EXPECT_GE(VertexCount, 3);
    EXPECT_LT(VertexCount, 30);

    // Opening one sends the next dialog there; a save never starts among the examples.
    dialogs.Shown.clear();
    Form1->NSaveTaskClick();
    EXPECT_NE(dialogs.Shown[0].Text, QFileInfo(ExamplesFolderPath()).absoluteFilePath());
}

TEST_F(TaskFileTest, MenuFileComesFirstWithItsKeys)
{
    TForm1& f = *Form1;
    const QList<QAction*> top = f.menuBar()->actions();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top[0]->menu(), f.NFile);
    EXPECT_EQ(f.NFile->objectName(), "NFile");
    EXPECT_EQ(f.NFile->title(), "Файл");
    const QList<QAction*> items = f.NFile->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], f.NOpenTask);
    EXPECT_EQ(items[1], f.NSaveTask);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], f.NQuit);
    struct Item { QAction* action; const char* name; const char* caption; QKeySequence keys; };
    const Item expected[] = {{f.NOpenTask, "NOpenTask", "Відкрити завдання…", QKeySequence("Ctrl+O")},
                             {f.NSaveTask, "NSaveTask", "Зберегти завдання…", QKeySequence("Ctrl+S")},
                             {f.NQuit, "NQuit", "Вихід", QKeySequence("Ctrl+Q")}};
    for (const Item& item : expected) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.action->objectName(), item.name);
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.keys);
    }

    // The keys reach the commands from the window.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "open");
    EXPECT_EQ(dialogs.Shown[1].Kind, "save");
    f.NQuit->trigger();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TaskFileTest, TheCommandLineOpensItsTaskAndAnUnreadableOneLeavesTheWindowUp)
{
    Form1->Edit7->setText("9");
    Save(Path("start"));
    Restart();
    Form1->show();
    Form1->OpenTaskArguments({Path("start.ortalis")});
    EXPECT_EQ(Form1->Edit7->text(), "9");
    EXPECT_TRUE(dialogs.Shown.empty());

    Restart();
    Form1->OpenTaskArguments({QUrl::fromLocalFile(Path("start.ortalis")).toString()});
    EXPECT_EQ(Form1->Edit7->text(), "9");

    Restart();
    Form1->show();
    Form1->OpenTaskArguments({Path("absent.ortalis")});
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(dialogs.Shown[0].Text.contains("absent.ortalis"));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->Edit7->text(), "3");

    Restart();
    Form1->OpenTaskArguments({});
    EXPECT_TRUE(dialogs.Shown.empty());
}

// Start-up moves to the skins folder before the arguments are read; a relative
// name is the user's, from the folder the program was started in.
TEST_F(TaskFileTest, ARelativeNameOnTheCommandLineIsReadFromTheStartFolder)
{
    Form1->Edit7->setText("9");
    Save(Path("start"));
    Restart();
    const QString elsewhere = QDir::currentPath();
    ASSERT_NE(QDir(elsewhere).canonicalPath(), QDir(folder.path()).canonicalPath());
    Form1->OpenTaskArguments({"start.ortalis"}, folder.path());
    EXPECT_EQ(Form1->Edit7->text(), "9");
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(QDir::currentPath(), elsewhere);
}

TEST_F(TaskFileTest, ATaskDroppedOntoTheMainWindowOpens)
{
    Form1->Edit19->setText("8");
    Save(Path("dropped"));
    Restart();
    WriteFile(Path("picture.bmp"), "BM");

    EXPECT_FALSE(Drop(Path("picture.bmp")));
    EXPECT_EQ(Form1->Edit19->text(), "3");
    EXPECT_TRUE(Drop(Path("dropped.ortalis")));
    EXPECT_EQ(Form1->Edit19->text(), "8");
}

// The task as one value: what the windows hold is the task captured, a task
// put into them is captured back whole, and the task they held before comes
// back the same way. Fresh windows hold the task a new file starts from.
TEST_F(TaskFileTest, ATaskPutIntoTheWindowsIsCapturedBackWhole)
{
    EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), TTask{}));

    // Every value unlike the fresh windows'.
    TTask other;
    other.Page = 0;
    other.Triangle = {"1", "-2", " 3", "x", "", "5,5"};
    other.QuadrilateralX = "7";
    other.QuadrilateralY = "\"в лапках\"";
    other.QuadrilateralAddEnabled = false;
    other.QuadrilateralList = {"1      2", ""};
    other.PolygonCount = "12";
    other.PolygonCountReadOnly = true;
    other.PolygonCountSpinnerEnabled = false;
    other.PolygonX = "0,25";
    other.PolygonY = "-1";
    other.PolygonAddEnabled = false;
    other.PolygonList = {"0,25      -1"};
    other.RegularCount = "9";
    other.RegularSide = "2e1";
    other.RegularAngle = "45";
    other.CircumscribedCircle = true;
    other.InscribedCircle = true;
    other.RegularList = {"\t рядок"};
    other.VertexCount = 2;
    other.EntryCursor = 1;
    other.EntryUnfinished = true;
    other.Vertices = {{-0.0, std::numeric_limits<double>::denorm_min()}, {0.25, -1}, {0, 0}, {1e300, 3}};
    other.WindowMin = "-3,5";
    other.WindowMax = "1e3";
    other.StaticWindow = true;
    other.Clearing = false;
    other.WholeNumbers = true;
    other.Grid = true;
    other.PenWidth = 7;
    other.PenColor = 0x123456;
    other.Page = 4;
    other.CoordinatePoints = {"0,5", "-1", "", "x", "1e3", "2", "3", "4"};
    other.CoordinateRatio = "-2";
    other.CoordinateResults = {"Відстань AB", "  AB = 5"};

    // Whatever the user had reached, a result on the page included.
    Form1->Edit7->setText("4");
    AddVertex("2", "3");
    Form1->N4Click();
    const TTask before = CaptureTask(*Form1, *Form2);
    ASSERT_FALSE(SameTask(before, other));

    struct Way { const char* name; std::function<TTask(const TTask&)> carry; };
    const Way ways[] = {
        {"as a value", [](const TTask& task) { return task; }},
        {"through the file", [](const TTask& task) { return *ParseTask(TaskFileData(task)).Task; }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ApplyTask(way.carry(other), *Form1, *Form2);
        EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), other));
        EXPECT_EQ(Form2->Edit5->text(), "7");
        ApplyTask(way.carry(before), *Form1, *Form2);
        EXPECT_TRUE(SameTask(CaptureTask(*Form1, *Form2), before));
    }
}
