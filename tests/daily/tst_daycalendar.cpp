/*
 * Drives a ContainerCalendarioGiorno through its own widgets and reads back what they show,
 * against a fixed clock and a test database. Each test builds its RecordingSeams first, then a
 * TestDb, then the page, since the page takes its date, its menus and its zones from them while it
 * is being built. The helpers goTo, shownMonth and buttons do the shared work: one sets the shown
 * date, the others turn the menus and the 37 day buttons into plain text to compare. The tests
 * keep three states apart: whichDate, the month on the calendar, and the day named above the list,
 * which may lag behind the other two.
 */
#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "daily/ContainerCalendarioGiorno.h"

#include "DailyFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace giorno;

namespace
{
// Where a control of the page lies, in the page's coordinates.
QRect onPage(const QWidget* page, const QWidget* w)
{
    // mapTo() goes up through all parents, so a control nested in a group box is measured like a
    // direct child. The page must be an ancestor of w.
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// The captions of the shown day buttons, by button index ("" for a hidden button).
QStringList buttons(const ContainerCalendarioGiorno& page)
{
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // button here, because most tests never show the page. The 37 buttons are the most a month can
    // need: six blanks before a 1st on Saturday, plus 31 days.
    QStringList out;
    for (int i = 0; i < 37; ++i)
        out << (page.BevelButton1(i)->isHidden() ? QString() : page.BevelButton1(i)->text());
    return out;
}

// Read from the two menus and not from whichDate, so that a test can catch the two disagreeing.
QString shownMonth(const ContainerCalendarioGiorno& page)
{
    return page.PopupMonth()->currentText() + " " + page.PopupYear()->currentText();
}

// Setting whichDate alone does not redraw the calendar; update() brings buttons and menus in line
// with it. A test that also needs the list on that day calls RigeneraElencoGiorno() afterwards.
void goTo(ContainerCalendarioGiorno& page, const QDate& d)
{
    page.whichDate = d;
    page.update();
}
} // namespace

// The daily page as it is built, and its day calendar: the month shown on the day buttons,
// moving between months and years, picking a day and today.
class TstDayCalendar : public QObject
{
    Q_OBJECT

private slots:
    void opensOnToday()
    {
        RecordingSeams seams; // today is 14 February 2024
        TestDb db;
        ContainerCalendarioGiorno page;
        QCOMPARE(page.whichDate, QDate(2024, 2, 14));
        QCOMPARE(shownMonth(page), QString("February 2024"));
        QCOMPARE(page.DataSelezionata()->text(), QString("Wednesday, February 14, 2024"));
        // One entry per year from 2010 to 2039, both included: 2039 - 2010 + 1 = 30.
        QCOMPARE(page.PopupYear()->count(), 30);
        QCOMPARE(page.PopupYear()->itemText(0), QString("2010"));
        QCOMPARE(page.PopupYear()->itemText(29), QString("2039"));
        QCOMPARE(page.PopupMonth()->count(), 12);
        QCOMPARE(page.ImpostazioneEtichetta()->currentText(), QString("One label per product"));
        QCOMPARE(page.ImpostazioneEtichetta()->count(), 3);
        QCOMPARE(page.StileEtichetta()->currentText(), QString("Name and address"));
        QCOMPARE(page.StileEtichetta()->count(), 2);
        QCOMPARE(page.IdRigaGiorno, QString());
        // The backdrop is as large as the canvas itself, whose place is checked in
        // controlsAtTheirPlaces().
        QCOMPARE(page.CanvasAnteprima()->Backdrop().size(), QSize(252, 102));
        // The zone menu is built as the page opens: the stored zones, then "Select all" chosen.
        QVERIFY(page.Zona()->findText("NORD") >= 0);
        QVERIFY(page.Zona()->findText("SUD") >= 0);
        QCOMPARE(page.Zona()->currentText(), QString("Select all"));
        QVERIFY(seams.messages.isEmpty());

        // Six headings, "Ok" the last; "Paid" has no column.
        ListBoxModificabili* l = page.ListaGiorno();
        QCOMPARE(l->ColumnCount(), 6);
        QCOMPARE(l->Heading(0), QString("Code"));
        QCOMPARE(l->Heading(5), QString("Ok"));
        // True for the total (4), which follows price and quantity, and for the tick box (5);
        // false for the quantity (3), which is typed.
        QVERIFY(l->ControllaSeVietata(4) && l->ControllaSeVietata(5) && !l->ControllaSeVietata(3));
        QCOMPARE(l->ColumnType(5), int(ListBox::TypeCheckbox));

        // One stock is always chosen.
        QVERIFY(page.RadioDymo()->isChecked());
        page.RadioA4()->click();
        QVERIFY(page.RadioA4()->isChecked() && !page.RadioDymo()->isChecked() &&
                !page.RadioA5()->isChecked());
        page.RadioA5()->click();
        QVERIFY(page.RadioA5()->isChecked() && !page.RadioA4()->isChecked());
    }

    void controlsAtTheirPlaces()
    {
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        // Each rectangle is x, y, width, height. Two menus take their own current width as the
        // expected one, so only their position and height are compared here; their width depends
        // on the font and gets a range further down.
        const QList<QPair<QWidget*, QRect>> places = {
            {page.Titolo(), {20, 14, 578, 20}},
            {page.GroupBox1(), {20, 45, 208, 224}},
            {page.PushButton1(), {190, 242, 26, 20}},
            {page.PushButton2(), {30, 242, 26, 20}},
            {page.PushButton3(), {84, 242, 78, 20}},
            {page.PopupMonth(), {31, 75, 94, 20}},
            {page.PopupYear(), {129, 75, 79, 20}},
            {page.ListaGiorno(), {20, 307, 578, 247}},
            {page.DataSelezionata(), {242, 283, 356, 20}},
            {page.CanvasAnteprima(), {292, 178, 252, 102}},
            {page.BevelButton2(), {494, 37, 106, 22}},
            // The menus are as wide as their longest rows, up to the page's margin.
            {page.ImpostazioneEtichetta(), {312, 62, page.ImpostazioneEtichetta()->width(), 20}},
            {page.Zona(), {312, 85, 146, 20}},
            {page.StileEtichetta(), {312, 108, page.StileEtichetta()->width(), 20}},
            {page.RadioDymo(), {242, 131, 104, 22}},
            {page.RadioA4(), {350, 131, 142, 22}},
            {page.RadioA5(), {350, 153, 142, 22}},
            {page.BevelButton3(), {492, 558, 106, 22}},
        };
        for (const auto& [w, r] : places)
            QCOMPARE(onPage(&page, w), r);
        // 146 is the width of the zone menu, which these two must exceed. From x 312, a width of
        // 298 ends at 610, still inside a page 618 wide.
        QVERIFY(page.ImpostazioneEtichetta()->width() > 146 && page.ImpostazioneEtichetta()->width() <= 298);
        QVERIFY(page.StileEtichetta()->width() > 146 && page.StileEtichetta()->width() <= 298);
        // Seven buttons to a row under their weekday; button 36 under "L".
        for (int i = 0; i < 37; ++i) {
            // Column is i % 7 and row is i / 7. Button 36 gives column 1 and row 5, so x = 30 + 27
            // = 57 and y = 123 + 95 = 218.
            QCOMPARE(onPage(&page, page.BevelButton1(i)),
                     QRect(30 + 27 * (i % 7), 123 + 19 * (i / 7), 24, 18));
            QCOMPARE(page.BevelButton1(i)->Index(), qint64(i));
            // Without a focus policy, clicking a day does not take the keyboard focus from another
            // control.
            QCOMPARE(page.BevelButton1(i)->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(page.BevelButton1(36)->x(), page.StaticText1(1)->x());
        QStringList letters;
        for (int i = 0; i < 7; ++i) {
            letters << page.StaticText1(i)->text();
            QCOMPARE(onPage(&page, page.StaticText1(i)), QRect(30 + 27 * i, 103, 24, 16));
            const QColor colour = page.StaticText1(i)->palette().color(QPalette::WindowText);
            // Columns 0 and 6, Sunday and Saturday, have their own colour.
            QCOMPARE(colour, (i == 0 || i == 6) ? QColor(0xFF0002) : QColor(0x4750FF));
        }
        QCOMPARE(letters, QStringList({"D", "L", "M", "M", "G", "V", "S"}));

        // Wider and taller: the title and the list stretch, the two print buttons follow the
        // edges, the rest stays.
        page.show();
        // A hidden widget gets its resize event only when shown, so the page must be on screen
        // before the new size can move its controls.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // 100 more each way than the opening 618 x 600. The list grows from 578 x 247 to 678 x
        // 347, the upper print button moves only right, the lower one right and down.
        page.resize(718, 700);
        QCOMPARE(page.Titolo()->geometry(), QRect(20, 14, 678, 20));
        QCOMPARE(page.ListaGiorno()->geometry(), QRect(20, 307, 678, 347));
        QCOMPARE(page.BevelButton2()->geometry(), QRect(594, 37, 106, 22));
        QCOMPARE(page.BevelButton3()->geometry(), QRect(592, 658, 106, 22));
        QCOMPARE(page.CanvasAnteprima()->geometry(), QRect(292, 178, 252, 102));
        QCOMPARE(page.GroupBox1()->geometry(), QRect(20, 45, 208, 224));
        QCOMPARE(page.RadioA5()->geometry(), QRect(350, 153, 142, 22));
    }

    // Day d of the month on button d + h - 2, h the weekday of the 1st (1 Sunday); the other
    // buttons hidden.
    void monthLayout_data()
    {
        // Qt Test runs monthLayout() once for each row below, with a new page each time.
        QTest::addColumn<QDate>("mese");
        QTest::addColumn<int>("firstButton");
        QTest::addColumn<int>("days");
        // The fullest case: the 1st on button 6 puts the 31st on button 36, the last one.
        QTest::newRow("May 2010, from a Saturday") << QDate(2010, 5, 1) << 6 << 31;
        // The opposite case: no blank before the 1st, and the 28 days fill exactly four rows.
        QTest::newRow("February 2015, from a Sunday") << QDate(2015, 2, 1) << 0 << 28;
        QTest::newRow("December 2022") << QDate(2022, 12, 1) << 4 << 31;
        QTest::newRow("February 2024, leap") << QDate(2024, 2, 1) << 4 << 29;
        QTest::newRow("February 2039") << QDate(2039, 2, 1) << 2 << 28;
    }
    void monthLayout()
    {
        QFETCH(QDate, mese);
        QFETCH(int, firstButton);
        QFETCH(int, days);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        goTo(page, mese);
        QStringList expected;
        for (int i = 0; i < 37; ++i) {
            // The inverse of the rule above. With firstButton 4, button 4 gives day 1 and button 3
            // gives 0, which is outside the month and so expected blank.
            const int d = i - firstButton + 1;
            expected << (d >= 1 && d <= days ? QString::number(d) : QString());
        }
        QCOMPARE(buttons(page), expected);
    }

    void februaryLengths()
    {
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        for (int anno = 2010; anno <= 2039; ++anno) {
            goTo(page, QDate(anno, 2, 1));
            const QStringList g = buttons(page);
            // The pattern needs at least one digit, so the empty captions of hidden buttons are
            // skipped and the last day of the month is found.
            const int last = g.lastIndexOf(QRegularExpression("\\d+"));
            // Division by 4 is enough for leap years here, as no century year lies between 2010
            // and 2039.
            QCOMPARE(g.at(last).toInt(), anno % 4 == 0 ? 29 : 28);
        }
    }

    // ">" and "<" move the shown month only; a day missing in the new month rolls over into
    // the next; the list keeps the day it shows until a day is picked.
    void monthNavigation_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("actions"); // ">" "<", or "y2013" to choose a year
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QDate>("data");
        QTest::newRow("next month") << QDate(2022, 11, 10) << ">"
                                    << "December 2022" << QDate(2022, 12, 10);
        QTest::newRow("over the year") << QDate(2015, 12, 20) << ">"
                                       << "January 2016" << QDate(2016, 1, 20);
        QTest::newRow("back over the year") << QDate(2016, 1, 20) << "<"
                                            << "December 2015" << QDate(2015, 12, 20);
        // 31 February 2015 counts on past the 28th by three days, to 3 March; in the leap year of
        // the next row it is two days, to 2 March.
        QTest::newRow("31 January, then 28 days") << QDate(2015, 1, 31) << ">"
                                                  << "March 2015" << QDate(2015, 3, 3);
        QTest::newRow("31 January, then 29 days") << QDate(2016, 1, 31) << ">"
                                                  << "March 2016" << QDate(2016, 3, 2);
        // The month before has no 31st, so the date rolls forward again into March: one click
        // changes the day but not the month shown.
        QTest::newRow("back from 31 March") << QDate(2015, 3, 31) << "<"
                                            << "March 2015" << QDate(2015, 3, 3);
        // The first click lands on 3 March, and from there the second reaches 3 February without
        // rolling over.
        QTest::newRow("back twice from 31 March") << QDate(2015, 3, 31) << "<<"
                                                  << "February 2015" << QDate(2015, 2, 3);
        QTest::newRow("back from 31 May") << QDate(2015, 5, 31) << "<"
                                          << "May 2015" << QDate(2015, 5, 1);
        // Only the year is chosen, yet the month menu must move too, from February to March.
        QTest::newRow("29 February to a common year") << QDate(2012, 2, 29) << "y2013"
                                                      << "March 2013" << QDate(2013, 3, 1);
        // At either end of the offered years the click leaves both the date and the menus as they
        // were.
        QTest::newRow("last month offered") << QDate(2039, 12, 5) << ">"
                                            << "December 2039" << QDate(2039, 12, 5);
        QTest::newRow("first month offered") << QDate(2010, 1, 5) << "<"
                                             << "January 2010" << QDate(2010, 1, 5);
    }
    void monthNavigation()
    {
        QFETCH(QDate, from);
        QFETCH(QString, actions);
        QFETCH(QString, shownText);
        QFETCH(QDate, data);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        goTo(page, from);
        // Lists the starting day, so that the text kept here names it and the last check can show
        // that moving the calendar left it alone.
        page.RigeneraElencoGiorno();
        const QString list = page.DataSelezionata()->text();
        if (actions.startsWith('y')) {
            page.PopupYear()->setCurrentIndex(page.PopupYear()->findText(actions.mid(1)));
        } else {
            for (QChar a : actions)
                (a == '>' ? page.PushButton1() : page.PushButton2())->click();
        }
        QCOMPARE(shownMonth(page), shownText);
        QCOMPARE(page.whichDate, data);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, and % 7 turns Sunday into column 0.
        // 1 March 2015 is a Sunday, so "1" is expected on button 0.
        QCOMPARE(buttons(page).at(QDate(data.year(), data.month(), 1).dayOfWeek() % 7), QString("1"));
        QCOMPARE(page.DataSelezionata()->text(), list);
    }

    // A day button lists its day and leaves the calendar; Today comes back to today's month.
    void pickingADayAndToday()
    {
        RecordingSeams seams;
        TestDb db; // purchases on 1 November 2022
        ContainerCalendarioGiorno page;
        goTo(page, QDate(2022, 11, 10));
        // Found by its caption, as a user would, and not by a computed index; the loop stops at
        // the first match.
        ContainerCalendarioGiorno::BevelButton1Element* firstOne = nullptr;
        for (int i = 0; i < 37 && !firstOne; ++i)
            if (!page.BevelButton1(i)->isHidden() && page.BevelButton1(i)->text() == "1")
                firstOne = page.BevelButton1(i);
        QVERIFY(firstOne);
        const QStringList first = buttons(page);
        firstOne->click();
        QCOMPARE(page.whichDate, QDate(2022, 11, 1));
        QCOMPARE(page.DataSelezionata()->text(), QString("Tuesday, November 1, 2022"));
        QCOMPARE(rows(page.ListaGiorno()).size(), 6); // two customers, their purchases, separator, total
        QCOMPARE(buttons(page), first);
        // Picking the same day again must rebuild the list, not append to it: still 6 rows.
        firstOne->click();
        QCOMPARE(page.ListaGiorno()->ListCount(), 6);

        page.PushButton3()->click();
        QCOMPARE(page.whichDate, QDate(2024, 2, 14));
        QCOMPARE(shownMonth(page), QString("February 2024"));
        QCOMPARE(page.DataSelezionata()->text(), QString("Wednesday, February 14, 2024"));
        // Today has no purchases in the test database, and an empty day gets neither separator nor
        // total row.
        QCOMPARE(page.ListaGiorno()->ListCount(), 0);
    }

    // A clock past the years the calendar offers still opens on today.
    void clockBeyondTheOfferedYears()
    {
        RecordingSeams seams;
        // Must be set before the page is built, since the page reads the clock while opening.
        seams.fixedToday = QDate(2041, 3, 5);
        TestDb db;
        ContainerCalendarioGiorno page;
        // The year menu has to reach 2041 for this text to show, while it still begins at 2010.
        QCOMPARE(shownMonth(page), QString("March 2041"));
        QCOMPARE(page.PopupYear()->itemText(0), QString("2010"));
        QCOMPARE(page.whichDate, QDate(2041, 3, 5));
        page.PushButton1()->click();
        QCOMPARE(shownMonth(page), QString("April 2041"));
    }
};

// The test class is declared in a .cpp, so moc's output for its Q_OBJECT is included after it, at
// the end.
PANDIX_TEST_MAIN(TstDayCalendar)
#include "tst_daycalendar.moc"
