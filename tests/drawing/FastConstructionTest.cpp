// The construction against its former code (former check, mapping and text
// drawing): the same picture pixel for pixel, the same fields and list, and
// the same fault at the same point, for fitted and typed windows of every kind.
#include "app/drawing/Drawing.h"
#include "DrawingFixture.h"
#include "Reference.h"
#include "platform/widgets/Memo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// One run's outcome: the error message, a copy of the picture, the min and max fields, the main
// window's list, the world window and the accepted flag.
struct Shot {
    std::string fault;
    QImage picture;
    QString min, max, list;
    // Compared with memcmp, bit for bit, so -0.0 differs from 0.0 and two NaNs with the same bits
    // count as equal, unlike ==.
    double window[4];
    bool accepted;
    bool operator==(const Shot& o) const
    {
        return fault == o.fault && picture == o.picture && min == o.min && max == o.max && list == o.list &&
               std::memcmp(window, o.window, sizeof window) == 0 && accepted == o.accepted;
    }
};

// Runs the construction twice per setting, once through reference::N8Click and once through
// Form1->N8Click, and requires identical shots.
class FastConstruction : public DrawingTest {
protected:
    struct Setting {
        std::vector<TVertex> figure;
        bool fixed = false;
        QString min, max;
        bool circles = false;
    };

    // Resets the picture, list, world window, fields and vertex store, applies the setting, runs
    // construct, and records what it left behind.
    Shot Take(const Setting& s, const std::function<void()>& construct)
    {
        // The same starting state for both: a blank picture, fresh fields and list.
        Form2->Image1->Picture().SetWidth(0);
        Form2->Image1->Picture().SetHeight(0);
        Form1->Memo3->Clear();
        // Zeroed so a window left by the other run cannot pass for this run's result.
        Form2->Drawing->Window.XMin = Form2->Drawing->Window.XMax = Form2->Drawing->Window.YMin = Form2->Drawing->Window.YMax = 0;
        Form2->CheckBox1->setChecked(s.fixed);
        Form2->Edit3->setText(s.min);
        Form2->Edit4->setText(s.max);
        Form1->CheckBox1->setChecked(s.circles);
        Form1->CheckBox2->setChecked(s.circles);
        Form1->Edit20->setText("3");
        ResetVertexStore();
        // The store is 1-based, as in StoreFigure.
        for (size_t i = 0; i < s.figure.size(); ++i) Vertices[i + 1] = s.figure[i];
        VertexCount = int32_t(s.figure.size());
        Shot shot;
        try {
            construct();
        } catch (const platform::Error& e) {
            shot.fault = e.Message();
        }
        // copy() makes a deep copy, so the next Take changing the picture leaves this shot as it
        // was.
        shot.picture = Surface().copy();
        shot.min = Form2->Edit3->text();
        shot.max = Form2->Edit4->text();
        shot.list = Form1->Memo3->Lines().join("\n");
        const double w[4] = {Form2->Drawing->Window.XMin, Form2->Drawing->Window.XMax, Form2->Drawing->Window.YMin, Form2->Drawing->Window.YMax};
        std::memcpy(shot.window, w, sizeof w);
        shot.accepted = FigureAccepted;
        return shot;
    }

    void ExpectSame(const Setting& s)
    {
        // Both runs get the same setting and the same reset; only the construct call differs.
        const Shot expected = Take(s, [] { reference::N8Click(*Form1); });
        const Shot actual = Take(s, [] { Form1->N8Click(); });
        EXPECT_TRUE(actual == expected) << "fault '" << actual.fault << "' vs '" << expected.fault << "', min "
                                        << actual.min.toStdString() << " vs " << expected.min.toStdString();
    }
};

TEST_F(FastConstruction, SamePictureAsBefore)
{
    // A fixed seed gives the same figures on every run, so a mismatch can be reproduced.
    std::mt19937 random(42);
    auto figure = [&](int n, double scale) {
        // Coordinates are whole numbers from -50 to 50 times the scale; scales up to 1e154 push
        // the mapping to huge values.
        std::vector<TVertex> f;
        for (int i = 0; i < n; ++i)
            f.push_back({scale * (int(random() % 101) - 50), scale * (int(random() % 101) - 50)});
        return f;
    };
    // The windows include reversed ranges, ranges of zero width, huge magnitudes and a decimal
    // comma.
    const std::vector<std::pair<QString, QString>> windows = {
        {"-60", "60"},    {"60", "-60"},      // mirrored
        {"3", "3"},       {"0", "0"},         // no width
        {"-1e17", "1e17"}, {"1e154", "-1e154"}, {"-1E300", "1E300"}, {"0,001", "0,002"},
        {"-5", "5"},
    };
    // Counts just the fixed-window runs: 5 scales × 4 sizes × 9 windows = 180.
    int settings = 0;
    for (double scale : {1.0, 0.37, 1e15, 1e17, 1e154}) {
        for (int n : {3, 5, 12, 40}) {
            SCOPED_TRACE(testing::Message() << n << " vertices at scale " << scale);
            Setting s;
            s.figure = figure(n, scale);
            ExpectSame(s);
            s.circles = true;
            ExpectSame(s);
            s.circles = false;
            for (const auto& [min, max] : windows) {
                SCOPED_TRACE(min.toStdString() + " .. " + max.toStdString());
                s.fixed = true;
                s.min = min;
                s.max = max;
                ExpectSame(s);
                ++settings;
            }
        }
    }
    // Confirms the nested loops ran at all.
    EXPECT_GT(settings, 100);
}

TEST_F(FastConstruction, SamePictureForAFullStore)
{
    std::mt19937 random(9);
    Setting s;
    // MaxVertices entries fill the whole store, with coordinates from -49 to 50.
    for (int i = 0; i < MaxVertices; ++i) s.figure.push_back({double(int(random() % 100) - 49), double(int(random() % 100) - 49)});
    ExpectSame(s);
}

}  // namespace
