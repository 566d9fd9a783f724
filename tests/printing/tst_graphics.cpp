// The drawing contexts over QPainter: units, fonts, text metrics and what lands on a picture.
#include "PdfTools.h"
#include "RecordingSeams.h"
#include "TestMain.h"
#include "printing/ImageGraphics.h"
#include "printing/PrinterGraphics.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Alpha is tested first because a fully transparent pixel reads as black, grey 0, and would
// otherwise count as ink. The plate grey of 204 fails the second test, so text can be found on it.
bool dark(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 128;
}

// The first and last rows of `image` with a dark pixel; -1 when there is none.
QPair<int, int> darkRows(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image.pixel(x, y))) {
                if (first < 0) first = y;
                last = y;
                // One dark pixel settles the row, so only the scan across it stops; the outer loop
                // runs on to the bottom because `last` must keep moving.
                break;
            }
    return {first, last};
}
} // namespace

// Most checks set two results side by side: printer against picture, a reused context against a
// new one, a part of a line against the same text alone, a measured line against an unmeasured
// one. The others read back pixels, messages or the finished PDF. Qt Test runs each private slot
// as a test, once for each row its `_data` slot adds.
class TstGraphics : public QObject
{
    Q_OBJECT

private slots:
    void aFileThatCannotBeWrittenIsSaidInWords()
    {
        RecordingSeams seams;
        QTemporaryDir dir;
        // The temporary folder is new and `filePath` only joins names, so the subfolder does not
        // exist and opening the file fails whatever rights the user has.
        const QString path = dir.filePath("no such folder/out.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        {
            // The inner block ends the context before the checks, so anything it does on
            // destruction has happened by then.
            PrinterGraphics pages(printer);
            pages.DrawString("x", 10, 10);
        }
        // The whole list is compared, so a second message would fail the test as surely as none at
        // all.
        QCOMPARE(seams.messages,
                 QStringList{QString("The file \"%1\" cannot be written: nothing was printed.")
                                 .arg(QDir::toNativeSeparators(path))});
        QVERIFY(!QFile::exists(path));
    }

    void printerAndPictureMeasureAlike()
    {
        // One unit is a point on the printer and a pixel on a picture: the same text measures the
        // same on both, whatever the devices' resolutions.
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("unused.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        PrinterGraphics page(printer);
        QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
        ImageGraphics picture(image);
        // The casts give the braced list a single element type; without them the loop could not
        // deduce one from two different classes.
        for (Graphics* g : {static_cast<Graphics*>(&page), static_cast<Graphics*>(&picture)}) {
            g->SetTextFont("Arial");
            g->SetTextSize(10);
        }
        const QString text = "Customer list, Wednesday 1,234.50";
        // The ratio makes the tolerance relative: for a text 150 wide, half a percent allows a
        // difference of 0.75.
        QVERIFY(qAbs(page.StringWidth(text) / picture.StringWidth(text) - 1) < 0.005);
        QVERIFY(qAbs(page.TextAscent() - picture.TextAscent()) < 0.1);
        QVERIFY(qAbs(page.TextHeight() - picture.TextHeight()) < 0.1);
        // Liberation Sans, metric twin of Arial: the ascent is 0.905 of the size.
        QVERIFY(qAbs(page.TextAscent() - 9.05) < 0.1);
        // The printer is not set to full page, so the paint rectangle is the paper less its
        // margins, and that is the width a page must report.
        QCOMPARE(page.Width(), printer.pageLayout().paintRect(QPageLayout::Point).width());
    }

    void wrappedTextHeightCountsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wrap");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << "Pane" << 0.0 << 1;
        // An empty text still takes up one line, so callers that stack texts by height do not see
        // it collapse to 0.
        QTest::newRow("empty") << "" << 100.0 << 1;
        QTest::newRow("line ends break unwrapped text") << "Mario Rossi\nVia Roma 1" << 0.0 << 2;
        // "\r\n" is one break and the lone "\r" another: two breaks, three lines. Counting
        // characters instead would give four.
        QTest::newRow("any line end counts once") << "a\r\nb\rc" << 0.0 << 3;
        // At size 10 "pane" is about 22.2 wide and a space 2.8. Two words take 47.3 and fit in 60,
        // three would take 72.3, so six words fill three lines.
        QTest::newRow("wrapped at the width") << "pane pane pane pane pane pane" << 60.0 << 3;
    }
    void wrappedTextHeightCountsLines()
    {
        QFETCH(QString, text);
        QFETCH(double, wrap);
        QFETCH(int, lines);
        // The picture is far smaller than the texts measured on it: heights depend on the font and
        // the wrap width, not on the room available.
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        ImageGraphics g(image);
        g.SetTextFont("Arial");
        g.SetTextSize(10);
        QCOMPARE(g.StringHeight(text, wrap), lines * g.TextHeight());
    }

    void measuresAndDrawingFollowTheFontAndText()
    {
        // One context keeps what it measured; every change of font or text must measure and draw
        // as a context that never saw the texts before. Each step differs from the one before it
        // in one thing only, and changes the width.
        struct Step {
            // `wrap` goes to the height and to the drawing but not to `StringWidth`, so the
            // wrapped steps show their change in the height alone. `name` labels a failure.
            const char* name;
            double size;
            bool bold, italic, underline;
            QString text;
            double wrap;
        };
        const QString pane = "Pane pane pane pane";
        // The step to 20.5 would catch measures kept by whole sizes, which would hand back those
        // of 20. "first again" returns to values used earlier, after others have come between.
        const Step steps[] = {
            {"first", 10, false, false, false, pane, 0},
            {"bold", 10, true, false, false, pane, 0},
            {"italic", 10, false, true, false, pane, 0},
            {"larger", 20, false, false, false, pane, 0},
            {"a fraction larger", 20.5, false, false, false, pane, 0},
            {"other text", 20.5, false, false, false, "Panettone pane pane", 0},
            {"first again", 10, false, false, false, pane, 0},
            {"wrapped", 10, false, false, false, pane, 50},
            {"wrapped narrower", 10, false, false, false, pane, 30},
            {"underlined", 10, false, false, true, pane, 30},
        };
        QImage shownImage(300, 120, QImage::Format_ARGB32_Premultiplied);
        shownImage.fill(Qt::white);
        // This context lives through every step and so carries over whatever it has kept, while
        // `fresh` is built anew inside the loop.
        ImageGraphics shown(shownImage);
        // No width or height is negative, so the first step counts as a change.
        double previousWidth = -1, previousHeight = -1;
        for (const Step& step : steps) {
            QImage freshImage(300, 120, QImage::Format_ARGB32_Premultiplied);
            freshImage.fill(Qt::white);
            ImageGraphics fresh(freshImage);
            // The long-lived context keeps drawing on this same image; without clearing it, the
            // text of earlier steps would remain and the pictures could not match.
            shownImage.fill(Qt::white);
            for (Graphics* g : {static_cast<Graphics*>(&shown), static_cast<Graphics*>(&fresh)}) {
                g->SetTextFont("Arial");
                g->SetTextSize(step.size);
                g->SetBold(step.bold);
                g->SetItalic(step.italic);
                g->SetUnderline(step.underline);
            }
            // Measuring comes before drawing on both contexts, so the pictures also show whether
            // drawing follows the text and font just measured.
            const double width = shown.StringWidth(step.text);
            const double height = shown.StringHeight(step.text, step.wrap);
            QCOMPARE(width, fresh.StringWidth(step.text));
            QCOMPARE(height, fresh.StringHeight(step.text, step.wrap));
            QCOMPARE(shown.TextAscent(), fresh.TextAscent());
            // The change shows in the measures or, for the last step, on the picture.
            QVERIFY2(width != previousWidth || height != previousHeight || step.underline, step.name);
            previousWidth = width;
            previousHeight = height;
            shown.DrawString(step.text, 5, 40, step.wrap);
            fresh.DrawString(step.text, 5, 40, step.wrap);
            QVERIFY2(shownImage == freshImage, step.name);
        }
    }

    void pictureGetsShapesAndTextWhereAsked()
    {
        QImage image(252, 102, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The context ends with this block, so the pixels are read only after painting is
            // over.
            ImageGraphics g(image);
            g.SetForeColor(QColor(204, 204, 204));
            g.FillRoundRect(0, 0, g.Width(), g.Height(), 10, 10);
            QCOMPARE(g.Width(), 252.0);
            g.SetForeColor(Qt::black);
            g.SetTextFont("Arial");
            g.SetTextSize(25);
            g.SetBold(true);
            g.DrawString("HIGH", 5, 60);
        }
        // Column 126 is the middle of the plate and row 95 lies well below the baseline at 60, so
        // this pixel shows the fill and no text.
        QCOMPARE(image.pixelColor(126, 95), QColor(204, 204, 204));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // a rounded corner
        // Capitals stand on the baseline at 60 and reach up about their cap height (18 at 25).
        const auto [top, bottom] = darkRows(image);
        // With the baseline at 60 the last inked row is about 59. The top is expected near 60 - 18
        // = 42, and both ranges leave a little room for smoothed edges.
        QVERIFY2(bottom >= 58 && bottom <= 60, qPrintable(QString::number(bottom)));
        QVERIFY2(top >= 40 && top <= 44, qPrintable(QString::number(top)));
    }

    // Parts of a line measured within the line laid out whole lie within a quarter of the font's
    // size of their own measure, which the cuts of label lines rely on; where the line breaks or
    // runs right to left they are their own measure.
    void partsOfALineMeasureNearTheirOwn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        QTest::newRow("product line") << "P300 Prodotto da forno n. 300 - 1.92 x 6.00No." << false;
        QTest::newRow("kerned capitals") << "AVAWAY T.P., F. VA'LT Yo Te - 11.11 x 1.00No." << false;
        QTest::newRow("joined letters") << "Sfoglia fine ffi ffl affiliata fiocco" << false;
        QTest::newRow("accents") << "Crème brûlée à la française, çà et là" << false;
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("Pane 🍞 e 𝒜 fino a 😀 sera") << false;
        QTest::newRow("two lines") << "Via Roma 1\n20121 Milano (MI)" << true;
        QTest::newRow("right to left") << QString::fromUtf8("Pane خبز طازج fresco") << true;
    }
    void partsOfALineMeasureNearTheirOwn()
    {
        QFETCH(QString, text);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("parts.pdf"));
        PrinterGraphics g(printer);
        g.SetTextFont("Arial");
        for (const bool bold : {false, true})
            for (const double size : {10.0, 25.0}) {
                g.SetBold(bold);
                g.SetTextSize(size);
                // The starts 0 and 3 both come before the first surrogate pair of any text here,
                // so only the end of a part can split one.
                for (int from : {0, 3})
                    for (int to = from; to <= text.size(); ++to) {
                        // A cut between the two halves of a surrogate pair would leave no valid
                        // character. In "Pane 🍞" the pair takes positions 5 and 6, so an end of 6
                        // is skipped and 7 is tried. The length is tested first because `text[to]`
                        // does not exist at the very end.
                        if (to < text.size() && text[to].isLowSurrogate()) continue;
                        // The part runs from `from` up to but not including `to`, matching
                        // `mid(from, to - from)` below; when they are equal the part is empty.
                        const double within = g.WidthWithin(text, from, to);
                        const double own = g.StringWidth(text.mid(from, to - from));
                        const QString at = QString("%1..%2 at %3%4: %5 within, %6 alone")
                                               .arg(from)
                                               .arg(to)
                                               .arg(size)
                                               .arg(bold ? " bold" : "")
                                               .arg(within)
                                               .arg(own);
                        if (exact)
                            QVERIFY2(within == own, qPrintable(at));
                        else
                            QVERIFY2(qAbs(within - own) <= 0.25 * size, qPrintable(at));
                    }
            }
    }

    // A line drawn without being measured first is drawn without being laid out; it lands where
    // the same line measured and laid out lands.
    void aLineDrawnStraightLandsWhereALaidOutOneDoes()
    {
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        QTemporaryDir dir;
        // The second line's tabs stop where a layout puts them.
        const QStringList lines{"Pane AVA 12,50 x 3.00No.", "Pane\tAVA\t12,50"};
        // Index 0 holds the words of the measured run and index 1 those of the unmeasured one, in
        // the order of the loop below.
        QList<QList<PdfTools::Word>> printed;
        for (const bool measured : {true, false}) {
            const QString file = dir.filePath(measured ? "measured.pdf" : "straight.pdf");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // With the full page the origin is the corner of the paper, not of the margins, so an
            // x of 50 can be looked for as 50 in the file.
            printer.setFullPage(true);
            {
                // The PDF is complete only once painting has ended, so the context must be gone
                // before `words` reads the file.
                PrinterGraphics g(printer);
                g.SetTextFont("Arial");
                for (const double size : {10.0, 25.0}) {
                    g.SetTextSize(size);
                    for (int n = 0; n < lines.size(); ++n) {
                        if (measured) QVERIFY(g.StringWidth(lines[n]) > 0);
                        // The baselines fall at 100 and 400 for size 10 and at 250 and 550 for
                        // size 25, so no two lines overlap.
                        g.DrawString(lines[n], 50, size * 10 + n * 300);
                    }
                }
            }
            printed << PdfTools::words(file);
        }
        // The lines hold five and three words, 16 over both sizes; the lower bound keeps an almost
        // empty extraction from passing.
        QVERIFY(printed[0].size() >= 13);
        // Equal counts are required before the loop, which uses one index for both lists.
        QCOMPARE(printed[1].size(), printed[0].size());
        for (int i = 0; i < printed[0].size(); ++i) {
            const PdfTools::Word &laid = printed[0][i], &straight = printed[1][i];
            QCOMPARE(straight.testo, laid.testo);
            const QString at = QString("%1: %2,%3 %4x%5 laid out, %6,%7 %8x%9 straight")
                                   .arg(laid.testo)
                                   .arg(laid.box.x())
                                   .arg(laid.box.y())
                                   .arg(laid.box.width())
                                   .arg(laid.box.height())
                                   .arg(straight.box.x())
                                   .arg(straight.box.y())
                                   .arg(straight.box.width())
                                   .arg(straight.box.height());
            // The distance adds the shifts in x and y, so 0.03 in each already fails. Checking
            // both corners holds the width and height of the word as well as its place.
            QVERIFY2((straight.box.topLeft() - laid.box.topLeft()).manhattanLength() < 0.05, qPrintable(at));
            QVERIFY2((straight.box.bottomRight() - laid.box.bottomRight()).manhattanLength() < 0.05,
                     qPrintable(at));
        }
        // The first word starts where it was asked, the small line above the large one.
        QVERIFY(qAbs(printed[1][0].box.x() - 50) < 1);
        // The small first line has words 0 to 4, so word 5 is the first one beyond it.
        QVERIFY(printed[1][0].box.bottom() < printed[1][5].box.top());
    }

    void fontsResolveAndEmbedInPrintedFiles()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("font.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        {
            PrinterGraphics g(printer);
            g.SetTextFont("Arial");
            g.SetTextSize(12);
            g.DrawString("Pane e coperto", 10, 20);
            g.SetUnderline(true);
            g.DrawString("sottolineato", 10, 40, 200);
        }
        QProcess fonts;
        fonts.start("pdffonts", {file});
        // This is false when the tool cannot be started as well as when it runs past 30 seconds.
        QVERIFY(fonts.waitForFinished(30000));
        const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
        // An embedded subset carries a prefix before its font name, so the name is searched for
        // within the listing.
        QVERIFY2(listed.contains("LiberationSans"), qPrintable(listed));
        QVERIFY(listed.contains(" yes "));
    }
};

// The class is declared in a source file, not a header, so its generated meta-object code is
// included below.
PANDIX_TEST_MAIN(TstGraphics)
#include "tst_graphics.moc"
