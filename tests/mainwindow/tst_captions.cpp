#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "calendar/ContainerCalendario.h"
#include "calendar/ListaGiorno.h"
#include "controls/ListBox.h"
#include "mainwindow/Window1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace
{

const QList<QSize> sizes{QSize(800, 600), QSize(1200, 900)};

QWidget* page(Window1* w, int number)
{
    return w->PannelloPrincipale()->widget(number);
}

// Brings the window to `size` with page `number` in front and the tab `tab` of every tab panel
// of that page (as far as the panel has one).
void show(Window1* w, const QSize& size, int number, int tab)
{
    w->resize(size);
    w->PannelloPrincipale()->setCurrentIndex(number);
    for (QTabWidget* t : page(w, number)->findChildren<QTabWidget*>())
        if (tab < t->count()) t->setCurrentIndex(tab);
    QCoreApplication::processEvents();
}

int tabs(QWidget* p)
{
    int n = 1;
    for (QTabWidget* t : p->findChildren<QTabWidget*>())
        n = std::max(n, t->count());
    return n;
}

// The widgets whose text the user reads as a caption: labels, buttons of every kind, group boxes
// and pop-up menus that show a chosen row.
QList<QWidget*> captions(QWidget* p)
{
    QList<QWidget*> result;
    for (QWidget* c : p->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty())
            result << c;
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty())
            result << c;
        else if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty())
            result << c;
        else if (auto* m = qobject_cast<QComboBox*>(c); m && !m->isEditable() && !m->currentText().isEmpty())
            result << c;
    }
    return result;
}

QString testo(QWidget* c)
{
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    if (auto* m = qobject_cast<QComboBox*>(c)) return m->currentText();
    return {};
}

// The width the control gives its text, as its style draws it.
int textRoom(QWidget* c)
{
    QStyle* s = c->style();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->contentsRect().width() - 2 * std::max(0, l->margin());
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        return s->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.text = b->text();
        const bool radio = b->inherits("QRadioButton");
        const QRect indicator = s->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
        const int spacing = s->pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt, b);
        return b->width() - indicator.right() - 1 - spacing;
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->width() - 2 * 8;
    if (auto* m = qobject_cast<QComboBox*>(c)) {
        QStyleOptionComboBox opt;
        opt.initFrom(m);
        opt.rect = m->rect();
        // The style draws the chosen row a pixel inside the field on either side, and starts it
        // two more to the right (seen on the screen).
        return s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, m).width() - 4;
    }
    return c->width();
}

// The controls whose text must show its ascent and descent whole: labels, buttons, menus and
// fields (a menu's own field and a list's cell editor go with their control).
QList<QWidget*> textsInHeight(QWidget* p)
{
    QList<QWidget*> result;
    for (QWidget* c : p->findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(c);
            l && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull())
            result << c;
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty())
            result << c;
        else if (qobject_cast<QComboBox*>(c))
            result << c;
        else if (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget()) &&
                 !qobject_cast<ListBox*>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr))
            result << c;
    }
    return result;
}

// The height the control gives its text, as its style draws it.
int textHeight(QWidget* c)
{
    QStyle* s = c->style();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->contentsRect().height() - 2 * std::max(0, l->margin());
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        return s->subElementRect(QStyle::SE_PushButtonContents, &opt, b).height();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        const bool radio = b->inherits("QRadioButton");
        return s
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b)
            .height();
    }
    if (auto* m = qobject_cast<QComboBox*>(c)) {
        QStyleOptionComboBox opt;
        opt.initFrom(m);
        opt.rect = m->rect();
        opt.editable = m->isEditable();
        return s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, m).height();
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        // The field keeps a pixel above and below its text, inside its margins.
        const QRect r =
            s->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        return r.height() - 2;
    }
    return c->height();
}

// False when an ancestor up to `p` cuts the control off: it must lie inside each of them.
bool inside(QWidget* c, QWidget* p)
{
    for (QWidget* w = c; w && w != p; w = w->parentWidget())
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry())) return false;
    return true;
}

// The lists of a page that show their headings.
QList<ListBox*> listsOf(QWidget* p)
{
    QList<ListBox*> result;
    for (ListBox* l : p->findChildren<ListBox*>())
        if (l->HasHeading()) result << l;
    return result;
}

// A date cell is one whose text reads as a day, in the locale's short form with a two-digit or a
// four-digit year.
bool dateCell(const ListBox* l, int riga, int column)
{
    const QLocale locale;
    const QString shortText = locale.dateFormat(QLocale::ShortFormat);
    QString whole = shortText;
    if (!whole.contains(QLatin1String("yyyy"))) whole.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QString testo = l->Cell(riga, column);
    return locale.toDate(testo, shortText).isValid() || locale.toDate(testo, whole).isValid();
}

QRect onPage(QWidget* c, QWidget* p)
{
    return QRect(c->mapTo(p, QPoint(0, 0)), c->size());
}

// A page's control by its name; "ListaGiorno#i" is the calendar's week list with index i.
QWidget* control(QWidget* p, const QString& nome)
{
    if (nome.startsWith("ListaGiorno#")) {
        for (auto* l : p->findChildren<ListaGiorno*>())
            if (l->Index() == nome.mid(12).toInt()) return l;
        return nullptr;
    }
    return p->findChild<QWidget*>(nome);
}

} // namespace

// Every caption shows whole in the designed window and in a larger one, and each caption moves
// with the field it names.
class TstCaptions : public QObject
{
    Q_OBJECT

    TestDb db;
    RecordingSeams seams;
    Window1* w = nullptr;

private slots:
    void initTestCase()
    {
        w = IstanzaWindow1();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void captionsShowWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("index");  // among the page's captions, or its lists with headings
        QTest::addColumn<int>("item");   // a closed menu with this row chosen; -1: as it stands
        QTest::addColumn<int>("column"); // a list's heading, or with `riga` a cell; -1: a caption
        QTest::addColumn<int>("riga");
        for (const QSize& d : sizes)
            for (int number = 0; number < w->PannelloPrincipale()->count(); ++number)
                for (int tab = 0; tab < tabs(page(w, number)); ++tab) {
                    show(w, d, number, tab);
                    const QList<QWidget*> all = captions(page(w, number));
                    for (int i = 0; i < all.size(); ++i) {
                        if (!all[i]->isVisible()) continue;
                        QTest::addRow("%dx%d page %d tab %d %s \"%s\"", d.width(), d.height(), number, tab,
                                      qPrintable(all[i]->objectName()), qPrintable(testo(all[i])))
                            << d << number << tab << i << -1 << -1 << -1;
                        if (auto* m = qobject_cast<QComboBox*>(all[i]))
                            for (int v = 0; v < m->count(); ++v)
                                if (!m->itemText(v).isEmpty())
                                    QTest::addRow("%dx%d page %d tab %d %s row %d \"%s\"", d.width(),
                                                  d.height(), number, tab, qPrintable(m->objectName()), v,
                                                  qPrintable(m->itemText(v)))
                                        << d << number << tab << i << v << -1 << -1;
                    }
                    const QList<ListBox*> lists = listsOf(page(w, number));
                    for (int i = 0; i < lists.size(); ++i) {
                        ListBox* l = lists[i];
                        if (!l->isVisible()) continue;
                        for (int c = 0; c < l->ColumnCount(); ++c) {
                            if (l->ColumnWidthActual(c) == 0) continue;
                            if (!l->Heading(c).isEmpty())
                                QTest::addRow("%dx%d page %d tab %d %s#%d heading \"%s\"", d.width(),
                                              d.height(), number, tab, qPrintable(l->objectName()), i,
                                              qPrintable(l->Heading(c)))
                                    << d << number << tab << i << -1 << c << -1;
                            for (int r = 0; r < l->ListCount(); ++r)
                                if (dateCell(l, r, c))
                                    QTest::addRow("%dx%d page %d tab %d %s date \"%s\" row %d", d.width(),
                                                  d.height(), number, tab, qPrintable(l->objectName()),
                                                  qPrintable(l->Cell(r, c)), r)
                                        << d << number << tab << i << -1 << c << r;
                        }
                    }
                }
    }

    // Its text fits the room the control gives it, and no parent cuts the control off.
    void captionsShowWhole()
    {
        QFETCH(QSize, size);
        QFETCH(int, number);
        QFETCH(int, tab);
        QFETCH(int, index);
        QFETCH(int, item);
        QFETCH(int, column);
        QFETCH(int, riga);
        show(w, size, number, tab);
        if (column >= 0) {
            ListBox* l = listsOf(page(w, number)).value(index);
            QVERIFY(l);
            QVERIFY(column < l->ColumnCount() && l->ColumnWidthActual(column) > 0);
            QCOMPARE(l->horizontalHeader()->sectionSize(column), l->ColumnWidthActual(column));
            if (riga < 0)
                QVERIFY2(!l->HeadingCut(column), qPrintable(QString("\"%1\" in a column %2 pixels wide")
                                                                .arg(l->Heading(column))
                                                                .arg(l->ColumnWidthActual(column))));
            else
                QVERIFY2(!l->CellTextCut(riga, column),
                         qPrintable(QString("\"%1\" in a column %2 pixels wide")
                                        .arg(l->Cell(riga, column))
                                        .arg(l->ColumnWidthActual(column))));
            // The columns still fill the list.
            int width = 0;
            for (int k = 0; k < l->ColumnCount(); ++k)
                width += l->ColumnWidthActual(k);
            QCOMPARE(width, l->viewport()->width());
            QVERIFY2(inside(l, w), "the list is cut off");
            return;
        }
        QWidget* c = captions(page(w, number)).value(index);
        QVERIFY(c);
        // The menu shows the row as if the user had chosen it; the page's handlers stay out of it.
        auto* menu = qobject_cast<QComboBox*>(c);
        const int first = menu ? menu->currentIndex() : -1;
        const auto restore = qScopeGuard([&] {
            if (!menu || item < 0) return;
            const QSignalBlocker quiet(menu);
            menu->setCurrentIndex(first);
        });
        if (menu && item >= 0) {
            QVERIFY(item < menu->count());
            const QSignalBlocker quiet(menu);
            menu->setCurrentIndex(item);
            QCOMPARE(menu->currentText(), menu->itemText(item));
        }
        const int serve = c->fontMetrics().horizontalAdvance(testo(c));
        if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap())
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                     "the wrapped text is taller than the label");
        else
            QVERIFY2(
                serve <= textRoom(c),
                qPrintable(
                    QString("the text needs %1 pixels, the control gives %2").arg(serve).arg(textRoom(c))));
        QVERIFY2(
            inside(c, w),
            qPrintable(
                QString("cut off at %1,%2 %3x%4").arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())));
    }

    void controlsTallEnoughForTheirText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("index"); // among the page's controls with a text
        for (const QSize& d : sizes)
            for (int number = 0; number < w->PannelloPrincipale()->count(); ++number)
                for (int tab = 0; tab < tabs(page(w, number)); ++tab) {
                    show(w, d, number, tab);
                    const QList<QWidget*> everyone = textsInHeight(page(w, number));
                    for (int i = 0; i < everyone.size(); ++i)
                        QTest::addRow("%dx%d page %d tab %d %s %s", d.width(), d.height(), number, tab,
                                      everyone[i]->metaObject()->className(),
                                      qPrintable(everyone[i]->objectName()))
                            << d << number << tab << i;
                }
    }

    // No menu, field, button or label cuts its text's ascent or descent: the room its style
    // leaves for the text inside its frame holds the font's whole height.
    void controlsTallEnoughForTheirText()
    {
        QFETCH(QSize, size);
        QFETCH(int, number);
        QFETCH(int, tab);
        QFETCH(int, index);
        show(w, size, number, tab);
        QWidget* c = textsInHeight(page(w, number)).value(index);
        QVERIFY(c);
        const QFontMetrics fm = c->fontMetrics();
        const int serve = fm.ascent() + fm.descent();
        QVERIFY2(
            serve <= textHeight(c),
            qPrintable(
                QString("the text needs %1 pixels, the control gives %2").arg(serve).arg(textHeight(c))));
    }

    // The daily calendar's month pop-up holds every month's name, whichever is chosen.
    void everyMonthShowsWhole()
    {
        show(w, sizes.first(), 5, 0);
        auto* months = page(w, 5)->findChild<QComboBox*>("PopupMonth");
        QVERIFY(months);
        QCOMPARE(months->count(), 12);
        for (int i = 0; i < months->count(); ++i)
            QVERIFY2(months->fontMetrics().horizontalAdvance(months->itemText(i)) <= textRoom(months),
                     qPrintable(months->itemText(i)));
    }

    void captionsStayWithTheirFields_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("campo");
        const auto riga = [](int number, int tab, const char* caption, const char* campo) {
            QTest::addRow("page %d %s - %s", number, caption, campo)
                << number << tab << QString(caption) << QString(campo);
        };
        // Customers: the data tab.
        riga(2, 0, "StaticText2", "nome");
        riga(2, 0, "StaticText3", "indirizzo");
        riga(2, 0, "StaticText4", "cap");
        riga(2, 0, "StaticText5", "comune");
        riga(2, 0, "StaticText6", "prov");
        riga(2, 0, "StaticText7", "tel");
        riga(2, 0, "StaticText8", "note");
        riga(2, 0, "StaticText9", "zona");
        riga(2, 0, "Label1", "costoservizio");
        // Calendar: the weekday names of the default week.
        riga(3, 0, "StaticText2", "ListaGiorno#1");
        riga(3, 0, "StaticText3", "ListaGiorno#2");
        riga(3, 0, "StaticText5", "ListaGiorno#3");
        riga(3, 0, "StaticText4", "ListaGiorno#4");
        riga(3, 0, "StaticText7", "ListaGiorno#5");
        riga(3, 0, "StaticText6", "ListaGiorno#6");
        riga(3, 0, "StaticText8", "ListaGiorno#0");
        // Products.
        riga(4, 0, "StaticText2", "codice");
        riga(4, 0, "StaticText3", "descrizione");
        riga(4, 0, "StaticText4", "prezzo");
        // Daily calendar: the label settings.
        riga(5, 0, "StaticText2", "ImpostazioneEtichetta");
        riga(5, 0, "StaticText3", "Zona");
        riga(5, 0, "StaticText4", "StileEtichetta");
    }

    // Both edges of the caption keep their distance to the field's edges as the window grows; a
    // field that grows with the window (the week lists) keeps its caption at its top corner, the
    // left one, or the right one for a caption beside it.
    void captionsStayWithTheirFields()
    {
        QFETCH(int, number);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QString, campo);
        QList<QMargins> distances;
        QList<QSize> campi;
        QList<QPoint> corner; // from the field's top corner nearest the caption
        for (const QSize& d : sizes) {
            show(w, d, number, tab);
            QWidget* p = page(w, number);
            QWidget* c = control(p, caption);
            QWidget* f = control(p, campo);
            QVERIFY(c && f);
            const QRect rc = onPage(c, p), rf = onPage(f, p);
            campi << rf.size();
            corner << QPoint(rc.left() > rf.right() ? rc.left() - rf.right() : rc.left() - rf.left(),
                             rc.top() - rf.top());
            distances << QMargins(rc.left() - rf.left(), rc.top() - rf.top(), rc.right() - rf.right(),
                                  rc.bottom() - rf.bottom());
        }
        if (campi.last() == campi.first()) {
            QCOMPARE(distances.last(), distances.first());
        } else {
            QCOMPARE(corner.last(), corner.first());
        }
    }
};

PANDIX_TEST_MAIN(TstCaptions)
#include "tst_captions.moc"
