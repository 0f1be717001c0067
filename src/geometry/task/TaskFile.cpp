/*
 * Writes a TTask as indented JSON with its keys in a fixed order, and reads such text back,
 * refusing any file with a missing, mistyped or out-of-range value. Writing goes through Writer,
 * which tracks nesting depth and whether a comma is due. Reading goes through Reader, which names
 * each value by its dotted path and throws a Refusal; ParseTask catches it and turns it into the
 * problem text. ReadTaskFile adds the size-bounded file read, FitTask trims the three lists so the
 * written file stays within kMaxTaskFileBytes, and TaskTrimQuestion tells the user what that trim
 * leaves out.
 */
#include "geometry/task/TaskFile.h"

#include "platform/core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>

namespace {

// ---- Writing: the keys in a fixed order, the format's name and version first.

void AppendString(QByteArray& out, const QString& text)
{
    out += '"';
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(u));
            out += escape;
        } else if (u < 0x80) {
            out += char(u);
        } else if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += QString(text.constData() + i, 2).toUtf8();
            ++i;
        } else if (c.isSurrogate()) {
            // A lone half of a pair has no UTF-8 form; the escape keeps it as it was.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(u));
            out += escape;
        } else {
            out += QString(c).toUtf8();
        }
    }
    out += '"';
}

// The shortest decimal text that reads back as the very same double.
QByteArray NumberText(double value)
{
    // 64 bytes hold the shortest form of any double, so to_chars always has room. Points writes
    // this text inside quotes and Coordinate reads it back with from_chars.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray Flag(bool value) { return value ? "true" : "false"; }

// Appends keys and values to the caller's buffer, each key on a new line and preceded by a comma
// unless it is the first in its object. depth_ starts at 1 because the caller has already written
// the top-level opening brace.
class Writer {
public:
    explicit Writer(QByteArray& out) : out_(out) {}

    // Resetting first_ keeps a comma from appearing before the nested object's first key.
    void Open(const char* key)
    {
        Key(key);
        out_ += "{";
        first_ = true;
        ++depth_;
    }
    // first_ becomes false, so the key after the closed object is preceded by a comma.
    void Close()
    {
        --depth_;
        out_ += '\n';
        Indent();
        out_ += '}';
        first_ = false;
    }
    void Text(const char* key, const QString& value)
    {
        Key(key);
        AppendString(out_, value);
    }
    void Raw(const char* key, const QByteArray& value)
    {
        Key(key);
        out_ += value;
    }
    void Lines(const char* key, const QStringList& lines)
    {
        Key(key);
        if (lines.isEmpty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The first item gets a bare line break, later ones a comma and a break; an empty list
            // is written as [] on the key's line.
            out_ += i ? ",\n" : "\n";
            Indent(1);
            AppendString(out_, lines[i]);
        }
        out_ += '\n';
        Indent();
        out_ += ']';
    }
    void Points(const char* key, const std::vector<TVertex>& vertices)
    {
        Key(key);
        if (vertices.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        for (size_t i = 0; i < vertices.size(); ++i) {
            out_ += i ? ",\n" : "\n";
            Indent(1);
            // Each coordinate is written as a quoted string, which Coordinate parses back with
            // from_chars.
            out_ += "[\"" + NumberText(vertices[i].X) + "\", \"" + NumberText(vertices[i].Y) + "\"]";
        }
        out_ += '\n';
        Indent();
        out_ += ']';
    }

private:
    void Key(const char* key)
    {
        out_ += first_ ? "\n" : ",\n";
        first_ = false;
        Indent();
        out_ += '"';
        out_ += key;
        out_ += "\": ";
    }
    // Two spaces per level; extra puts list items one level deeper than their key.
    void Indent(int extra = 0) { out_ += QByteArray(2 * (depth_ + extra), ' '); }

    QByteArray& out_;
    bool first_ = true;
    int depth_ = 1;
};

// The colour is held as 0x00BBGGRR, so the low byte is red and is written first: 0x0000FF becomes
// "#ff0000". The buffer fits '#', six digits and the terminator.
QByteArray ColorText(uint32_t bgr)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(bgr & 0xFF), unsigned((bgr >> 8) & 0xFF),
                  unsigned((bgr >> 16) & 0xFF));
    return QByteArray("\"") + text + "\"";
}

// ---- Reading: every value looked up by name and checked before it is kept.

struct Refusal {
    QString Text;
};

// Reading stops at the first problem: the throw unwinds ReadTask, and ParseTask returns the text.
[[noreturn]] void Refuse(const QString& text) { throw Refusal{text}; }

class Reader {
public:
    // Wraps one JSON object together with the dotted path leading to it, so messages name a value
    // as, for example, store.vertexCount.
    Reader(const QJsonObject& object, QString path) : object_(object), path_(std::move(path)) {}

    QString Name(const char* key) const { return path_.isEmpty() ? QString(key) : path_ + "." + key; }

    QJsonValue Get(const char* key) const
    {
        const auto it = object_.constFind(QLatin1String(key));
        // Every typed read goes through Get, so an absent key is reported before its type is
        // checked.
        if (it == object_.constEnd()) Refuse(QString("бракує значення «%1»").arg(Name(key)));
        return it.value();
    }

    Reader Object(const char* key) const
    {
        const QJsonValue value = Get(key);
        if (!value.isObject()) Refuse(QString("значення «%1» має бути розділом {…}").arg(Name(key)));
        return Reader(value.toObject(), Name(key));
    }

    QString Text(const char* key) const
    {
        const QJsonValue value = Get(key);
        if (!value.isString()) Refuse(QString("значення «%1» має бути текстом у лапках").arg(Name(key)));
        QString text = value.toString();
        // Text longer than an edit field holds is refused rather than cut.
        if (text.size() > kMaxTaskFieldText)
            Refuse(QString("текст «%1» задовгий для поля: %2 знаків, а поле вміщує %3")
                       .arg(Name(key)).arg(text.size()).arg(kMaxTaskFieldText));
        return text;
    }

    bool Flag(const char* key) const
    {
        const QJsonValue value = Get(key);
        if (!value.isBool()) Refuse(QString("значення «%1» має бути true або false").arg(Name(key)));
        return value.toBool();
    }

    // A flag that files of earlier versions of the program do not have.
    bool Flag(const char* key, bool absent) const { return object_.contains(QLatin1String(key)) ? Flag(key) : absent; }

    // A whole number from lo to hi.
    int32_t Integer(const char* key, int32_t lo, int32_t hi, const QString& what) const
    {
        const QJsonValue value = Get(key);
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::floor(number) || number < lo || number > hi)
            Refuse(QString("%1 має бути цілим числом від %2 до %3, а записано %4")
                       .arg(what).arg(lo).arg(hi).arg(Shown(value)));
        return int32_t(number);
    }

    QStringList Lines(const char* key) const
    {
        const QJsonValue value = Get(key);
        if (!value.isArray()) Refuse(QString("значення «%1» має бути списком […]").arg(Name(key)));
        const QJsonArray array = value.toArray();
        if (array.size() > kMaxTaskListLines)
            Refuse(QString("список «%1» задовгий: %2 рядків, а можна щонайбільше %3")
                       .arg(Name(key)).arg(array.size()).arg(kMaxTaskListLines));
        QStringList lines;
        lines.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue line = array[i];
            // A line break inside a line would split it into two when the list is shown.
            static const QString kBreaks = QString("\n\r") + QChar(0x2028) + QChar(0x2029);
            // For a non-string, toString yields empty text, so broken stays false. The single test
            // below then refuses both a wrong type and a string holding any of the four breaks.
            const QString text = line.toString();
            bool broken = false;
            for (QChar c : kBreaks) broken = broken || text.contains(c);
            if (!line.isString() || broken)
                Refuse(QString("рядок %1 списку «%2» має бути одним рядком тексту у лапках").arg(i + 1).arg(Name(key)));
            lines << text;
        }
        return lines;
    }

    // Formats a value for a message: numbers with 17 significant digits so the exact value shows,
    // strings quoted and cut to 40 characters, and anything else as one fixed text.
    static QString Shown(const QJsonValue& value)
    {
        if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
        if (value.isString()) return "«" + value.toString().left(40) + "»";
        if (value.isBool()) return value.toBool() ? "true" : "false";
        return "не число";
    }

private:
    QJsonObject object_;
    QString path_;
};

double Coordinate(const QJsonValue& value, qsizetype vertex)
{
    // from_chars must consume the whole text and give a finite value. Empty text, trailing
    // characters such as "1.5x", leading spaces or a plus sign, an out-of-range value and a
    // non-string are all refused. vertex is the 1-based number shown in the message.
    const QByteArray text = value.toString().toUtf8();
    double number = 0;
    const char* end = text.constData() + text.size();
    const auto result = std::from_chars(text.constData(), end, number);
    if (!value.isString() || text.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        Refuse(QString("координата вершини %1 не є скінченним числом: %2").arg(vertex).arg(Reader::Shown(value)));
    return number;
}

std::vector<TVertex> Points(const QJsonValue& value, int32_t needed)
{
    // needed is the larger of the vertex count and the entry cursor. The list may be longer than
    // that, up to MaxVertices.
    if (!value.isArray()) Refuse("значення «store.vertices» має бути списком […]");
    const QJsonArray array = value.toArray();
    if (array.size() > MaxVertices)
        Refuse(QString("у списку вершин %1 вершин, а вміщується щонайбільше %2").arg(array.size()).arg(MaxVertices));
    if (array.size() < needed)
        Refuse(QString("у списку вершин %1 вершин, а кількість вершин і курсор вимагають %2").arg(array.size()).arg(needed));
    std::vector<TVertex> vertices;
    vertices.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonArray pair = array[i].toArray();
        // A non-array or a list of other than two entries is refused before either coordinate is
        // parsed.
        if (!array[i].isArray() || pair.size() != 2)
            Refuse(QString("вершина %1 має бути парою координат [\"x\", \"y\"]").arg(i + 1));
        const double x = Coordinate(pair[0], i + 1);
        const double y = Coordinate(pair[1], i + 1);
        vertices.push_back({x, y});
    }
    return vertices;
}

// Accepts exactly '#' and six hex digits in either case, then swaps red and blue into the stored
// 0x00BBGGRR order: "#ff8000" becomes 0x0080FF, the inverse of ColorText.
uint32_t PenColor(const QString& text)
{
    bool ok = text.size() == 7 && text[0] == '#';
    for (qsizetype i = 1; ok && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    if (!ok)
        Refuse(QString("колір пера має бути записаний як #rrggbb шістнадцятковими цифрами, а записано «%1»")
                   .arg(text.left(40)));
    const uint32_t rgb = text.mid(1).toUInt(nullptr, 16);
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Whether bytes that are no JSON were meant as a task: then they are damaged
// or cut short rather than some other kind of file.
bool LooksLikeTask(const QByteArray& data) { return data.left(4096).contains(kTaskFormatName); }

// Reads the sections in a fixed order and refuses at the first bad value, so the message names the
// earliest problem. The task is returned only when every value has passed.
TTask ReadTask(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Bytes that do not parse get the damaged-file message only when the format name appears in
    // their first 4096 bytes; otherwise they are called another kind of file.
    if (error.error != QJsonParseError::NoError) {
        if (LooksLikeTask(data)) Refuse(QString("файл пошкоджений або обрізаний (помилка біля байта %1)").arg(error.offset));
        Refuse("це не файл завдання");
    }
    // A document that is not an object gives an empty object here, so format is empty and the
    // refusal below comes before any key is read.
    const Reader top(document.object(), {});
    const QJsonValue format = document.object().value("format");
    if (!document.isObject() || format.toString() != QLatin1String(kTaskFormatName)) Refuse("це не файл завдання");
    // The version is checked before every other key, so a newer file gets its own message; 0 or a
    // negative number is refused by the lower bound.
    const int32_t version = top.Integer("version", 1, INT32_MAX, "версія формату");
    if (version > kTaskFormatVersion)
        Refuse(QString("завдання записане новішою версією програми (формат версії %1, а ця програма читає версію %2)")
                   .arg(version).arg(kTaskFormatVersion));

    TTask task;
    // Page 4, the coordinate page, is allowed only from version 2.
    task.Page = top.Integer("page", 0, version >= 2 ? 4 : 3, "номер сторінки «page»");

    const Reader triangle = top.Object("triangle");
    const char* const kTriangleKeys[] = {"x1", "y1", "x2", "y2", "x3", "y3"};
    for (int i = 0; i < 6; ++i) task.Triangle[i] = triangle.Text(kTriangleKeys[i]);

    const Reader quadrilateral = top.Object("quadrilateral");
    task.QuadrilateralX = quadrilateral.Text("x");
    task.QuadrilateralY = quadrilateral.Text("y");
    task.QuadrilateralAddEnabled = quadrilateral.Flag("addEnabled");
    task.QuadrilateralList = quadrilateral.Lines("list");

    const Reader polygon = top.Object("polygon");
    task.PolygonCount = polygon.Text("count");
    task.PolygonCountReadOnly = polygon.Flag("countReadOnly");
    task.PolygonCountSpinnerEnabled = polygon.Flag("countSpinnerEnabled");
    task.PolygonX = polygon.Text("x");
    task.PolygonY = polygon.Text("y");
    task.PolygonAddEnabled = polygon.Flag("addEnabled");
    task.PolygonList = polygon.Lines("list");

    const Reader regular = top.Object("regular");
    task.RegularCount = regular.Text("count");
    task.RegularSide = regular.Text("side");
    task.RegularAngle = regular.Text("angle");
    task.CircumscribedCircle = regular.Flag("circumscribedCircle");
    task.InscribedCircle = regular.Flag("inscribedCircle");
    task.RegularList = regular.Lines("list");

    // Files of version 1 have no coordinate page: it keeps its start values.
    if (version >= 2) {
        const Reader coordinates = top.Object("coordinates");
        const char* const kPointKeys[] = {"ax", "ay", "bx", "by", "cx", "cy", "dx", "dy"};
        for (int i = 0; i < 8; ++i) task.CoordinatePoints[i] = coordinates.Text(kPointKeys[i]);
        task.CoordinateRatio = coordinates.Text("ratio");
        task.CoordinateResults = coordinates.Lines("results");
    }

    const Reader store = top.Object("store");
    task.VertexCount = store.Integer("vertexCount", 0, MaxVertices, "кількість вершин «store.vertexCount»");
    task.EntryCursor = store.Integer("entryCursor", 0, MaxVertices, "курсор введення «store.entryCursor»");
    // Missing in a file with no unfinished entry, since a save writes it only when it is true.
    task.EntryUnfinished = store.Flag("entryUnfinished", false);
    // For example, a vertexCount of 3 with an entryCursor of 5 requires at least 5 coordinate
    // pairs.
    task.Vertices = Points(store.Get("vertices"), std::max(task.VertexCount, task.EntryCursor));

    const Reader drawing = top.Object("drawing");
    task.WindowMin = drawing.Text("min");
    task.WindowMax = drawing.Text("max");
    task.StaticWindow = drawing.Flag("static");
    task.Clearing = drawing.Flag("clearing");
    task.WholeNumbers = drawing.Flag("wholeNumbers");
    // Missing in older files, where the grid is off.
    task.Grid = drawing.Flag("grid", false);
    task.PenWidth = drawing.Integer("penWidth", 1, 10, "товщина пера «drawing.penWidth»");
    task.PenColor = PenColor(drawing.Text("penColor"));
    return task;
}

// "100 000": thousands apart, as a count is written in words.
QString Grouped(qint64 value)
{
    // Inserts a thin space every three digits from the right and stops before a minus sign: 100000
    // gives "100 000", -1000 gives "-1 000", and -100 stays as it is.
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > (value < 0 ? 1 : 0); at -= 3) digits.insert(at, QChar(0x2009));
    return digits;
}

// Compares the stored bytes, so 0.0 and -0.0 differ and a NaN equals an identical NaN, unlike ==.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool SameTask(const TTask& a, const TTask& b)
{
    // Vertices are compared bit for bit; every other field is compared with ==.
    if (a.Vertices.size() != b.Vertices.size()) return false;
    for (size_t i = 0; i < a.Vertices.size(); ++i)
        if (!SameBits(a.Vertices[i].X, b.Vertices[i].X) || !SameBits(a.Vertices[i].Y, b.Vertices[i].Y)) return false;
    return a.Page == b.Page && a.Triangle == b.Triangle && a.QuadrilateralX == b.QuadrilateralX &&
           a.QuadrilateralY == b.QuadrilateralY && a.QuadrilateralAddEnabled == b.QuadrilateralAddEnabled &&
           a.QuadrilateralList == b.QuadrilateralList && a.PolygonCount == b.PolygonCount &&
           a.PolygonCountReadOnly == b.PolygonCountReadOnly &&
           a.PolygonCountSpinnerEnabled == b.PolygonCountSpinnerEnabled && a.PolygonX == b.PolygonX &&
           a.PolygonY == b.PolygonY && a.PolygonAddEnabled == b.PolygonAddEnabled &&
           a.PolygonList == b.PolygonList && a.RegularCount == b.RegularCount && a.RegularSide == b.RegularSide &&
           a.RegularAngle == b.RegularAngle && a.CircumscribedCircle == b.CircumscribedCircle &&
           a.InscribedCircle == b.InscribedCircle && a.RegularList == b.RegularList &&
           a.CoordinatePoints == b.CoordinatePoints && a.CoordinateRatio == b.CoordinateRatio &&
           a.CoordinateResults == b.CoordinateResults &&
           a.VertexCount == b.VertexCount && a.EntryCursor == b.EntryCursor &&
           a.EntryUnfinished == b.EntryUnfinished && a.WindowMin == b.WindowMin &&
           a.WindowMax == b.WindowMax && a.StaticWindow == b.StaticWindow && a.Clearing == b.Clearing &&
           a.WholeNumbers == b.WholeNumbers && a.Grid == b.Grid && a.PenWidth == b.PenWidth && a.PenColor == b.PenColor;
}

QByteArray TaskFileData(const TTask& task)
{
    QByteArray out;
    // The reserve is only an estimate; the array grows past it as needed.
    out.reserve(4096 + 48 * qsizetype(task.Vertices.size()));
    // The top-level brace is written here, with Writer starting at depth 1 inside it; the closing
    // brace and a final line break are added at the end.
    out += '{';
    Writer w(out);
    w.Text("format", kTaskFormatName);
    w.Raw("version", QByteArray::number(kTaskFormatVersion));
    w.Raw("page", QByteArray::number(task.Page));

    w.Open("triangle");
    const char* const kTriangleKeys[] = {"x1", "y1", "x2", "y2", "x3", "y3"};
    for (int i = 0; i < 6; ++i) w.Text(kTriangleKeys[i], task.Triangle[i]);
    w.Close();

    w.Open("quadrilateral");
    w.Text("x", task.QuadrilateralX);
    w.Text("y", task.QuadrilateralY);
    w.Raw("addEnabled", Flag(task.QuadrilateralAddEnabled));
    w.Lines("list", task.QuadrilateralList);
    w.Close();

    w.Open("polygon");
    w.Text("count", task.PolygonCount);
    w.Raw("countReadOnly", Flag(task.PolygonCountReadOnly));
    w.Raw("countSpinnerEnabled", Flag(task.PolygonCountSpinnerEnabled));
    w.Text("x", task.PolygonX);
    w.Text("y", task.PolygonY);
    w.Raw("addEnabled", Flag(task.PolygonAddEnabled));
    w.Lines("list", task.PolygonList);
    w.Close();

    w.Open("regular");
    w.Text("count", task.RegularCount);
    w.Text("side", task.RegularSide);
    w.Text("angle", task.RegularAngle);
    w.Raw("circumscribedCircle", Flag(task.CircumscribedCircle));
    w.Raw("inscribedCircle", Flag(task.InscribedCircle));
    w.Lines("list", task.RegularList);
    w.Close();

    // The coordinates section is always written, so the output carries every section a version 2
    // read requires.
    w.Open("coordinates");
    const char* const kPointKeys[] = {"ax", "ay", "bx", "by", "cx", "cy", "dx", "dy"};
    for (int i = 0; i < 8; ++i) w.Text(kPointKeys[i], task.CoordinatePoints[i]);
    w.Text("ratio", task.CoordinateRatio);
    w.Lines("results", task.CoordinateResults);
    w.Close();

    w.Open("store");
    w.Raw("vertexCount", QByteArray::number(task.VertexCount));
    w.Raw("entryCursor", QByteArray::number(task.EntryCursor));
    // Written only when true; a read takes a missing key as false, so both forms come back alike.
    if (task.EntryUnfinished) w.Raw("entryUnfinished", Flag(true));
    w.Points("vertices", task.Vertices);
    w.Close();

    w.Open("drawing");
    w.Text("min", task.WindowMin);
    w.Text("max", task.WindowMax);
    w.Raw("static", Flag(task.StaticWindow));
    w.Raw("clearing", Flag(task.Clearing));
    w.Raw("wholeNumbers", Flag(task.WholeNumbers));
    w.Raw("grid", Flag(task.Grid));
    w.Raw("penWidth", QByteArray::number(task.PenWidth));
    w.Raw("penColor", ColorText(task.PenColor));
    w.Close();
    out += "\n}\n";
    return out;
}

TTaskRead ParseTask(const QByteArray& data)
{
    // Editors on some systems begin UTF-8 text with a byte-order mark.
    const QByteArray text = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    // Refusal is the only exception caught here; on a refusal Task is empty and Problem holds the
    // reason.
    try {
        return {ReadTask(text), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.Text};
    }
}

TTaskRead ReadTaskFile(const QString& path)
{
    // Every failure is wrapped in one sentence naming the file with native separators; Problem has
    // no final stop, so it fits inside that sentence.
    const auto refused = [&path](const QString& why) {
        return TTaskRead{std::nullopt,
                         QString("Не вдалося відкрити завдання «%1»: %2.").arg(QDir::toNativeSeparators(path), why)};
    };
    const platform::TFileRead file = platform::ReadRegularFile(path, kMaxTaskFileBytes);
    // A file that is too large gets its own text with the bound in megabytes: 16 for the 16 MiB
    // bound. Any other failure takes the platform's reason.
    if (file.Failure && file.Failure->Kind == platform::TFileFailure::TKind::TooLarge)
        return refused(QString("файл завеликий для завдання (більше ніж %1 МБ)").arg(kMaxTaskFileBytes >> 20));
    if (file.Failure) return refused(platform::ReadFailureReason(*file.Failure));
    TTaskRead read = ParseTask(file.Data);
    if (!read.Task) return refused(read.Problem);
    return read;
}

TTaskFit FitTask(const TTask& task)
{
    // Each list is first cut from its front to kMaxTaskListLines. If the file is still over the
    // bound, the lists share the remaining bytes by cost, and then single lines are dropped until
    // it fits.
    TTaskFit fit{task, {}};
    QStringList* const lists[3] = {&fit.Task.QuadrilateralList, &fit.Task.PolygonList, &fit.Task.RegularList};
    const auto dropFront = [&](int k, qsizetype count) {
        fit.Dropped[k] += count;
        lists[k]->remove(0, count);
    };
    for (int k = 0; k < 3; ++k)
        if (lists[k]->size() > kMaxTaskListLines) dropFront(k, lists[k]->size() - kMaxTaskListLines);
    // The size is measured by writing the whole file, so the test sees exactly the bytes a save
    // would write.
    if (TaskFileData(fit.Task).size() <= kMaxTaskFileBytes) return fit;

    // The lists share what the rest of the task leaves: a list that needs less
    // than an even share keeps all its lines, the others split what is left,
    // each keeping its newest lines.
    TTask bare = fit.Task;
    bare.QuadrilateralList.clear();
    bare.PolygonList.clear();
    bare.RegularList.clear();
    // remaining is what the file bound leaves once everything except the list lines is written.
    qint64 remaining = kMaxTaskFileBytes - TaskFileData(bare).size() - 3 * 16;  // 16: a list's brackets and breaks
    std::array<std::vector<qint64>, 3> cost;
    std::array<qint64, 3> total{};
    for (int k = 0; k < 3; ++k)
        for (const QString& line : *lists[k]) {
            QByteArray text;
            AppendString(text, line);
            // AppendString gives the quoted, escaped line, and 8 more bytes are added for its
            // indent, comma and line break.
            cost[k].push_back(text.size() + 8);  // its indent, comma and line break
            total[k] += cost[k].back();
        }
    std::array<int, 3> order{0, 1, 2};
    // The cheapest list is served first. With remaining at 900, a list costing 100 gets a share of
    // 300 and keeps every line. The next list then gets half of the 800 left, and the last list
    // gets whatever that one leaves.
    std::stable_sort(order.begin(), order.end(), [&total](int a, int b) { return total[a] < total[b]; });
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        // remaining can be negative when the rest of the task alone passes the bound; the share is
        // then 0 and every line of the list is dropped.
        const qint64 share = std::max<qint64>(0, remaining / (3 - i));
        qint64 kept = 0;
        qsizetype first = qsizetype(cost[k].size());
        while (first > 0 && kept + cost[k][first - 1] <= share) kept += cost[k][--first];
        dropFront(k, first);
        remaining -= kept;
    }
    // The count above is the writer's own layout; should it ever fall short, a
    // line more goes from the longest list until the file is within the bound.
    while (TaskFileData(fit.Task).size() > kMaxTaskFileBytes) {
        // max_element returns the first of several equally long lists, so a tie drops from the
        // quadrilateral list first.
        const auto longest = std::max_element(std::begin(lists), std::end(lists),
                                              [](const QStringList* a, const QStringList* b) { return a->size() < b->size(); });
        // The loop also ends once all three lists are empty, even if the file is still over the
        // bound.
        if ((*longest)->isEmpty()) break;
        dropFront(int(longest - std::begin(lists)), 1);
    }
    return fit;
}

QString TaskTrimQuestion(const TTask& task, const TTaskFit& fit)
{
    // sizes are the lists before the fit, so the message counts the dropped lines against the
    // original lengths.
    const qsizetype sizes[3] = {task.QuadrilateralList.size(), task.PolygonList.size(), task.RegularList.size()};
    const char* const pages[3] = {"Чотирикутни", "N-кутник", "Правильні n-кутники"};
    QString text = QString("Завдання не вміститься у файл цілком: програма відкриває файли завдань до %1 МБ, "
                           "а в кожному списку — до %2 рядків.\nНе буде збережено:")
                       .arg(kMaxTaskFileBytes >> 20)
                       .arg(Grouped(kMaxTaskListLines));
    for (int k = 0; k < 3; ++k)
        if (fit.Dropped[k] > 0)
            // "з 101 рядка", "з 5 рядків": after "з" the noun agrees with the last word of the number.
            text += QString("\n— перших %1 з %2 %3 списку на сторінці «%4»;")
                        .arg(Grouped(fit.Dropped[k]), Grouped(sizes[k]),
                             sizes[k] % 10 == 1 && sizes[k] % 100 != 11 ? "рядка" : "рядків",
                             QString::fromUtf8(pages[k]));
    // The fit is not whole, so at least one item was added; chop removes that last item's
    // semicolon so the full stop below ends the list.
    text.chop(1);
    return text + ".\nУсе інше буде збережено. Зберегти завдання без цих рядків?";
}

QString TaskSaveProblem(const QString& path, const QString& reason)
{
    return QString("Не вдалося зберегти завдання «%1»: %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString TaskSaveName(const QString& chosen)
{
    const QString suffix = QString(".") + kTaskExtension;
    // A name that already ends in the extension, in any letter case, is kept as chosen; otherwise
    // a dot and the extension are appended.
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}
