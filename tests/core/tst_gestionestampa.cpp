/*
 * Checks that a page setup survives as text and as a stored file, and when the setup dialog comes
 * up. Most tests lay out a PDF printer, turn it into text with pageSetupText and read it back with
 * applyPageSetup on a second printer. Others call CaricaFormatoDiStampa or ImpostaFormatoDiStampa
 * and compare three things: the returned value, the global FormatoDiStampa and the file on disk.
 * init() gives each test its own preferences folder and an empty global, so clearing the global
 * inside a test stands for a new run of the program. RecordingSeams answers for the dialog and
 * counts openings and messages, except in realDialogKeepsTheStoredPaper, which clicks through Qt's
 * own dialog.
 */
#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/GestioneStampa.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

// The page setup: its text form, the dialog and the stored file.
namespace
{
// A layout unlike the defaults in paper, orientation and all four margins, so a reset or a swapped
// margin shows up in a comparison.
QPageLayout a5Landscape()
{
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(12, 8, 10, 6),
                       QPageLayout::Millimeter);
}

// The name is set along with the format so the printer is a file printer from the start. The tests
// only read and set its layout, and nothing is painted to out.pdf.
void pdfPrinter(QPrinter& printer, const QString& folder)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "/out.pdf");
}

// A printer that takes no margin below 5 mm: a layout with smaller ones it refuses whole, while it
// takes a paper or an orientation on its own (as a real printer keeps its least margins).
class NoNarrowMarginsEngine : public QPrintEngine, public QPaintEngine
{
public:
    static constexpr double kLeast = 5; // mm

    // A refusal is silent, as the interface returns nothing. QPrinter::setPageLayout notices it by
    // reading the layout back through property() and comparing.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        if (key == PPK_QPageLayout) {
            const QPageLayout l = value.value<QPageLayout>();
            // Converted to millimetres first, because the layout may come in other units: a margin
            // of 36 points is 12.7 mm and passes, though its number alone says nothing.
            const QMarginsF m = l.margins(QPageLayout::Millimeter);
            // One narrow side is enough to refuse the whole layout, and the previous one then
            // stays. A margin of exactly 5 mm is accepted.
            if (m.left() >= kLeast && m.top() >= kLeast && m.right() >= kLeast && m.bottom() >= kLeast)
                layout = l;
        } else if (key == PPK_QPageSize) {
            // Paper and orientation are taken without a margin check, which leaves a way in after
            // the whole layout was refused.
            layout.setPageSize(value.value<QPageSize>());
        } else if (key == PPK_Orientation) {
            layout.setOrientation(QPageLayout::Orientation(value.toInt()));
        }
    }
    // Must report the layout actually kept, not the last one asked for, since QPrinter takes its
    // answer from here. Keys not listed give an invalid QVariant.
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_QPageLayout:
            return QVariant::fromValue(layout);
        case PPK_QPageSize:
            return QVariant::fromValue(layout.pageSize());
        case PPK_Orientation:
            return int(layout.orientation());
        case PPK_Resolution:
            return 1200;
        case PPK_FullPage:
            return false;
        case PPK_CopyCount:
            return 1;
        case PPK_NumberOfCopies:
            return 1;
        default:
            return {};
        }
    }
    bool newPage() override { return true; }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric) const override { return 1; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }
    // Painting can never start on this engine. It serves page setup only, so the drawing methods
    // stay empty.
    bool begin(QPaintDevice*) override { return false; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::Pdf; }

    // The starting margins of 10 mm are what printerRefusingTheMarginsKeepsThePaper expects to
    // find unchanged after a label with 1 mm margins was applied.
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter, QMarginsF(kLeast, kLeast, kLeast, kLeast)};
};

// Holds the engine in a base class of its own, so that it can be built ahead of the QPrinter base
// in NoNarrowMarginsPrinter.
struct Engines {
    NoNarrowMarginsEngine engine;
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// engine exists before QPrinter and outlives it. As an ordinary member it would be destroyed while
// QPrinter still pointed to it.
class NoNarrowMarginsPrinter : private Engines, public QPrinter
{
public:
    // One object fills both roles, as it derives from both engine classes. QPrinter does not take
    // ownership of engines set this way.
    NoNarrowMarginsPrinter() { setEngines(&engine, &engine); }
};

// A file that cannot be opened gives the same empty result as an empty file, so tests that need
// the file compare against known non-empty text.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The folder must exist already, which is why callers run mkpath
// first. QVERIFY returns from this helper only, so the caller runs on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TstGestioneStampa : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_home = nullptr;

    // A stand-in for the dialog that chooses `layout` and confirms, or cancels without a change.
    static std::function<bool(QPrinter&)> choose(const QPageLayout& layout)
    {
        // The layout is captured by value because the function object outlives the argument. The
        // result is that of setPageLayout, so the dialog counts as confirmed only if the printer
        // took the layout.
        return [layout](QPrinter& p) { return p.setPageLayout(layout); };
    }
    static bool cancel(QPrinter&) { return false; }

private slots:
    // Runs before each test and each data row, but after the _data function, so m_home is still
    // null while rows are being built. The config folder is only named here, not created.
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", m_home->filePath("config").toUtf8());
        // The global outlives a single test within the process. Left filled, it would carry one
        // test's setup into the next.
        FormatoDiStampa.clear();
    }

    void cleanup()
    {
        delete m_home;
        m_home = nullptr;
    }

    void textRoundTrip_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QTest::newRow("A5 landscape") << a5Landscape();
        // ExactMatch keeps Qt from replacing the label size with a nearby standard paper, and the
        // 1.5 mm margins check that fractions survive.
        QTest::newRow("label 89 x 36 mm") << QPageLayout(
            QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(1, 1.5, 1, 1.5), QPageLayout::Millimeter);
        QTest::newRow("letter in points") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                         QMarginsF(36, 36, 36, 72), QPageLayout::Point);
    }

    void textRoundTrip()
    {
        QFETCH(QPageLayout, layout);
        QPrinter a;
        pdfPrinter(a, m_home->path());
        QVERIFY(a.setPageLayout(layout));
        const QByteArray text = pageSetupText(a);
        QPrinter b;
        pdfPrinter(b, m_home->path());
        QVERIFY(applyPageSetup(text, b));
        // isEquivalentTo compares size, margins and orientation but not the paper's name or the
        // units, so those are checked separately. margins() answers in the layout's own units, so
        // 36 points read back as 12.7 mm would fail.
        QVERIFY2(b.pageLayout().isEquivalentTo(layout), text.constData());
        QCOMPARE(b.pageLayout().pageSize().name(), layout.pageSize().name());
        QCOMPARE(b.pageLayout().margins(), layout.margins());
        // Writing the setup again must give the same bytes, as other tests compare stored setups
        // byte for byte.
        QCOMPARE(pageSetupText(b), text);
        // Applying never turns a file printer into a real one.
        QCOMPARE(b.outputFormat(), QPrinter::PdfFormat);
    }

    // A printer that refuses the stored margins still gets the stored paper and orientation.
    void printerRefusingTheMarginsKeepsThePaper()
    {
        QPrinter a;
        pdfPrinter(a, m_home->path());
        const QPageLayout label(
            QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
            QPageLayout::Landscape, QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        QVERIFY(a.setPageLayout(label));
        NoNarrowMarginsPrinter printer;
        QVERIFY(!printer.setPageLayout(label)); // the printer refuses this layout whole
        // Succeeds although the margins cannot be applied: the paper and the orientation count as
        // enough.
        QVERIFY(applyPageSetup(pageSetupText(a), printer));
        const QPageLayout after = printer.pageLayout();
        // A QPageSize gives its size as defined, whatever the orientation, so it is still 89 x 36
        // here although the layout is landscape.
        QCOMPARE(after.pageSize().size(QPageSize::Millimeter), QSizeF(89, 36));
        QCOMPARE(after.pageSize().name(), QString("Dymo 99012"));
        QCOMPARE(after.orientation(), QPageLayout::Landscape);
        QCOMPARE(after.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    }

    // File > Page Setup through Qt's own dialog on a stored paper, confirmed without a change: the
    // dialog shows that paper (a custom size as "Custom" with its width and height), and the stored
    // setup read back is the same paper, name and all.
    void realDialogKeepsTheStoredPaper_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QString>("shown"); // the paper the dialog's list shows
        const QPageSize dymo(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch);
        QTest::newRow("89 x 36 mm label")
            << QPageLayout(dymo, QPageLayout::Portrait, QMarginsF(1, 2, 3, 4), QPageLayout::Millimeter)
            << "Custom";
        QTest::newRow("89 x 36 mm label, turned")
            << QPageLayout(dymo, QPageLayout::Landscape, QMarginsF(1, 2, 3, 4), QPageLayout::Millimeter)
            << "Custom";
        QTest::newRow("a printer's label paper in points")
            << QPageLayout(QPageSize(QSizeF(252, 102), QPageSize::Point, "99012 Large Address",
                                     QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
            << "Custom";
        QTest::newRow("A5") << a5Landscape() << "A5";
    }
    void realDialogKeepsTheStoredPaper()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(QString, shown);
        QPrinter a;
        pdfPrinter(a, m_home->path());
        QVERIFY(a.setPageLayout(layout));
        const QString file = GestioneStampa::pageSetupFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Stored as a file with the global left empty, so the dialog has to open on what is read
        // from disk.
        writeFile(file, pageSetupText(a));

        QString paper;
        QSizeF size;
        QPageLayout::Unit unit = QPageLayout::Millimeter;
        bool closed = false;
        // Set up before the call that opens the dialog, because that call returns only once the
        // dialog is closed. The lambda fills the locals above by reference, and they are checked
        // afterwards.
        whenOpened([&](QWidget* dialog) {
            if (auto* sizes = dialog->findChild<QComboBox*>("pageSizeCombo")) paper = sizes->currentText();
            auto* w = dialog->findChild<QDoubleSpinBox*>("pageWidth");
            auto* h = dialog->findChild<QDoubleSpinBox*>("pageHeight");
            if (w && h) size = QSizeF(w->value(), h->value());
            if (auto* units = dialog->findChild<QComboBox*>("unitCombo"))
                unit = units->currentData().value<QPageLayout::Unit>();
            // Accepting may hide the dialog or destroy it. The QPointer turns null in the second
            // case, so the check below covers both without touching a deleted widget.
            QPointer<QWidget> guard(dialog);
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
            closed = guard.isNull() || !guard->isVisible();
        });
        // Qt warns because the printer is a file printer. The message must be announced before it
        // appears, and the test also fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
        QVERIFY(ImpostaFormatoDiStampa());
        QVERIFY(closed);
        QCOMPARE(paper, shown);
        // In the units the dialog shows, as the paper lies.
        const QSizeF expected = layout.fullRect(unit).size();
        QVERIFY2(qAbs(size.width() - expected.width()) < 0.01 &&
                     qAbs(size.height() - expected.height()) < 0.01,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));

        QPrinter b;
        pdfPrinter(b, m_home->path());
        QVERIFY(applyPageSetup(readFile(file), b));
        const QPageLayout stored = b.pageLayout();
        QVERIFY2(stored.isEquivalentTo(layout), readFile(file).constData());
        QCOMPARE(stored.pageSize().name(), layout.pageSize().name());
        QCOMPARE(stored.pageSize().key(), layout.pageSize().key());
        QCOMPARE(stored.margins(), layout.margins());
    }

    // The stored setup keeps the paper's own key, and a setup stored before it was kept is read as
    // it always was.
    void paperKeyIsKeptAndOldSetupsStillRead()
    {
        QPrinter a;
        pdfPrinter(a, m_home->path());
        QVERIFY(a.setPageLayout(a5Landscape()));
        const QByteArray text = pageSetupText(a);
        QVERIFY2(text.contains("\nsizeKey=A5\n"), text.constData());
        QByteArray old = text;
        // Cuts the whole line, 11 bytes with its newline, so that the text looks as if the key had
        // never been written. The check above makes sure the line is there to cut.
        old.remove(old.indexOf("sizeKey="), QByteArray("sizeKey=A5\n").size());
        QPrinter b;
        pdfPrinter(b, m_home->path());
        QVERIFY(applyPageSetup(old, b));
        QVERIFY(b.pageLayout().isEquivalentTo(a5Landscape()));
    }

    void foreignTextLeavesThePrinterAlone_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the bytes contain a zero, at which the constructor would
        // otherwise stop.
        QTest::newRow("other bytes") << QByteArray("A\0\xff\xfe", 4);
        QTest::newRow("later version") << QByteArray("PandixPageSetup 2\nsize=5\n");
        QTest::newRow("size out of range") << QByteArray(
            "PandixPageSetup 1\nsize=9999\nsizeUnits=0\norientation=0\nunits=0\nwidth=1\nheight=1\n"
            "margins=1,1,1,1\n");
        QTest::newRow("margins missing") << QByteArray(
            "PandixPageSetup 1\nsize=5\nsizeUnits=0\norientation=0\nunits=0\nwidth=1\nheight=1\n");
    }

    void foreignTextLeavesThePrinterAlone()
    {
        QFETCH(QByteArray, text);
        QPrinter p;
        pdfPrinter(p, m_home->path());
        // The printer starts on a layout other than the default, so both a partly applied text and
        // a fall back to the defaults would be noticed.
        QVERIFY(p.setPageLayout(a5Landscape()));
        QVERIFY(!applyPageSetup(text, p));
        QVERIFY(p.pageLayout().isEquivalentTo(a5Landscape()));
    }

    void withoutAFileTheDialogShowsOnce()
    {
        RecordingSeams seams;
        seams.onPageSetup = choose(a5Landscape());
        const QByteArray first = CaricaFormatoDiStampa();
        QCOMPARE(seams.pageSetups, 1);
        QVERIFY(!first.isEmpty());
        QCOMPARE(FormatoDiStampa, first);
        QCOMPARE(readFile(GestioneStampa::pageSetupFile()), first);
        QCOMPARE(QFileInfo(GestioneStampa::pageSetupFile()).absolutePath(),
                 QFileInfo(m_home->filePath("config")).absoluteFilePath());

        // The second call finds the setup already chosen and must return it without opening the
        // dialog.
        QCOMPARE(CaricaFormatoDiStampa(), first);
        QCOMPARE(seams.pageSetups, 1);
        QPrinter p;
        pdfPrinter(p, m_home->path());
        QVERIFY(applyPageSetup(first, p));
        QVERIFY(p.pageLayout().isEquivalentTo(a5Landscape()));
        QCOMPARE(seams.messages, QStringList());
    }

    void cancelledWithoutAFileStoresTheSetupItOpenedWith()
    {
        RecordingSeams seams;
        seams.onPageSetup = cancel;
        const QByteArray stored = CaricaFormatoDiStampa();
        QCOMPARE(seams.pageSetups, 1);
        QPrinter fresh;
        pdfPrinter(fresh, m_home->path());
        QCOMPARE(stored, pageSetupText(fresh));
        // A cancelled dialog leaves the global empty, so the next call can get the same bytes
        // without a dialog only from the file.
        QVERIFY(FormatoDiStampa.isEmpty());
        QCOMPARE(CaricaFormatoDiStampa(), stored);
        QCOMPARE(seams.pageSetups, 1);
    }

    void cancelKeepsTheStoredSetup()
    {
        QPrinter earlier;
        pdfPrinter(earlier, m_home->path());
        QVERIFY(earlier.setPageLayout(a5Landscape()));
        const QByteArray stored = pageSetupText(earlier);
        QDir().mkpath(m_home->filePath("config"));
        writeFile(GestioneStampa::pageSetupFile(), stored);
        RecordingSeams seams;
        seams.onPageSetup = cancel;
        QVERIFY(!ImpostaFormatoDiStampa());
        QCOMPARE(readFile(GestioneStampa::pageSetupFile()), stored);
        QVERIFY(FormatoDiStampa.isEmpty());

        // The same with a setup chosen earlier in this run.
        seams.onPageSetup = choose(a5Landscape());
        QVERIFY(ImpostaFormatoDiStampa());
        const QByteArray chosen = FormatoDiStampa;
        // This dialog changes the printer and is then cancelled. The change must reach neither the
        // global nor the file.
        seams.onPageSetup = [](QPrinter& p) {
            p.setPageOrientation(QPageLayout::Portrait);
            return false;
        };
        QVERIFY(!ImpostaFormatoDiStampa());
        QCOMPARE(FormatoDiStampa, chosen);
        QCOMPARE(readFile(GestioneStampa::pageSetupFile()), chosen);
    }

    void dialogOpensOnTheSetupOfTheRun()
    {
        RecordingSeams seams;
        seams.onPageSetup = choose(a5Landscape());
        QVERIFY(ImpostaFormatoDiStampa());
        QPageLayout seen;
        // Records the layout the dialog opens with, then confirms it unchanged. seen is
        // overwritten at each opening.
        seams.onPageSetup = [&seen](QPrinter& p) {
            seen = p.pageLayout();
            return true;
        };
        QVERIFY(ImpostaFormatoDiStampa());
        QVERIFY(seen.isEquivalentTo(a5Landscape()));

        // A new run opens on the stored setup, so that OK without a change keeps it.
        FormatoDiStampa.clear();
        QVERIFY(ImpostaFormatoDiStampa());
        QVERIFY(seen.isEquivalentTo(a5Landscape()));
        // Without one stored, on the default.
        QFile::remove(GestioneStampa::pageSetupFile());
        FormatoDiStampa.clear();
        QVERIFY(ImpostaFormatoDiStampa());
        QVERIFY(!seen.isEquivalentTo(a5Landscape()));
    }

    // A stored file that holds no usable setup is asked again, once, and rewritten; a usable one
    // comes back byte for byte.
    void unusableFileIsAskedAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QPrinter a4;
        // Only the format is set, without pdfPrinter, because m_home does not exist yet when rows
        // are built.
        a4.setOutputFormat(QPrinter::PdfFormat);
        a4.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const QByteArray whole = pageSetupText(a4);
        QTest::newRow("not text") << QByteArray("A\0\xff\xfe\r\n", 6);
        QTest::newRow("empty file") << QByteArray();
        // Drops the last three bytes, so "margins=0,0,0,0" and its newline become "margins=0,0,0",
        // one number short.
        QTest::newRow("cut short") << whole.left(whole.size() - 3);
        QTest::newRow("cut at a line") << whole.left(whole.indexOf("orientation="));
        a4.setPageMargins(QMarginsF(10, 10, 10, 12), QPageLayout::Point);
        const QByteArray margins = pageSetupText(a4);
        QVERIFY(margins.endsWith("margins=10,10,10,12\n"));
        // Leaves "margins=10,10,10,1", which still reads as four valid numbers. Only the missing
        // newline shows that 12 was cut to 1, so a setup must end with one.
        QTest::newRow("cut inside the last number") << margins.left(margins.size() - 2);
        QTest::newRow("other version") << QByteArray(whole).replace("PandixPageSetup 1", "PandixPageSetup 2");
        // A valid finite double, but far beyond any paper. Each replace works on a copy, so whole
        // stays intact for the rows that follow.
        QTest::newRow("huge margins") << QByteArray(whole).replace("margins=0,0,0,0", "margins=1e308,0,0,0");
        // The layout is in points and A4 is about 595 wide. Each margin of 300 fits alone, but
        // left and right together take 600, so the sum has to be checked.
        QTest::newRow("margins wider than the paper")
            << QByteArray(whole).replace("margins=0,0,0,0", "margins=300,0,300,0");
        // "nan" can be read as a double, so a successful conversion alone does not make a margin
        // usable.
        QTest::newRow("margins not a number")
            << QByteArray(whole).replace("margins=0,0,0,0", "margins=nan,0,0,0");
    }

    void unusableFileIsAskedAgain()
    {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(m_home->filePath("config"));
        writeFile(GestioneStampa::pageSetupFile(), bytes);
        RecordingSeams seams;
        // Even a cancelled dialog must leave a usable file behind, otherwise each print would ask
        // again.
        seams.onPageSetup = cancel;
        const QByteArray got = CaricaFormatoDiStampa();
        QCOMPARE(seams.pageSetups, 1);
        QVERIFY(got != bytes);
        QCOMPARE(readFile(GestioneStampa::pageSetupFile()), got);
        QPrinter p;
        pdfPrinter(p, m_home->path());
        QVERIFY(applyPageSetup(got, p));
        // Rewritten: the next print asks nothing.
        QCOMPARE(CaricaFormatoDiStampa(), got);
        QCOMPARE(seams.pageSetups, 1);
        QVERIFY(FormatoDiStampa.isEmpty());
    }

    void usableFileComesBackAsItIs()
    {
        QPrinter p;
        pdfPrinter(p, m_home->path());
        QVERIFY(p.setPageLayout(a5Landscape()));
        const QByteArray stored = pageSetupText(p);
        QDir().mkpath(m_home->filePath("config"));
        writeFile(GestioneStampa::pageSetupFile(), stored);
        RecordingSeams seams;
        // No answer is set for the dialog, as a usable file must be returned without opening it.
        QCOMPARE(CaricaFormatoDiStampa(), stored);
        QCOMPARE(seams.pageSetups, 0);
    }

    // A setup that cannot be stored is said once; the setup chosen serves the print that asked and
    // every later print of the run, without the dialog again.
    void folderThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("blocked"); // made in the way, under the home folder
        QTest::addColumn<bool>("folder");     // a folder (else a file) stands there
        QTest::addColumn<QString>("config");  // the preferences folder, under the home folder
        // The paths are relative and are joined to m_home in the test. Here the parent of the
        // preferences folder is a plain file, so the folder cannot be created. In the next row the
        // folder exists, but a folder takes the file's own name.
        QTest::newRow("a file where the folder should be") << "blocked" << false << "blocked/config";
        QTest::newRow("a folder where the file should be") << "config/pandixprintprefs" << true << "config";
    }
    void folderThatCannotBeWritten()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, folder);
        QFETCH(QString, config);
        if (folder)
            QVERIFY(QDir().mkpath(m_home->filePath(blocked)));
        else
            writeFile(m_home->filePath(blocked), "a file where the folder should be");
        // Replaces the path set by init() and must come before the first call that looks for the
        // file. init() sets it again for the next row.
        qputenv("XDG_CONFIG_HOME", m_home->filePath(config).toUtf8());
        RecordingSeams seams;
        seams.onPageSetup = choose(a5Landscape());
        const QByteArray got = CaricaFormatoDiStampa();
        // Said once, and the chosen setup still serves the print that asked.
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(seams.messages.size(), 1);
        // The message must name the file in the platform's own notation, so the user can find what
        // stands in the way.
        QVERIFY2(seams.messages[0].contains(QDir::toNativeSeparators(GestioneStampa::pageSetupFile())),
                 qPrintable(seams.messages[0]));
        QCOMPARE(got, FormatoDiStampa);
        QVERIFY(!got.isEmpty());
        QPrinter printer;
        pdfPrinter(printer, m_home->path());
        QVERIFY(applyPageSetup(got, printer));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A5);
        // The next prints of the run: the same setup, no dialog, nothing more said.
        for (int print = 2; print <= 3; ++print) {
            QCOMPARE(CaricaFormatoDiStampa(), got);
            QCOMPARE(seams.pageSetups, 1);
            QCOMPARE(seams.messages.size(), 1);
        }
        // The obstacle keeps its kind: storing must not turn the file into a folder, nor remove
        // the folder to make room.
        QCOMPARE(QFileInfo(m_home->filePath(blocked)).isDir(), folder);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated meta-object code has to be
// included here, after the class.
PANDIX_TEST_MAIN(TstGestioneStampa)
#include "tst_gestionestampa.moc"
