// The PDF drawing layer: the document calls it makes (on a recording document), the list printer
// over it, and a real PDF file written through QPdfWriter.
#include "PdfTools.h"
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "TestMain.h"
#include "printing/DynaPDFGraphics.h"
#include "printing/ListboxPrinter.h"
#include "printing/PdfWriterDocument.h"
#include "printing/RecordingGraphics.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace
{
QString describe(const RecordingPdfDocument::Call& call)
{
    QStringList args;
    for (const QVariant& arg : call.args) {
        if (arg.typeId() == QMetaType::QSize)
            args << QStringLiteral("%1x%2").arg(arg.toSize().width()).arg(arg.toSize().height());
        else if (arg.typeId() == QMetaType::Double)
            args << QString::number(arg.toDouble());
        else
            args << arg.toString();
    }
    return call.name + "(" + args.join(",") + ")";
}

QStringList described(const QList<RecordingPdfDocument::Call>& calls)
{
    QStringList list;
    for (const auto& call : calls)
        list << describe(call);
    return list;
}

using Operation = std::function<void(DynaPDFGraphics&)>;

// The drawing layer with its text and page calls written down, as the list printer makes them.
struct RecordingPdfGraphics : DynaPDFGraphics {
    using DynaPDFGraphics::DynaPDFGraphics;
    struct Text {
        QString text;
        int x, y, wrap;
        bool bold;
        int page;
    };
    QList<Text> texts;
    QStringList fonts;
    int page = 1;

    void DrawString(const QString& text, int x, int y, int wrapWidth, bool condense) override
    {
        texts << Text{text, x, y, wrapWidth, Bold(), page};
        DynaPDFGraphics::DrawString(text, x, y, wrapWidth, condense);
    }
    void SetTextFont(const QString& name) override
    {
        fonts << name;
        DynaPDFGraphics::SetTextFont(name);
    }
    void NextPage() override
    {
        ++page;
        DynaPDFGraphics::NextPage();
    }
    QList<Text> named(const QString& text) const
    {
        QList<Text> found;
        for (const Text& t : texts)
            if (t.text == text) found << t;
        return found;
    }
    // The first text drawn as `text`. One never drawn fails the test here instead of crashing it;
    // what comes back then is a text on no page.
    Text firstNamed(const QString& text) const
    {
        for (const Text& t : texts)
            if (t.text == text) return t;
        QTest::qFail(qPrintable(QStringLiteral("no \"%1\" drawn").arg(text)), __FILE__, __LINE__);
        return Text{QString(), 0, 0, 0, false, 0};
    }
};

std::shared_ptr<TableList> monthList(int rows)
{
    auto list =
        std::make_shared<TableList>(QStringList{"Code", "Description", "Price", "Q.ty", "Total", "Ok"},
                                    QList<int>{60, 150, 60, 45, 60, 30});
    list->font = "DejaVu Serif"; // the PDF variant prints in the font it is given instead
    for (int r = 0; r < rows; ++r)
        list->add({QStringLiteral("P%1").arg(r, 3, 10, QLatin1Char('0')), QStringLiteral("Bread %1").arg(r),
                   "1.50", "2", "3.00", ""});
    return list;
}
} // namespace

Q_DECLARE_METATYPE(Operation)

class TstDynaPDFGraphics : public QObject
{
    Q_OBJECT

private slots:
    void constructionBeginsAPageInArial12()
    {
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        DynaPDFGraphics g(doc, 20, 30);
        QCOMPARE(described(doc->calls),
                 QStringList({"SetPageCoords(1)", "Append()", "SetFont(Arial,0,12,true,2)"}));
        QCOMPARE(g.ForeColor(), QColor(0, 0, 0));
        // The page less the offsets on both sides; the width truncated, the height not.
        QCOMPARE(g.Width(), 555);
        QCOMPARE(g.Height(), 782.25);
        QCOMPARE(g.TextAscent(), 9.0);
        QCOMPARE(g.TextHeight(), 7.0); // the cap height
        QCOMPARE(g.StringWidth("abcd"), 24.0);
    }

    void documentCalls_data()
    {
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("calls");
        const QImage picture(8, 4, QImage::Format_ARGB32);
        QTest::newRow("line") << 20.0 << 30.0
                              << Operation([](DynaPDFGraphics& g) { g.DrawLine(0, 0, 100, 0); })
                              << QStringList{"MoveTo(20,30)", "LineTo(120,30)", "StrokePath()"};
        QTest::newRow("filled rectangle")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.FillRect(10, 10, 50, 5); })
            << QStringList{"Rectangle(30,40,50,5,3)"};
        QTest::newRow("rectangle") << 20.0 << 30.0
                                   << Operation([](DynaPDFGraphics& g) { g.DrawRect(10, 10, 50, 5); })
                                   << QStringList{"Rectangle(30,40,50,5,4)"};
        QTest::newRow("filled oval") << 20.0 << 30.0
                                     << Operation([](DynaPDFGraphics& g) { g.FillOval(1, 2, 30, 20); })
                                     << QStringList{"Ellipse(21,32,30,20,3)"};
        QTest::newRow("oval") << 20.0 << 30.0
                              << Operation([](DynaPDFGraphics& g) { g.DrawOval(1, 2, 30, 20); })
                              << QStringList{"Ellipse(21,32,30,20,4)"};
        QTest::newRow("text at its baseline")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.DrawString("Pane", 10.0, 50.0); })
            << QStringList{"WriteText(30,68,Pane)"};
        QTest::newRow("wrapped text")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.DrawString("Pane", 10, 50, 80, false); })
            << QStringList{"WriteFTextEx(30,68,80,-1,0,Pane)"};
        QTest::newRow("condensed text draws the same")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.DrawString("Pane", 10, 50, 80, true); })
            << QStringList{"WriteFTextEx(30,68,80,-1,0,Pane)"};
        QTest::newRow("round rectangle")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.DrawRoundRect(0, 0, 40, 20, 10, 6); })
            << QStringList{"RoundRectEx(20,30,40,20,5,3,4)"};
        QTest::newRow("filled round rectangle")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.FillRoundRect(0, 0, 40, 20, 10, 6); })
            << QStringList{"RoundRectEx(20,30,40,20,5,3,3)"};
        QTest::newRow("filled polygon") << 0.0 << 0.0 << Operation([](DynaPDFGraphics& g) {
            g.FillPolygon({99, 10, 10, 50, 10, 30, 40});
        }) << QStringList{"MoveTo(10,10)", "LineTo(50,10)", "LineTo(30,40)", "ClosePath(3)"};
        QTest::newRow("polygon") << 0.0 << 0.0 << Operation([](DynaPDFGraphics& g) {
            g.DrawPolygon({99, 10, 10, 50, 10, 30, 40});
        }) << QStringList{"MoveTo(10,10)", "LineTo(50,10)", "LineTo(30,40)", "LineTo(10,10)", "StrokePath()"};
        QTest::newRow("polygon, shifted") << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) {
            g.FillPolygon({0, 10, 10, 50, 10});
        }) << QStringList{"MoveTo(30,40)", "LineTo(70,40)", "ClosePath(3)"};
        QTest::newRow("polygon without a pair") << 0.0 << 0.0 << Operation([](DynaPDFGraphics& g) {
            g.FillPolygon({0, 5});
        }) << QStringList{};
        QTest::newRow("polygon with an unpaired coordinate")
            << 0.0 << 0.0 << Operation([](DynaPDFGraphics& g) {
                   g.DrawPolygon({0, 5, 6, 7});
               })
            << QStringList{"MoveTo(5,6)", "LineTo(5,6)", "StrokePath()"};
        QTest::newRow("picture") << 20.0 << 30.0
                                 << Operation([picture](DynaPDFGraphics& g) { g.DrawPicture(picture, 5, 6); })
                                 << QStringList{"InsertPicture(8x4,25,36,8,4)"};
        QTest::newRow("picture, sized") << 20.0 << 30.0 << Operation([picture](DynaPDFGraphics& g) {
            g.DrawPicture(picture, 5, 6, 16, 8);
        }) << QStringList{"InsertPicture(8x4,25,36,16,8)"};
        QTest::newRow("picture, part of it") << 20.0 << 30.0 << Operation([picture](DynaPDFGraphics& g) {
            g.DrawPicture(picture, 5, 6, 10, 12, 0, 0, 4, 4);
        }) << QStringList{"InsertPicture(10x12,25,36,10,12)"};
        QTest::newRow("no picture") << 20.0 << 30.0
                                    << Operation([](DynaPDFGraphics& g) { g.DrawPicture(QImage(), 5, 6); })
                                    << QStringList{};
        QTest::newRow("wrapped text height")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) { g.StringHeight("abc", 50); })
            << QStringList{"GetFTextHeightEx(50,0,abc)"};
        QTest::newRow("text height") << 20.0 << 30.0
                                     << Operation([](DynaPDFGraphics& g) { g.StringHeight("abc"); })
                                     << QStringList{"GetFTextHeight(0,abc)"};
        QTest::newRow("pen width and height are one line width")
            << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) {
                   g.SetPenWidth(2);
                   g.SetPenHeight(3);
                   g.PenWidth();
               })
            << QStringList{"SetLineWidth(2)", "SetLineWidth(3)", "GetLineWidth()"};
        QTest::newRow("pixel") << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) {
            g.SetPixel(1, 2, QColor(255, 0, 0));
        }) << QStringList{"SetColors(255)", "MoveTo(21,32)", "LineTo(21,32)", "StrokePath()", "SetColors(0)"};
        QTest::newRow("colour") << 20.0 << 30.0 << Operation([](DynaPDFGraphics& g) {
            g.SetForeColor(QColor(0x11, 0x22, 0x33));
        }) << QStringList{"SetColors(3351057)"}; // 0x332211
    }
    void documentCalls()
    {
        QFETCH(double, offsetX);
        QFETCH(double, offsetY);
        QFETCH(Operation, operation);
        QFETCH(QStringList, calls);
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        DynaPDFGraphics g(doc, offsetX, offsetY);
        doc->calls.clear();
        operation(g);
        QCOMPARE(described(doc->calls), calls);
    }

    void everyStyleSetHandsTheFontOver()
    {
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        DynaPDFGraphics g(doc, 0, 0);
        doc->calls.clear();
        g.SetBold(true);
        g.SetUnderline(true);
        g.SetItalic(true);
        g.SetItalic(false);
        g.SetItalic(false); // unchanged, handed over all the same
        g.SetTextFont("Helvetica");
        g.SetTextSize(9.5);
        QCOMPARE(described(doc->calls), QStringList({
                                            "SetFont(Arial,734003200,12,true,2)", // 0x2BC00000
                                            "SetFont(Arial,734003204,12,true,2)", // 0x2BC00004
                                            "SetFont(Arial,734003205,12,true,2)", // 0x2BC00005
                                            "SetFont(Arial,734003204,12,true,2)",
                                            "SetFont(Arial,734003204,12,true,2)",
                                            "SetFont(Helvetica,734003204,12,true,2)",
                                            "SetFont(Helvetica,734003204,9.5,true,2)",
                                        }));
        QVERIFY(g.Bold() && g.Underline() && !g.Italic());
    }

    void refusedColourKeepsTheOldOne()
    {
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        DynaPDFGraphics g(doc, 0, 0);
        g.SetForeColor(QColor(10, 20, 30));
        doc->acceptColors = false;
        g.SetForeColor(QColor(200, 0, 0));
        QCOMPARE(g.ForeColor(), QColor(10, 20, 30));
        doc->calls.clear();
        g.SetPixel(3, 4, QColor(0, 255, 0));
        QCOMPARE(described(doc->calls), QStringList({"SetColors(65280)"}));
    }

    void nextPage_data()
    {
        QTest::addColumn<bool>("endPage");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("new page, font again, colour not")
            << true << true << QStringList{"EndPage()", "Append()", "SetFont(Arial,734003200,8,true,2)"};
        QTest::newRow("page not ended") << false << true << QStringList{"EndPage()"};
        QTest::newRow("no page begun") << true << false << QStringList{"EndPage()", "Append()"};
    }
    void nextPage()
    {
        QFETCH(bool, endPage);
        QFETCH(bool, append);
        QFETCH(QStringList, calls);
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        DynaPDFGraphics g(doc, 0, 0);
        g.SetBold(true);
        g.SetTextSize(8);
        g.SetForeColor(QColor(1, 2, 3));
        doc->calls.clear();
        doc->endPageResult = endPage;
        doc->appendResult = append;
        g.NextPage();
        QCOMPARE(described(doc->calls), calls);
    }

    void closingEndsThePageAndReportsAFailedFile_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("explicitClose");
        QTest::newRow("written, by the destructor") << true << false;
        QTest::newRow("written, closed first") << true << true;
        QTest::newRow("not written, by the destructor") << false << false;
        QTest::newRow("not written, closed first") << false << true;
    }
    void closingEndsThePageAndReportsAFailedFile()
    {
        QFETCH(bool, closes);
        QFETCH(bool, explicitClose);
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        doc->closeResult = closes;
        {
            DynaPDFGraphics g(doc, 0, 0);
            doc->calls.clear();
            if (explicitClose) QCOMPARE(g.Close(), closes);
        }
        QCOMPARE(described(doc->calls), QStringList({"EndPage()", "CloseFile()"}));
        QCOMPARE(seams.messages.size(), closes ? 0 : 1);
    }

    void noDocumentDrawsNothingAndSaysSo()
    {
        RecordingSeams seams;
        {
            DynaPDFGraphics g(nullptr, 0, 0);
            g.SetBold(true);
            g.DrawString("x", 1, 2, 3, false);
            g.NextPage();
            QCOMPARE(g.Width(), 0);
        }
        QCOMPARE(seams.messages.size(), 1);
    }

    void monthSheetOnPdfPages()
    {
        // Offsets 20: the drawable page is 555.5 x 802.25, so Width is 555.
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        doc->ascent = 7.9;
        RecordingPdfGraphics g(doc, 20, 20);
        g.DrawString("November 2022", 0, 13, 0, false);
        ListboxPrinter printer;
        DynaPDFGraphics& back =
            printer.printModificatoRitornoPDF(g, monthList(3), true, 20, 782, 4, 8, QStringLiteral("Arial"));
        QCOMPARE(&back, static_cast<DynaPDFGraphics*>(&g));

        // Every heading and cell in the given font, the list's own font never.
        QVERIFY(!g.fonts.isEmpty());
        for (const QString& font : g.fonts)
            QCOMPARE(font, QString("Arial"));
        // An ascent of 7.9 at top 20 puts the headings' baseline at 27.
        QStringList headings;
        for (const auto& t : g.texts)
            if (t.y == 27) headings << t.text;
        QCOMPARE(headings, QStringList({"Code", "Description", "Price", "Q.ty", "Total"}));
        // Heading row 12 high (one line at 12 beats the cap height 7): the first row at 35.
        QCOMPARE(g.firstNamed("P000").y, 35 + 7);
        QCOMPARE(g.firstNamed("P001").y, 35 + 14 + 7);
        // Column lines from the top down lineLength, shifted by the offsets.
        QStringList lines;
        const QList<RecordingPdfDocument::Call> moves = doc->named("MoveTo"), ends = doc->named("LineTo");
        QCOMPARE(ends.size(), moves.size());
        for (int i = 0; i < moves.size(); ++i)
            if (moves[i].args[0] == ends[i].args[0]) lines << describe(moves[i]) + describe(ends[i]);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QString("MoveTo(20,40)LineTo(20,822)"));
        QVERIFY(seams.messages.isEmpty());
    }

    void headingsAndCellsShareTheSinglePrecisionFactor()
    {
        // 500 / 300 in single precision is a little under 5/3: a column 300 wide comes out 499.
        RecordingSeams seams;
        auto list = std::make_shared<TableList>(QStringList{"Only"}, QList<int>{300});
        list->add({"cell"});

        auto doc = std::make_shared<RecordingPdfDocument>();
        doc->pageWidth = 500;
        RecordingPdfGraphics pdf(doc, 0, 0);
        ListboxPrinter().printModificatoRitornoPDF(pdf, list, true, 20, 300, 0, 10, "Arial");
        // Texts wrap 3 inside either edge of their cell.
        QCOMPARE(pdf.firstNamed("Only").wrap, 499 - 6);
        QCOMPARE(pdf.firstNamed("cell").wrap, 499 - 6);

        // The printer's month sheet measures its cells with the double-precision factor.
        RecordingGraphics page(500, 300);
        ListboxPrinter().printModificatoRitorno(page, list, true, 20, 300, 0, 10);
        const QList<GraphicsCall> strings = page.callsNamed("DrawString");
        QCOMPARE(strings.size(), 2);
        QCOMPARE(strings[0].number(3), 499.0 - 6);
        QCOMPARE(strings[1].number(3), 500.0 - 6);
    }

    void capHeightIsTheLineHeight()
    {
        // Formatted text 5 a line against a cap height of 7: rows are 7 high and 9 apart.
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        doc->lineHeight = 5;
        RecordingPdfGraphics g(doc, 0, 0);
        ListboxPrinter().printModificatoRitornoPDF(g, monthList(2), false, 0, 100, -1, 10, "Arial");
        QCOMPARE(g.firstNamed("P001").y - g.firstNamed("P000").y, 9);
    }

    void pagesBreakAndHeadingsRepeat()
    {
        // Drawable height 300: rows 14 apart from 15 on; 20 rows to a page, each page headed at topY.
        RecordingSeams seams;
        auto doc = std::make_shared<RecordingPdfDocument>();
        doc->pageHeight = 300;
        RecordingPdfGraphics g(doc, 0, 0);
        auto list = monthList(45);
        list->at(19, 5).bold = true;
        ListboxPrinter().printModificatoRitornoPDF(g, list, false, 0, 300, -1, 10, "Arial");

        QCOMPARE(g.page, 3);
        const QList<RecordingPdfGraphics::Text> code = g.named("Code");
        QCOMPARE(code.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(code[i].page, i + 1);
            QCOMPARE(code[i].y, 9);
        }
        QVERIFY(code[1].bold); // the style the last cell of page 1 left
        QCOMPARE(g.firstNamed("P020").page, 2);
        QCOMPARE(g.firstNamed("P020").y, 15 + 9);
    }

    void twoPagePdfFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("month.pdf");
        RecordingSeams seams;
        auto doc = std::make_shared<PdfWriterDocument>();
        QVERIFY(doc->CreateNewPDF(file));
        {
            DynaPDFGraphics g(doc, 20, 20);
            g.SetTextSize(12);
            g.SetBold(true);
            g.DrawString("Month sheet November 2022", 0, 13);
            g.SetBold(false);
            ListboxPrinter printer;
            printer.printModificatoRitornoPDF(g, monthList(100), true, 20, int(g.Height()), 4, 8, "Arial");
            QVERIFY(g.Close());
        }
        QVERIFY(seams.messages.isEmpty());
        keep(file, "monthsheet-pdf.pdf");

        const QString info = PdfTools::run("PDFINFO", {file});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\b")), qPrintable(info));
        QVERIFY(info.contains("(A4)"));
        QVERIFY(PdfTools::run("PDFFONTS", {file}).contains("LiberationSans"));
        QStringList pages = PdfTools::pdfText(file).split(QLatin1Char('\f'));
        pages.removeAll(QString());
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Month sheet November 2022"));
        QVERIFY(!pages[1].contains("Month sheet"));
        for (const QString& page : pages)
            QVERIFY(page.contains("Description") && page.contains("Total"));
        const QString all = pages.join("\n");
        for (int r = 0; r < 100; ++r)
            QCOMPARE(
                all.count(QRegularExpression(QStringLiteral("\\bP%1\\b").arg(r, 3, 10, QLatin1Char('0')))),
                1);
    }

    void unwritablePdfIsReported()
    {
        QTemporaryDir dir;
        RecordingSeams seams;
        auto doc = std::make_shared<PdfWriterDocument>();
        QVERIFY(!doc->CreateNewPDF(dir.filePath("missing/folder/x.pdf")));
        {
            DynaPDFGraphics g(doc, 0, 0);
            g.DrawString("lost", 10, 10, 100, false);
        }
        QCOMPARE(seams.messages.size(), 1);
    }
};

PANDIX_TEST_MAIN(TstDynaPDFGraphics)
#include "tst_dynapdfgraphics.moc"
