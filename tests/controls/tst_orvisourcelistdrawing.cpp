/*
 * Checks how OrviSourceList paints, by rendering single rows to images and comparing chosen pixels
 * with expected colours. A probe subclass fixes the window's activity and records text calls
 * before passing them on, so a test can check both the pixels and the font, place and colour of
 * what was written. Most tests build a fresh sample tree, change its selection, focus or mouse
 * position through the list's own event methods, and then paint a row. The recorded texts belong
 * to the latest paint through the sample, so they have to be read before the next one.
 */
#include "SourceListFixture.h"
#include "TestMain.h"

#include "controls/OrviSourceList.h"
#include "core/App.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace
{

constexpr int kWidth = 200;
// Colours are kept as 0xRRGGBB without alpha. The first two are the row background in an active
// and an inactive list; the last is the one-pixel line in the rightmost column, which is x 199 in
// a cell 200 wide.
constexpr QRgb kActive = 0xD1D7DF, kInactive = 0xEDEDED, kEdge = 0x9F9F9F;

// One recorded text call. It is filled by position in ProbeList::DrawText, so the order of the
// fields must stay in step with the braces there.
struct TextCall {
    QString text;
    qreal x = 0, y = 0;
    QString family;
    int size = 0;
    bool bold = false;
    QRgb colour = 0;
    bool smooth = false; // the application's antialiasing switch while drawing it
};

// The list as it paints, with its window's activity under the test's control and every text it
// draws recorded.
class ProbeList : public OrviSourceList
{
public:
    // Stands in for the real window state, so the expected colours do not depend on whether the
    // test's window has been shown or activated.
    bool active = true;
    QVector<TextCall> texts;

    // Returns the first recorded text that matches exactly, or null. The pointer leads into the
    // vector, so it is good only until the next paint clears or refills it; callers verify it
    // before reading from it.
    const TextCall* find(const QString& text) const
    {
        for (const auto& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }

protected:
    bool ControlIsActive() const override { return active; }
    void DrawText(QPainter& g, const QString& text, qreal x, qreal y) override
    {
        // The painter's font and pen are read at the moment of the call, because the list may set
        // them differently for the name, the badge and the Hide or Show text. The antialiasing
        // switch is also read here, since a test that looked after the paint could not see a
        // change that had been undone.
        texts.push_back({text, x, y, g.font().family(), g.font().pixelSize(), g.font().bold(),
                         g.pen().color().rgb() & 0xFFFFFF, IstanzaApp()->UseGDIPlus});
        // The real drawing still happens, so the images contain the text as well.
        OrviSourceList::DrawText(g, text, x, y);
    }
};

// Drops the alpha byte, so that an opaque pixel compares equal to a plain 0xRRGGBB constant.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Pads to six digits, so 0 becomes "#000000" and 0x4580C8 becomes "#4580C8". Comparing strings
// makes a failed check print readable colours instead of decimal numbers.
QString hex(QRgb c)
{
    return QString("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0')).toUpper();
}

// A macro and not a function, because QCOMPARE reports the line where it stands and returns from
// the enclosing function when it fails; inside a helper it would leave only the helper.
#define QCOMPARE_RGB(actual, expected) QCOMPARE(hex(actual), hex(expected))

// One line of the selection band, as its top and bottom colours blend down the 20-pixel row.
QRgb band(QRgb top, QRgb bottom, int i)
{
    auto mix = [i](int b, int t) {
        return static_cast<int>(std::trunc(b * (i / 20.0) + t * ((20.0 - i) / 20.0)));
    };
    return qRgb(mix(qRed(bottom), qRed(top)), mix(qGreen(bottom), qGreen(top)),
                mix(qBlue(bottom), qBlue(top))) &
           0xFFFFFF;
}

// Line height of the list's font at the given pixel size, in a picture like the cell's.
int lineHeight(const QFont& base, int size, bool bold)
{
    QFont f = base;
    f.setPixelSize(size);
    f.setBold(bold);
    // The metrics are taken against an image of the cell's kind, so that they follow that device's
    // resolution and not the screen's. Expected positions are computed from the font found at run
    // time and need no fixed font height.
    QImage cell(kWidth, 20, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(f, &cell).height();
}

int textWidth(const QFont& base, int size, bool bold, const QString& text)
{
    QFont f = base;
    f.setPixelSize(size);
    f.setBold(bold);
    QImage cell(kWidth, 20, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(f, &cell).horizontalAdvance(text);
}

// An opened list 200 pixels wide. Rows: 0 Library (folds) > 1 Music > (2 Rock > 3 Punk), 4 Movies;
// 5 Devices (fixed) > 6 Disk.
struct Sample {
    ProbeList list;
    // Leaves the list open and fully unfolded, with nothing selected by the constructor. Tests
    // that append to Devices get row 7, as the sample itself fills rows 0 to 6.
    explicit Sample(int style = 1)
    {
        list.setFrameShape(QFrame::NoFrame);
        list.resize(kWidth, 300);
        list.SetStyle(style);
        list.Event_Open();
        list.AppendSection("Library", true, true);
        list.AppendItem(item("Music"), "Library", -1, -1);
        list.AppendItem(item("Movies"), "Library", -1, -1);
        // The two numbers choose the parent: 0, -1 puts Rock under the first item of Library, and
        // 0, 0 puts Punk under that item's first child. With -1, -1 an item goes directly under
        // the section.
        list.AppendItem(item("Rock"), "Library", 0, -1);
        list.AppendItem(item("Punk"), "Library", 0, 0);
        list.AppendSection("Devices", false, false);
        list.AppendItem(item("Disk"), "Devices", -1, -1);
        // Opens Music and, through the true argument, Rock beneath it as well; Punk would
        // otherwise have no row of its own, and the row numbers used throughout the tests would
        // shift.
        list.ExpandItemAtIndex(true, "Library", 0, -1);
        list.Event_MouseExit(); // no hover until a test moves the mouse
    }
    // Clears the record first, so that afterwards it holds the texts of this row alone. A row past
    // the last one may be asked for too; tests use that to look at the empty space below the list.
    QImage paint(int row)
    {
        list.texts.clear();
        return list.CellImage(row);
    }
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table for the slot of the same name. The application object reached through IstanzaApp() is
// shared between tests, unlike the list that a test builds for itself.
class TstOrviSourceListDrawing : public QObject
{
    Q_OBJECT
private slots:
    // Guards the row numbers that the other tests rely on. If this one fails, look at the sample's
    // tree before the drawing.
    void sampleRows()
    {
        Sample s;
        QStringList rows;
        for (int r = 0; r < s.list.ListCount(); ++r)
            rows << s.list.Cell(r, 0);
        QCOMPARE(rows, (QStringList{"Library", "Music", "Rock", "Punk", "Movies", "Devices", "Disk"}));
    }

    void background_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRgb>("colour");
        // 9 is a style the list does not know. It is expected to get the same background as the
        // known ones, although it draws no section names.
        for (int style : {0, 1, 2, 9}) {
            QTest::addRow("style %d active", style) << style << true << true << kActive;
            QTest::addRow("style %d inactive", style) << style << false << true << kInactive;
            QTest::addRow("style %d disabled", style) << style << true << false << kInactive;
        }
    }

    void background()
    {
        QFETCH(int, style);
        QFETCH(bool, active);
        QFETCH(bool, enabled);
        QFETCH(QRgb, colour);
        Sample s(style);
        s.list.active = active;
        s.list.setEnabled(enabled);
        s.list.Event_LostFocus();    // the focus plays no part in the background
        // The sample has seven rows, so 20 lies well past the end. The pixel at x 150 is to the
        // right of the short names and left of the edge line.
        for (int row : {0, 4, 20}) { // a section, an item, and the space below the last row
            const QImage cell = s.paint(row);
            QCOMPARE(cell.size(), QSize(kWidth, 20));
            QCOMPARE_RGB(at(cell, 150, 10), colour);
            QCOMPARE_RGB(at(cell, kWidth - 1, 10), kEdge);
        }
    }

    // The band of a selected item row: top line, middle and last line, by style and focus. It
    // takes the unfocused colours as soon as the window is inactive, the list disabled, or the
    // focus gone.
    void selectionBand_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        QTest::addColumn<QRgb>("line");
        QTest::newRow("0 focused") << 0 << "focused" << QRgb(0x5B92D5) << QRgb(0x1C58AE) << QRgb(0x4580C8);
        QTest::newRow("0 inactive") << 0 << "inactive" << QRgb(0xB0BED6) << QRgb(0x8498B6) << QRgb(0xA2B0CA);
        QTest::newRow("1 focused") << 1 << "focused" << QRgb(0x5B92D5) << QRgb(0x1C58AE) << QRgb(0x4580C8);
        QTest::newRow("1 inactive") << 1 << "inactive" << QRgb(0xC2C2C2) << QRgb(0x9B9B9B) << QRgb(0xA8A8A8);
        QTest::newRow("1 disabled") << 1 << "disabled" << QRgb(0xC2C2C2) << QRgb(0x9B9B9B) << QRgb(0xA8A8A8);
        QTest::newRow("1 focus lost") << 1 << "lost" << QRgb(0xC2C2C2) << QRgb(0x9B9B9B) << QRgb(0xA8A8A8);
        QTest::newRow("2 focused") << 2 << "focused" << QRgb(0xADBBD4) << QRgb(0x8296B6) << QRgb(0xA2B0C9);
        QTest::newRow("2 focus lost") << 2 << "lost" << QRgb(0xBEBEBE) << QRgb(0x9C9C9C) << QRgb(0xA8A8A8);
        QTest::newRow("unknown style") << 9 << "focused" << QRgb(0) << QRgb(0) << QRgb(0);
    }

    void selectionBand()
    {
        QFETCH(int, style);
        QFETCH(QString, focus);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        QFETCH(QRgb, line);
        Sample s(style);
        s.list.active = focus != "inactive";
        s.list.setEnabled(focus != "disabled");
        // The focus is taken away by an explicit event, while "inactive" and "disabled" leave it
        // alone; in this way the three causes are tested one at a time.
        if (focus == "lost") s.list.Event_LostFocus();
        s.list.SetListIndex(4);
        const QImage cell = s.paint(4);
        QCOMPARE_RGB(at(cell, 150, 0), line);
        QCOMPARE_RGB(at(cell, 150, 10), band(top, bottom, 10));
        QCOMPARE_RGB(at(cell, 150, 19), band(top, bottom, 19));
        QCOMPARE_RGB(at(cell, kWidth - 1, 10), kEdge);
        // The unknown style is checked for its black band and edge line only; the bold white name
        // is required of styles 0 to 2.
        if (style >= 0 && style <= 2) {
            const TextCall* name = s.list.find("Movies");
            QVERIFY(name);
            QVERIFY(name->bold);
            QCOMPARE_RGB(name->colour, 0xFFFFFF);
        }
    }

    void sectionAndStrayRowsAreNeverHighlighted()
    {
        Sample s;
        // Selecting a section is allowed, but its row must keep the plain background.
        s.list.SetListIndex(0);
        QCOMPARE_RGB(at(s.paint(0), 150, 10), kActive);
        // A row that the tree does not know (only possible when rows were added by hand).
        s.list.AddRow("Stray");
        // The row added by hand comes after rows 0 to 6, so it is number 7. Painting it sets error
        // code 2 and draws no text, yet the background is still there.
        s.list.SetListIndex(7);
        QCOMPARE_RGB(at(s.paint(7), 150, 10), kActive);
        QCOMPARE(s.list.ErrorCode(), 2);
        QCOMPARE(s.list.ErrorMessage(), QString("CellTextPaint: item = nil."));
        QVERIFY(s.list.texts.isEmpty());
    }

    // Filled triangles: (x, y) inside the drawn shape and its colour; a plain background there
    // when nothing is drawn.
    void triangles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("x");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("1 section") << 1 << 0 << false << 7 << QRgb(0x818F9D);
        QTest::newRow("2 section") << 2 << 0 << false << 10 << QRgb(0x818F9D);
        QTest::newRow("0 section has none") << 0 << 0 << false << 7 << kActive;
        QTest::newRow("1 item with children") << 1 << 1 << false << 7 << QRgb(0x818F9D);
        QTest::newRow("1 selected item with children") << 1 << 1 << true << 7 << QRgb(0xE5EEF7);
        QTest::newRow("2 item with children") << 2 << 1 << false << 22 << QRgb(0x818F9D);
        // One level deeper moves the triangle by 16 pixels in style 1 (7 to 23) and by 14 in style
        // 2 (22 to 36).
        QTest::newRow("1 level 2 with children") << 1 << 2 << false << 23 << QRgb(0x818F9D);
        QTest::newRow("2 level 2 with children") << 2 << 2 << false << 36 << QRgb(0x818F9D);
        QTest::newRow("1 item without children") << 1 << 4 << false << 7 << kActive;
    }

    void triangles()
    {
        QFETCH(int, style);
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(int, x);
        Sample s(style);
        if (selected) s.list.SetListIndex(row);
        // QTEST takes the expected value from the named column of the current data row, which is
        // why that column is not fetched above. Height 10 is the middle of the row, where the
        // triangle is sampled.
        QTEST(at(s.paint(row), x, 10) & 0xFFFFFF, "colour");
    }

    void triangleFollowsExpandedNotCollapsible()
    {
        // An open triangle fills x 7 in the middle of the row but not x 9, so x 9 is the pixel
        // that tells the two states apart.
        Sample s;
        // A collapsed triangle points right: it reaches x 9 at y 10, an open one does not.
        QCOMPARE_RGB(at(s.paint(1), 9, 10), kActive);
        s.list.CollapseItemAtRow(1);
        QCOMPARE_RGB(at(s.paint(1), 9, 10), 0x818F9D);
        // Not collapsible, with a child: still a triangle, by its Expanded flag.
        auto fixed = item("Fixed");
        auto child = item("Child");
        // Parent, Level and Children are set by hand because the child is attached before its
        // parent enters the list, without going through AppendItem.
        child->Parent = fixed;
        child->Level = 2;
        fixed->Children = {child};
        s.list.InsertItem(fixed, "Devices", 1, -1, -1);
        // Collapsing Music has hidden Rock and Punk, so the rows are now Library, Music, Movies,
        // Devices, Disk and then Fixed at 5.
        QCOMPARE(s.list.Cell(5, 0), QString("Fixed"));
        QCOMPARE_RGB(at(s.paint(5), 9, 10), 0x818F9D); // reads collapsed until assigned
        s.list.ExpandItemAtRow(5);
        QCOMPARE_RGB(at(s.paint(5), 9, 10), kActive);
        QCOMPARE_RGB(at(s.paint(5), 7, 10), 0x818F9D);
    }

    // Where the names go: x, baseline, face. Sections are bold size 11 in #515F6E; items size 11,
    // bold white when selected.
    void namePlaces_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("baselineOverLine"); // -1: the item baseline 14
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRgb>("colour");
        const QRgb header = 0x515F6E;
        QTest::newRow("0 section") << 0 << 0 << false << 1 << 2 << true << header;
        QTest::newRow("1 folding section") << 1 << 0 << false << 15 << 1 << true << header;
        QTest::newRow("1 fixed section") << 1 << 5 << false << 1 << 1 << true << header;
        QTest::newRow("2 folding section") << 2 << 0 << false << 18 << 1 << true << header;
        QTest::newRow("2 fixed section") << 2 << 5 << false << 7 << 1 << true << header;
        QTest::newRow("1 selected section") << 1 << 0 << true << 15 << 1 << true << header;
        QTest::newRow("1 level 1") << 1 << 1 << false << 35 << -1 << false << QRgb(0);
        QTest::newRow("1 level 1 selected") << 1 << 1 << true << 35 << -1 << true << QRgb(0xFFFFFF);
        // In style 1 each further level moves the name by 16 pixels: 35, 51, 67. Style 2 goes 50,
        // 64, 80, a step of 14 followed by one of 16, so its level 3 has to be listed on its own
        // and not derived from level 2.
        QTest::newRow("1 level 2") << 1 << 2 << false << 51 << -1 << false << QRgb(0);
        QTest::newRow("1 level 3") << 1 << 3 << false << 67 << -1 << false << QRgb(0);
        QTest::newRow("0 level 2") << 0 << 2 << false << 51 << -1 << false << QRgb(0);
        QTest::newRow("2 level 1") << 2 << 1 << false << 50 << -1 << false << QRgb(0);
        QTest::newRow("2 level 2") << 2 << 2 << false << 64 << -1 << false << QRgb(0);
        QTest::newRow("2 level 3") << 2 << 3 << false << 80 << -1 << false << QRgb(0);
        // Levels do not indent in an unknown style: level 3 starts at x 35, where level 1 starts
        // in style 1.
        QTest::newRow("unknown style level 3") << 9 << 3 << false << 35 << -1 << false << QRgb(0);
    }

    void namePlaces()
    {
        QFETCH(int, style);
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(int, baselineOverLine);
        Sample s(style);
        if (selected) s.list.SetListIndex(row);
        s.paint(row);
        QCOMPARE(s.list.texts.size(), 1);
        const TextCall& t = s.list.texts[0];
        QCOMPARE(t.text, s.list.Cell(row, 0));
        QTEST(int(t.x), "x");
        // Items use a fixed baseline, while a section's follows the font. With a line height of
        // 13, for example, a section would sit at 15 in style 0 and at 14 in styles 1 and 2.
        const int baseline =
            baselineOverLine < 0 ? 14 : lineHeight(s.list.font(), 11, true) + baselineOverLine;
        QCOMPARE(int(t.y), baseline);
        QCOMPARE(t.size, 11);
        QTEST(t.bold, "bold");
        QTEST(t.colour, "colour");
        QCOMPARE(t.family, s.list.font().family());
    }

    void unknownStyleDrawsNoSection()
    {
        Sample s(9);
        s.paint(0);
        QVERIFY(s.list.texts.isEmpty());
    }

    void iconBesideTheName()
    {
        Sample s(2);
        const QImage cell = s.paint(2); // level 2: icon at 29 + 14
        // The icon is 16 pixels square, so it covers x 43 to 58 and y 2 to 17. Its first and last
        // pixels are checked, and then the pixel just left of it, which must be background.
        QCOMPARE_RGB(at(cell, 43, 2), QColor(Qt::darkGreen).rgb());
        QCOMPARE_RGB(at(cell, 58, 17), QColor(Qt::darkGreen).rgb());
        QCOMPARE_RGB(at(cell, 42, 10), kActive);
        // An item inserted without an icon is drawn without one.
        auto bare = std::make_shared<OrviSourceListItem>();
        bare->Name = "Bare";
        s.list.InsertItem(bare, "Devices", 0, -1, -1);
        QCOMPARE(s.list.Cell(6, 0), QString("Bare"));
        // A level 1 icon in style 2 would start at x 29, so x 30 would show it if one were drawn.
        QCOMPARE_RGB(at(s.paint(6), 30, 10), kActive);
        QVERIFY(s.list.find("Bare"));
    }

    void showOrHideWhileHovered()
    {
        Sample s(0);
        const int size10 = lineHeight(s.list.font(), 10, true);
        const int hideWidth = textWidth(s.list.font(), 10, true, "Hide");
        s.paint(0);
        QVERIFY(!s.list.find("Hide"));

        // The event takes list coordinates, with rows 20 pixels high: y 10 falls in row 0. The
        // text appears on the next paint, so the row is painted again after each mouse event.
        s.list.Event_MouseMove(60, 10);
        s.paint(0);
        const TextCall* hide = s.list.find("Hide");
        QVERIFY(hide);
        // The text is aligned to the right, 5 pixels from the cell's edge. If "Hide" were 22
        // pixels wide, it would start at 200 - 22 - 5 = 173.
        QCOMPARE(int(hide->x), kWidth - hideWidth - 5);
        QCOMPARE(int(hide->y), size10 + 2);
        QCOMPARE(hide->size, 10);
        QVERIFY(hide->bold);
        QCOMPARE_RGB(hide->colour, 0x727481);

        s.list.CollapseSection("Library");
        s.paint(0);
        QVERIFY(s.list.find("Show"));

        // With Library collapsed the Devices section moves up to row 1, hence y 30. It cannot be
        // folded, so its name must be the single text drawn.
        s.list.Event_MouseMove(60, 20 + 10); // over the fixed section, now row 1
        s.paint(1);
        QCOMPARE(s.list.texts.size(), 1);

        s.list.Event_MouseMove(60, 10);
        s.list.Event_MouseExit();
        s.paint(0);
        QVERIFY(!s.list.find("Show"));
    }

    // The room a name gets: it stops short of the badge's place whenever the badge flag is set,
    // also without a count, and short of a picture button.
    void nameRoom_data()
    {
        QTest::addColumn<bool>("showBadge");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("room");
        // The rooms come to 153, 129, 139 and 200 pixels. The badge flag alone costs 47, although
        // the item has no count to show.
        QTest::newRow("badge flag, no count") << true << false << kWidth - 47;
        QTest::newRow("badge flag and button") << true << true << kWidth - 16 - 55;
        QTest::newRow("button only") << false << true << kWidth - 16 - 45;
        QTest::newRow("nothing") << false << false << kWidth;
    }

    void nameRoom()
    {
        QFETCH(bool, showBadge);
        QFETCH(bool, button);
        QFETCH(int, room);
        Sample s;
        // A name wider than the badge's room but narrower than the whole row.
        QString name = "Long";
        // Stops at the first name wider than 158 pixels. That is more than the three restricted
        // rooms, so those cases must shorten it, while the unrestricted room of 200 must leave it
        // whole.
        while (textWidth(s.list.font(), 11, false, name) <= kWidth - 42)
            name += "m";
        auto n = item(name);
        n->ShowBadge = showBadge;
        n->Button = button;
        if (button) n->ButtonImage = picture(16, Qt::red);
        s.list.AppendItem(n, "Devices", -1, -1);
        s.paint(7);
        QCOMPARE(s.list.texts.size(), 1);
        const QString drawn = s.list.texts[0].text;
        if (room >= textWidth(s.list.font(), 11, false, name)) {
            QCOMPARE(drawn, name);
        } else {
            // A shortened name has to end in the ellipsis character and, with that character
            // counted, still fit the room. The exact number of letters kept depends on the font
            // and is not checked.
            QVERIFY(drawn.endsWith(QChar(0x2026)));
            QVERIFY(textWidth(s.list.font(), 11, false, drawn) <= room);
        }
    }

    // The badge: its count, colours and rounded corners, drawn with antialiasing switched on.
    void badges_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("own");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QRgb>("colour");   // 0: default; else the item's own colour
        QTest::addColumn<QString>("count"); // "": no badge
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("text");
        const QRgb white = 0xFFFFFF, standard = 0x99AAC5;
        // A collapsed item shows its own count plus those of its children: 0 + 3 + 4 = 7, or 2 + 3
        // + 4 = 9. Once expanded it shows its own count alone, and no badge when that is 0.
        QTest::newRow("collapsed shows the total")
            << 1 << false << 0 << false << "focused" << QRgb(0) << "7" << standard << white;
        QTest::newRow("collapsed with its own count shows the total")
            << 1 << false << 2 << false << "focused" << QRgb(0) << "9" << standard << white;
        QTest::newRow("expanded shows its own")
            << 1 << true << 2 << false << "focused" << QRgb(0) << "2" << standard << white;
        QTest::newRow("expanded without own count")
            << 1 << true << 0 << false << "focused" << QRgb(0) << "" << white << white;
        QTest::newRow("own colour") << 1 << false << 0 << false << "focused" << QRgb(0xCC3333) << "7"
                                    << QRgb(0xCC3333) << white;
        // On a selected row the badge turns white and its digits take the bottom colour of the
        // selection band, so these values match the "bottom" column of selectionBand_data for the
        // same style and focus.
        QTest::newRow("0 selected") << 0 << false << 0 << true << "focused" << QRgb(0) << "7" << white
                                    << QRgb(0x1C58AE);
        QTest::newRow("0 selected unfocused")
            << 0 << false << 0 << true << "lost" << QRgb(0) << "7" << white << QRgb(0x8498B6);
        QTest::newRow("1 selected") << 1 << false << 0 << true << "focused" << QRgb(0) << "7" << white
                                    << QRgb(0x1C58AE);
        QTest::newRow("1 selected unfocused")
            << 1 << false << 0 << true << "lost" << QRgb(0) << "7" << white << QRgb(0x9B9B9B);
        QTest::newRow("2 selected") << 2 << false << 0 << true << "focused" << QRgb(0) << "7" << white
                                    << QRgb(0x8296B6);
        QTest::newRow("2 selected unfocused")
            << 2 << false << 0 << true << "lost" << QRgb(0) << "7" << white << QRgb(0x9C9C9C);
        QTest::newRow("unknown style selected")
            << 9 << false << 0 << true << "focused" << QRgb(0) << "7" << white << QRgb(0);
    }

    void badges()
    {
        QFETCH(int, style);
        QFETCH(bool, expanded);
        QFETCH(int, own);
        QFETCH(bool, selected);
        QFETCH(QString, focus);
        QFETCH(QRgb, colour);
        QFETCH(QString, count);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, text);
        Sample s(style);
        // Counted (own count `own`) > 3 and 4, appended to the fixed section.
        auto counted = item("Counted", own);
        if (colour) counted->SetBadgeColor(QColor::fromRgb(colour));
        s.list.AppendItem(counted, "Devices", -1, -1);
        // Index 1 is Counted, since Disk is already item 0 of Devices. Both children go beneath it
        // and stay hidden unless the case expands it.
        s.list.AppendItem(item("three", 3), "Devices", 1, -1);
        s.list.AppendItem(item("four", 4), "Devices", 1, -1);
        if (expanded) s.list.ExpandItemAtIndex(false, "Devices", 1, -1);
        QCOMPARE(s.list.Cell(7, 0), QString("Counted"));
        if (focus == "lost") s.list.Event_LostFocus();
        if (selected) s.list.SetListIndex(7);

        App* app = IstanzaApp();
        // Painted with the switch off and then on. The badge must be drawn with it on in both
        // cases, and the paint must leave it as it found it; starting from one value alone would
        // not show whether it is restored.
        for (bool before : {false, true}) {
            app->UseGDIPlus = before;
            const QImage cell = s.paint(7);
            QCOMPARE(app->UseGDIPlus, before);
            const TextCall* badge = count.isEmpty() ? nullptr : s.list.find(count);
            if (count.isEmpty()) {
                QCOMPARE(s.list.texts.size(), 1); // the name only
                continue;
            }
            QVERIFY(badge);
            QVERIFY(badge->smooth);
            QCOMPARE(badge->family, QString("Liberation Sans"));
            QVERIFY(badge->bold);
            QCOMPARE(badge->size, 11);
            QCOMPARE(badge->y, 11.0);
            QCOMPARE_RGB(badge->colour, text);

            const int w = counted->BadgeWidth();
            // The badge's height follows the list's own font, even though its digits are drawn in
            // Liberation Sans.
            const int h = lineHeight(s.list.font(), 11, true) + 1;
            const int left = kWidth - w - 5;
            // Truncation puts the odd pixel below the badge. With h 15, 10 - 7.5 = 2.5 becomes 2,
            // which leaves 2 lines above and 3 below; with h 14 it is 3 and 3.
            const int top = static_cast<int>(std::trunc(10 - h / 2.0));
            QCOMPARE_RGB(at(cell, left + 2, 10), fill);
            QCOMPARE_RGB(at(cell, left + w - 3, 10), fill);
            // Rounded: the corners show the row beneath, the middle of the top edge does not.
            QCOMPARE_RGB(at(cell, left, top), at(cell, left - 1, top));
            QCOMPARE_RGB(at(cell, left + w - 1, top + h - 1), at(cell, left + w, top + h - 1));
            QCOMPARE_RGB(at(cell, left + w / 2, top), fill);
        }
    }

    // Where the badge sits: its right edge 5 pixels short of the cell's, centred on the row's
    // height with the odd pixel left over below it, for any width of count and any row height.
    void badgePlace_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rowHeight");
        QTest::newRow("one digit") << 1 << 7 << 20;
        QTest::newRow("four digits") << 1 << 1234 << 20;
        QTest::newRow("taller row") << 1 << 7 << 31;
        QTest::newRow("short row") << 1 << 7 << 16;
        QTest::newRow("style 0") << 0 << 58 << 20;
        QTest::newRow("style 2") << 2 << 58 << 20;
    }

    void badgePlace()
    {
        QFETCH(int, style);
        QFETCH(int, count);
        QFETCH(int, rowHeight);
        Sample s(style);
        s.list.SetDefaultRowHeight(rowHeight);
        auto counted = item("Counted", count);
        // A strong red that occurs nowhere else in the cell, so the badge can be found by its
        // colour alone.
        counted->SetBadgeColor(QColor::fromRgb(0xCC3333));
        s.list.AppendItem(counted, "Devices", -1, -1);
        const QImage cell = s.paint(7);
        QCOMPARE(cell.height(), rowHeight);

        // The badge's pixels are those more than half red: the rounded corners do not count, the
        // middles of its four sides do.
        QRect badge;
        // The scan covers the right half of the cell. White digits have equal red and green and
        // are not counted, but they lie inside the rectangle that grows around the red pixels.
        for (int y = 0; y < cell.height(); ++y)
            for (int x = kWidth / 2; x < kWidth; ++x) {
                const QRgb c = cell.pixel(x, y);
                // The full badge colour has red minus green = 0xCC - 0x33 = 0x99 (153). A pixel
                // must exceed 76, so those blended half or less with the grey row are left out.
                if (qRed(c) - qGreen(c) > 0x99 / 2) badge |= QRect(x, y, 1, 1);
            }
        const int w = counted->BadgeWidth();
        const int h = lineHeight(s.list.font(), 11, true) + 1;
        // QRect::right() is the last column inside the rectangle, so a 5-pixel gap in a cell 200
        // wide gives 194, not 195.
        QCOMPARE(badge.right(), kWidth - 6);
        QCOMPARE(badge.width(), w);
        // Truncating towards zero matters when the badge is taller than the row: with h 17 in a
        // row of 16, 8 - 8.5 = -0.5 becomes 0 and not -1. The height is then cut to what the row
        // can show.
        QCOMPARE(badge.top(), static_cast<int>(std::trunc(rowHeight / 2.0 - h / 2.0)));
        QCOMPARE(badge.height(), std::min(h, rowHeight - badge.top()));
    }

    void pictureButton_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("besideBadge");
        QTest::newRow("no count") << 0 << 0 << false;
        QTest::newRow("own count") << 3 << 0 << true;
        QTest::newRow("count from children only") << 0 << 5 << false;
    }

    // The picture sits 5 pixels from the right edge, or left of the badge when the item has a
    // count of its own; the hover picture replaces it only while the mouse is over its place.
    void pictureButton()
    {
        QFETCH(int, own);
        QFETCH(int, children);
        QFETCH(bool, besideBadge);
        Sample s;
        auto n = item("Buttoned", own);
        n->Button = true;
        n->ButtonImage = picture(16, Qt::red);
        n->ButtonHoverImage = picture(16, Qt::blue);
        s.list.AppendItem(n, "Devices", -1, -1);
        if (children) s.list.AppendItem(item("child", children), "Devices", 1, -1);
        // With no count of its own the picture covers x 179 to 194. With one, it moves left by the
        // badge's width and another 5 pixels. A count that comes from children does not move it.
        const int right = besideBadge ? kWidth - n->BadgeWidth() - 10 : kWidth - 5;
        const int left = right - 16;
        const QRgb red = QColor(Qt::red).rgb() & 0xFFFFFF, blue = QColor(Qt::blue).rgb() & 0xFFFFFF;

        QImage cell = s.paint(7);
        QCOMPARE_RGB(at(cell, left, 2), red);
        QCOMPARE_RGB(at(cell, right - 1, 17), red);
        QVERIFY(at(cell, right + 1, 10) != red);

        // Row 7 spans y 140 to 159, so this points at the middle of the picture. The next move
        // goes to its first column, which does not yet count as being over it.
        s.list.Event_MouseMove(left + 8, 7 * 20 + 10);
        QCOMPARE_RGB(at(s.paint(7), left + 8, 10), blue);
        s.list.Event_MouseMove(left, 7 * 20 + 10); // on the bound: not over it
        QCOMPARE_RGB(at(s.paint(7), left + 8, 10), red);

        // The item is changed after it was appended, and the next paint must follow the change.
        // Without a hover picture the normal one stays, even under the mouse.
        n->ButtonHoverImage = QPixmap();
        s.list.Event_MouseMove(left + 8, 7 * 20 + 10);
        QCOMPARE_RGB(at(s.paint(7), left + 8, 10), red);

        // The hover picture is no substitute for a missing normal one: the mouse is still over the
        // place, and nothing may be drawn there.
        n->ButtonImage = QPixmap();
        n->ButtonHoverImage = picture(16, Qt::blue);
        cell = s.paint(7);
        QVERIFY(at(cell, left + 8, 10) != blue);
        QVERIFY(at(cell, left + 8, 10) != red);
    }

    void ownerPaintsOverTheList()
    {
        Sample s;
        QStringList calls;
        // Both handlers log into the same list, so the order of the two events can be checked as
        // well as their arguments.
        s.list.CellBackgroundPaint = [&](QPainter& g, int row, int column) {
            calls << QString("background %1 %2").arg(row).arg(column);
            g.fillRect(QRect(0, 0, g.device()->width(), g.device()->height()), QColor(0xCC, 0xCC, 0xCC));
        };
        s.list.CellTextPaint = [&](QPainter&, int row, int column, int, int) {
            // Logs how many texts had been drawn by then. The expected "after 1" shows that the
            // list has written the name before the owner's text event comes.
            calls << QString("text %1 %2 after %3").arg(row).arg(column).arg(s.list.texts.size());
        };
        s.list.SetListIndex(4);
        const QImage cell = s.paint(4);
        QCOMPARE_RGB(at(cell, 150, 10), 0xCCCCCC); // covers the band and the edge line
        QCOMPARE_RGB(at(cell, kWidth - 1, 10), 0xCCCCCC);
        QCOMPARE(calls, (QStringList{"background 4 0", "text 4 0 after 1"}));
        // The name stays white for the selected row although the owner has painted over the band.
        QCOMPARE_RGB(s.list.texts[0].colour, 0xFFFFFF);

        // Below the rows only the background is painted; a row the tree lacks raises no text event.
        calls.clear();
        s.paint(30);
        QImage scratch(kWidth, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&scratch);
        // The event method is called directly here, with a painter of its own, for a row the tree
        // does not have. It must return true and set error code 2 without calling the owner's
        // handler.
        QVERIFY(s.list.Event_CellTextPaint(g, 30, 0, 0, 0));
        QCOMPARE(calls, QStringList{"background 30 0"});
        QCOMPARE(s.list.ErrorCode(), 2);
    }

    void shownListDrawsItsCells()
    {
        QWidget window;
        auto* list = new ProbeList;
        // The window becomes the parent and deletes the list at the end of the test, so the list
        // is created with new and never deleted here.
        list->setParent(&window);
        list->setFrameShape(QFrame::NoFrame);
        list->setGeometry(0, 0, kWidth, 200);
        list->SetStyle(1);
        // Set before the window is shown, because showing it opens the list and the rows are added
        // from this handler.
        list->Open = [list] {
            list->AppendSection("Library", true, true);
            list->AppendItem(item("Music"), "Library", -1, -1);
        };
        window.resize(kWidth, 200);
        window.show(); // opens the list
        list->SetListIndex(1);
        const QImage shot = list->grab().toImage();
        QCOMPARE(shot.size(), QSize(kWidth, 200));
        // y 20 is the first line of row 1, the selected item, so it shows the band's top line. y
        // 10 is inside the section, and y 150 would be row 7, far below the two rows.
        QCOMPARE_RGB(at(shot, 150, 20), 0x4580C8);
        QCOMPARE_RGB(at(shot, 150, 10), kActive);
        QCOMPARE_RGB(at(shot, 150, 150), kActive); // empty rows get the background too
    }

    // Pictures of a sample list in each look, for the eye, in the folder PANDIX_SHOTS names
    // (make shots).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        QDir().mkpath(folder);
        for (int style : {0, 1, 2}) {
            QWidget window;
            auto* list = new ProbeList;
            list->setParent(&window);
            list->setGeometry(0, 0, 174, 300);
            list->SetStyle(style);
            window.resize(174, 300);
            // Opened directly, since here the rows are added before the window is shown.
            list->Event_Open();
            list->AppendSection("Library", true, true);
            list->AppendItem(item("Inbox", 12), "Library", -1, -1);
            list->AppendItem(item("Projects"), "Library", -1, -1);
            list->AppendItem(item("Alpha", 3), "Library", 1, -1);
            list->AppendItem(item("Beta"), "Library", 1, -1);
            list->AppendItem(item("Gamma", 1), "Library", 1, 1);
            auto archive = item("Archive with a very long name");
            list->AppendItem(archive, "Library", -1, -1);
            list->AppendItem(item("Old", 4), "Library", 2, -1);
            list->AppendItem(item("Older", 5), "Library", 2, -1);
            auto settings = item("Settings");
            settings->Button = true;
            settings->ButtonImage = picture(14, QColor(0xE0, 0x80, 0x20));
            list->AppendItem(settings, "Library", -1, -1);
            list->AppendSection("Devices", false, false);
            list->AppendItem(item("Disk", 2), "Devices", -1, -1);
            list->AppendSection("Folded", true, true);
            list->AppendItem(item("Hidden"), "Folded", -1, -1);
            // Opens Projects and, with true, Beta inside it, so Gamma is visible. The archive item
            // stays collapsed and has its children's counts, 4 and 5, to add up.
            list->ExpandItemAtIndex(true, "Library", 1, -1);
            list->CollapseSection("Folded");
            window.show();
            list->SetListIndex(1);
            // The visible rows are Library, Inbox, Projects, Alpha, Beta, Gamma, Archive,
            // Settings, Devices, Disk and Folded, which puts Folded at row 10 and the mouse at y
            // 210. Adding or removing a visible row above it means changing this number.
            list->Event_MouseMove(100, 20 * 10 + 10); // hovering the folded section
            const QString path = QString("%1/sourcelist-style%2.png").arg(folder).arg(style);
            QVERIFY(list->grab().save(path));
        }
    }
};

// The test class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be
// included after it; without that the class's meta-object would be undefined when linking.
PANDIX_TEST_MAIN(TstOrviSourceListDrawing)
#include "tst_orvisourcelistdrawing.moc"
