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

const QList<QSize> dimensioni{QSize(800, 600), QSize(1200, 900)};

QWidget* pagina(Window1* w, int numero)
{
    return w->PannelloPrincipale()->widget(numero);
}

// Brings the window to `size` with page `numero` in front and the tab `scheda` of every tab panel
// of that page (as far as the panel has one).
void mostra(Window1* w, const QSize& size, int numero, int scheda)
{
    w->resize(size);
    w->PannelloPrincipale()->setCurrentIndex(numero);
    for (QTabWidget* t : pagina(w, numero)->findChildren<QTabWidget*>())
        if (scheda < t->count()) t->setCurrentIndex(scheda);
    QCoreApplication::processEvents();
}

int schede(QWidget* p)
{
    int n = 1;
    for (QTabWidget* t : p->findChildren<QTabWidget*>())
        n = std::max(n, t->count());
    return n;
}

// The widgets whose text the user reads as a caption: labels, buttons of every kind, group boxes
// and pop-up menus that show a chosen row.
QList<QWidget*> didascalie(QWidget* p)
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
int spazioPerIlTesto(QWidget* c)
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
QList<QWidget*> testiInAltezza(QWidget* p)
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
int altezzaPerIlTesto(QWidget* c)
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
bool dentro(QWidget* c, QWidget* p)
{
    for (QWidget* w = c; w && w != p; w = w->parentWidget())
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry())) return false;
    return true;
}

// The lists of a page that show their headings.
QList<ListBox*> elenchi(QWidget* p)
{
    QList<ListBox*> result;
    for (ListBox* l : p->findChildren<ListBox*>())
        if (l->HasHeading()) result << l;
    return result;
}

// A date cell is one whose text reads as a day, in the locale's short form with a two-digit or a
// four-digit year.
bool cellaData(const ListBox* l, int riga, int colonna)
{
    const QLocale locale;
    const QString breve = locale.dateFormat(QLocale::ShortFormat);
    QString intera = breve;
    if (!intera.contains(QLatin1String("yyyy"))) intera.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QString testo = l->Cell(riga, colonna);
    return locale.toDate(testo, breve).isValid() || locale.toDate(testo, intera).isValid();
}

QRect inPagina(QWidget* c, QWidget* p)
{
    return QRect(c->mapTo(p, QPoint(0, 0)), c->size());
}

// A page's control by its name; "ListaGiorno#i" is the calendar's week list with index i.
QWidget* controllo(QWidget* p, const QString& nome)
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
class TstDidascalie : public QObject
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
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<int>("indice");  // among the page's captions, or its lists with headings
        QTest::addColumn<int>("voce");    // a closed menu with this row chosen; -1: as it stands
        QTest::addColumn<int>("colonna"); // a list's heading, or with `riga` a cell; -1: a caption
        QTest::addColumn<int>("riga");
        for (const QSize& d : dimensioni)
            for (int numero = 0; numero < w->PannelloPrincipale()->count(); ++numero)
                for (int scheda = 0; scheda < schede(pagina(w, numero)); ++scheda) {
                    mostra(w, d, numero, scheda);
                    const QList<QWidget*> tutte = didascalie(pagina(w, numero));
                    for (int i = 0; i < tutte.size(); ++i) {
                        if (!tutte[i]->isVisible()) continue;
                        QTest::addRow("%dx%d page %d tab %d %s \"%s\"", d.width(), d.height(), numero, scheda,
                                      qPrintable(tutte[i]->objectName()), qPrintable(testo(tutte[i])))
                            << d << numero << scheda << i << -1 << -1 << -1;
                        if (auto* m = qobject_cast<QComboBox*>(tutte[i]))
                            for (int v = 0; v < m->count(); ++v)
                                if (!m->itemText(v).isEmpty())
                                    QTest::addRow("%dx%d page %d tab %d %s row %d \"%s\"", d.width(),
                                                  d.height(), numero, scheda, qPrintable(m->objectName()), v,
                                                  qPrintable(m->itemText(v)))
                                        << d << numero << scheda << i << v << -1 << -1;
                    }
                    const QList<ListBox*> liste = elenchi(pagina(w, numero));
                    for (int i = 0; i < liste.size(); ++i) {
                        ListBox* l = liste[i];
                        if (!l->isVisible()) continue;
                        for (int c = 0; c < l->ColumnCount(); ++c) {
                            if (l->ColumnWidthActual(c) == 0) continue;
                            if (!l->Heading(c).isEmpty())
                                QTest::addRow("%dx%d page %d tab %d %s#%d heading \"%s\"", d.width(),
                                              d.height(), numero, scheda, qPrintable(l->objectName()), i,
                                              qPrintable(l->Heading(c)))
                                    << d << numero << scheda << i << -1 << c << -1;
                            for (int r = 0; r < l->ListCount(); ++r)
                                if (cellaData(l, r, c))
                                    QTest::addRow("%dx%d page %d tab %d %s date \"%s\" row %d", d.width(),
                                                  d.height(), numero, scheda, qPrintable(l->objectName()),
                                                  qPrintable(l->Cell(r, c)), r)
                                        << d << numero << scheda << i << -1 << c << r;
                        }
                    }
                }
    }

    // Its text fits the room the control gives it, and no parent cuts the control off.
    void captionsShowWhole()
    {
        QFETCH(QSize, dimensione);
        QFETCH(int, numero);
        QFETCH(int, scheda);
        QFETCH(int, indice);
        QFETCH(int, voce);
        QFETCH(int, colonna);
        QFETCH(int, riga);
        mostra(w, dimensione, numero, scheda);
        if (colonna >= 0) {
            ListBox* l = elenchi(pagina(w, numero)).value(indice);
            QVERIFY(l);
            QVERIFY(colonna < l->ColumnCount() && l->ColumnWidthActual(colonna) > 0);
            QCOMPARE(l->horizontalHeader()->sectionSize(colonna), l->ColumnWidthActual(colonna));
            if (riga < 0)
                QVERIFY2(!l->HeadingCut(colonna), qPrintable(QString("\"%1\" in a column %2 pixels wide")
                                                                 .arg(l->Heading(colonna))
                                                                 .arg(l->ColumnWidthActual(colonna))));
            else
                QVERIFY2(!l->CellTextCut(riga, colonna),
                         qPrintable(QString("\"%1\" in a column %2 pixels wide")
                                        .arg(l->Cell(riga, colonna))
                                        .arg(l->ColumnWidthActual(colonna))));
            // The columns still fill the list.
            int larghezza = 0;
            for (int k = 0; k < l->ColumnCount(); ++k)
                larghezza += l->ColumnWidthActual(k);
            QCOMPARE(larghezza, l->viewport()->width());
            QVERIFY2(dentro(l, w), "the list is cut off");
            return;
        }
        QWidget* c = didascalie(pagina(w, numero)).value(indice);
        QVERIFY(c);
        // The menu shows the row as if the user had chosen it; the page's handlers stay out of it.
        auto* menu = qobject_cast<QComboBox*>(c);
        const int prima = menu ? menu->currentIndex() : -1;
        const auto ripristina = qScopeGuard([&] {
            if (!menu || voce < 0) return;
            const QSignalBlocker quieto(menu);
            menu->setCurrentIndex(prima);
        });
        if (menu && voce >= 0) {
            QVERIFY(voce < menu->count());
            const QSignalBlocker quieto(menu);
            menu->setCurrentIndex(voce);
            QCOMPARE(menu->currentText(), menu->itemText(voce));
        }
        const int serve = c->fontMetrics().horizontalAdvance(testo(c));
        if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap())
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                     "the wrapped text is taller than the label");
        else
            QVERIFY2(serve <= spazioPerIlTesto(c),
                     qPrintable(QString("the text needs %1 pixels, the control gives %2")
                                    .arg(serve)
                                    .arg(spazioPerIlTesto(c))));
        QVERIFY2(
            dentro(c, w),
            qPrintable(
                QString("cut off at %1,%2 %3x%4").arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())));
    }

    void controlsTallEnoughForTheirText_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<int>("indice"); // among the page's controls with a text
        for (const QSize& d : dimensioni)
            for (int numero = 0; numero < w->PannelloPrincipale()->count(); ++numero)
                for (int scheda = 0; scheda < schede(pagina(w, numero)); ++scheda) {
                    mostra(w, d, numero, scheda);
                    const QList<QWidget*> tutti = testiInAltezza(pagina(w, numero));
                    for (int i = 0; i < tutti.size(); ++i)
                        QTest::addRow("%dx%d page %d tab %d %s %s", d.width(), d.height(), numero, scheda,
                                      tutti[i]->metaObject()->className(), qPrintable(tutti[i]->objectName()))
                            << d << numero << scheda << i;
                }
    }

    // No menu, field, button or label cuts its text's ascent or descent: the room its style
    // leaves for the text inside its frame holds the font's whole height.
    void controlsTallEnoughForTheirText()
    {
        QFETCH(QSize, dimensione);
        QFETCH(int, numero);
        QFETCH(int, scheda);
        QFETCH(int, indice);
        mostra(w, dimensione, numero, scheda);
        QWidget* c = testiInAltezza(pagina(w, numero)).value(indice);
        QVERIFY(c);
        const QFontMetrics fm = c->fontMetrics();
        const int serve = fm.ascent() + fm.descent();
        QVERIFY2(serve <= altezzaPerIlTesto(c),
                 qPrintable(QString("the text needs %1 pixels, the control gives %2")
                                .arg(serve)
                                .arg(altezzaPerIlTesto(c))));
    }

    // The daily calendar's month pop-up holds every month's name, whichever is chosen.
    void everyMonthShowsWhole()
    {
        mostra(w, dimensioni.first(), 5, 0);
        auto* mesi = pagina(w, 5)->findChild<QComboBox*>("PopupMonth");
        QVERIFY(mesi);
        QCOMPARE(mesi->count(), 12);
        for (int i = 0; i < mesi->count(); ++i)
            QVERIFY2(mesi->fontMetrics().horizontalAdvance(mesi->itemText(i)) <= spazioPerIlTesto(mesi),
                     qPrintable(mesi->itemText(i)));
    }

    void captionsStayWithTheirFields_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("campo");
        const auto riga = [](int numero, int scheda, const char* didascalia, const char* campo) {
            QTest::addRow("page %d %s - %s", numero, didascalia, campo)
                << numero << scheda << QString(didascalia) << QString(campo);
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
        QFETCH(int, numero);
        QFETCH(int, scheda);
        QFETCH(QString, didascalia);
        QFETCH(QString, campo);
        QList<QMargins> distanze;
        QList<QSize> campi;
        QList<QPoint> angolo; // from the field's top corner nearest the caption
        for (const QSize& d : dimensioni) {
            mostra(w, d, numero, scheda);
            QWidget* p = pagina(w, numero);
            QWidget* c = controllo(p, didascalia);
            QWidget* f = controllo(p, campo);
            QVERIFY(c && f);
            const QRect rc = inPagina(c, p), rf = inPagina(f, p);
            campi << rf.size();
            angolo << QPoint(rc.left() > rf.right() ? rc.left() - rf.right() : rc.left() - rf.left(),
                             rc.top() - rf.top());
            distanze << QMargins(rc.left() - rf.left(), rc.top() - rf.top(), rc.right() - rf.right(),
                                 rc.bottom() - rf.bottom());
        }
        if (campi.last() == campi.first()) {
            QCOMPARE(distanze.last(), distanze.first());
        } else {
            QCOMPARE(angolo.last(), angolo.first());
        }
    }
};

PANDIX_TEST_MAIN(TstDidascalie)
#include "tst_didascalie.moc"
