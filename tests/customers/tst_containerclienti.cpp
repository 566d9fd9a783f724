/*
 * Runs Qt Test cases against ContainerClienti, the customer page, with a small SQLite database
 * behind it. Each test builds the database, then the recording seams, then the page, and works the
 * page through clicks, keys or direct setters. Results are checked on both sides: what the widgets
 * show, and what SQL queries find in the file. The seams collect messages, questions and beeps,
 * and their queued answers stand in for a user's reply, so a test that expects a question sets the
 * answer before the click. Functions ending in _data supply the rows for the test of the same
 * name.
 */
#include "CustomersFixture.h"

using namespace CustomersFixture;

class TstContainerClienti : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and around every data row of it.
    // The print format outlives a single page, so it is emptied here to keep one test's value from
    // reaching the next.
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    void cleanup()
    {
        // The product picker is one window for the run; close it between tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        // A deleteLater request normally waits for the event loop, which need not turn between two
        // tests. Passing nullptr delivers the pending ones for every receiver, so a window
        // scheduled for deletion is gone before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ------------------------------------------------------------ page and controls

    void controlsHaveTheirKindsAndTheFormStartsAsDesigned()
    {
        // The order of these three locals matters: C++ destroys them in reverse, so the page goes
        // first, while the seams and the database it works with still exist.
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // The table is ordered. It is compared index by index with Controls(), so moving a control
        // in that list fails the test just as renaming it would.
        struct {
            const char* name;
            const QMetaObject* kind;
        } const table[] = {
            {"StaticText1", &QLabel::staticMetaObject},
            {"ElencoClienti", &ListBox::staticMetaObject},
            {"CampoRicerca", &QLineEdit::staticMetaObject},
            {"BevelButton1", &QPushButton::staticMetaObject},
            {"BevelButton2", &QPushButton::staticMetaObject},
            {"BevelButton3", &QPushButton::staticMetaObject},
            {"BevelButton4", &QPushButton::staticMetaObject},
            {"TabPanel1", &QTabWidget::staticMetaObject},
            {"nome", &CampiPerDataBase::staticMetaObject},
            {"StaticText2", &QLabel::staticMetaObject},
            {"indirizzo", &CampiPerDataBase::staticMetaObject},
            {"cap", &CampiPerDataBase::staticMetaObject},
            {"comune", &CampiPerDataBase::staticMetaObject},
            {"prov", &CampiPerDataBase::staticMetaObject},
            {"tel", &CampiPerDataBase::staticMetaObject},
            {"StaticText3", &QLabel::staticMetaObject},
            {"StaticText4", &QLabel::staticMetaObject},
            {"StaticText5", &QLabel::staticMetaObject},
            {"StaticText6", &QLabel::staticMetaObject},
            {"StaticText7", &QLabel::staticMetaObject},
            {"StaticText8", &QLabel::staticMetaObject},
            {"StaticText9", &QLabel::staticMetaObject},
            {"zona", &QComboBox::staticMetaObject},
            {"note", &QPlainTextEdit::staticMetaObject},
            {"MenuAnno", &QComboBox::staticMetaObject},
            {"MenuMese", &QComboBox::staticMetaObject},
            {"ListaMese", &ListBoxModificabili::staticMetaObject},
            {"Label1", &QLabel::staticMetaObject},
            {"costoservizio", &CampiPerDataBase::staticMetaObject},
            {"BevelButton7", &QPushButton::staticMetaObject},
            {"BevelButton5", &QPushButton::staticMetaObject},
            {"BevelButton6", &QPushButton::staticMetaObject},
            {"ZonaRicerca", &QComboBox::staticMetaObject},
        };
        // The size is compared first because a failed QCOMPARE leaves the function, which keeps
        // the at(i) calls below within range.
        QCOMPARE(p.Controls().size(), qsizetype(std::size(table)));
        for (int i = 0; i < int(std::size(table)); ++i) {
            QWidget* c = p.Controls().at(i);
            QCOMPARE(c->objectName(), QString(table[i].name));
            // inherits() also accepts subclasses, so a control may be a specialised button or
            // label as long as it derives from the listed class.
            QVERIFY2(c->metaObject()->inherits(table[i].kind), table[i].name);
            QCOMPARE(p.Control(table[i].name), c);
        }
        // The data fields are exactly the clienti columns the form edits by name.
        QStringList campi;
        for (CampiPerDataBase* f : CampiPerDataBase::Fields(&p))
            campi << f->objectName();
        // Sorted because only the set of names counts here, not the order in which Fields() finds
        // them.
        campi.sort();
        QCOMPARE(campi, QStringList({"cap", "comune", "costoservizio", "indirizzo", "nome", "prov", "tel"}));

        QCOMPARE(p.TabPanel1()->currentIndex(), 0);
        QCOMPARE(p.TabPanel1()->tabText(0), QString("Main informations"));
        QCOMPARE(p.TabPanel1()->tabText(1), QString("Billing informations"));
        // The month starts on "1" while the year starts with no choice, so a preset month alone
        // must not fill the month list.
        QCOMPARE(p.MenuMese()->currentText(), QString("1"));
        QCOMPARE(p.MenuMese()->count(), 12);
        // These two fields start with a single blank, not empty. The difference reaches the
        // database: a province left untouched is stored as that blank when a new customer is
        // confirmed.
        QCOMPARE(p.prov()->text(), QString(" "));
        QCOMPARE(p.costoservizio()->text(), QString(" "));
        QVERIFY(p.nome()->text().isEmpty());
        // An empty IdClienteSelezionato means that the form describes a new customer: confirming
        // inserts. With an id in it, confirming updates that row.
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.IdRigaMese.isEmpty());
        // The month list waits for a month or a year to be picked.
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        // Six columns have the indices 0 to 5. The row's id is kept in cell 6, just past them,
        // where the search test reads it.
        QCOMPARE(p.ElencoClienti()->ColumnCount(), 6);
        QCOMPARE(p.ListaMese()->ColumnCount(), 12);
        QCOMPARE(p.ListaMese()->Heading(6), QString("Paid"));

        QStringList tips;
        for (QWidget* c : p.Controls())
            if (!c->toolTip().isEmpty()) tips << c->objectName() + "=" + c->toolTip();
        // Comparing the whole list also proves that no other control has a tooltip. The two blanks
        // in "Print  Cust. Detail" are part of the expected text.
        QCOMPARE(tips, QStringList({"BevelButton5=Print cust. list", "BevelButton6=Print  Cust. Detail"}));
        QVERIFY(seams.messages.isEmpty());
    }

    void openFillsTheYearsNewestFirstWithoutChoosingOne()
    {
        TestDb db;
        RecordingSeams seams;
        // Both purchases are added before the page is built, because the year menu is checked
        // straight after construction. 2022 is not added here; it comes from the purchases the
        // test database starts with.
        newPurchase(db, TestDb::Rossi, QDate(2024, 3, 1), 1, 1, 1, 0, 0);
        newPurchase(db, TestDb::Rossi, QDate(2023, 3, 1), 1, 1, 1, 0, 0);
        ContainerClienti p;
        QCOMPARE(menuItems(p.MenuAnno()), QStringList({"2024", "2023", "2022"}));
        // Index -1 means no row is chosen. Index 0 would show 2024 as if the user had picked it.
        QCOMPARE(p.MenuAnno()->currentIndex(), -1);
        QVERIFY(p.MenuAnno()->currentText().isEmpty());
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        // Both zone boxes hold the stored zones (the empty row is the customer without one) and
        // show none of them.
        QCOMPARE(menuItems(p.zona()), QStringList({"", "NORD", "SUD"}));
        QCOMPARE(menuItems(p.ZonaRicerca()), QStringList({"", "NORD", "SUD"}));
        QVERIFY(p.ZonaRicerca()->currentText().isEmpty());
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
    }

    void anchorsKeepTheControlsInPlace()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // The page has to be on screen before positions are read, since Qt may hold back resize
        // and layout work for hidden widgets.
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Controls inside the tabs have a parent other than the page, so their own geometry is
        // relative to that parent. Mapping to the page makes all the rectangles below comparable.
        const auto onPage = [&p](QWidget* w) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); };
        // As designed, also inside the tabs.
        QCOMPARE(onPage(p.nome()), QRect(40, 272, 538, 22));
        QCOMPARE(onPage(p.costoservizio()), QRect(426, 427, 152, 22));

        // Measured against the designed rectangles above, nome goes from 538 to 738 wide and from
        // y 272 to 372, so it stretches by 200 and moves down by 100. costoservizio keeps its
        // width of 152 and moves by the same amounts, from (426, 427) to (626, 527).
        p.resize(818, 700);
        QCoreApplication::processEvents();
        QCOMPARE(onPage(p.ElencoClienti()), QRect(20, 46, 778, 238));
        QCOMPARE(onPage(p.CampoRicerca()), QRect(20, 288, 514, 22));
        QCOMPARE(onPage(p.BevelButton1()).x(), 695);
        QCOMPARE(onPage(p.ZonaRicerca()).x(), 534);
        QCOMPARE(onPage(p.BevelButton5()), QRect(694, 655, 104, 22));
        QCOMPARE(onPage(p.BevelButton6()).x(), 578);
        QCOMPARE(onPage(p.BevelButton2()), QRect(20, 655, 104, 22));
        QCOMPARE(onPage(p.TabPanel1()), QRect(20, 321, 778, 321));
        // The tabs' contents move with the panel: the form below the list, the month's menus at
        // the panel's top, whichever way the page grew.
        QCOMPARE(onPage(p.nome()), QRect(40, 372, 738, 22));
        QCOMPARE(onPage(p.Label1()), QRect(403, 529, 211, 20));
        QCOMPARE(onPage(p.costoservizio()), QRect(626, 527, 152, 22));
        // The second tab was hidden during the resize. It is brought to the front, and its events
        // are processed, before its controls are measured.
        p.TabPanel1()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QCOMPARE(onPage(p.MenuMese()), QRect(35, 351, 58, 20));
        QCOMPARE(onPage(p.MenuAnno()), QRect(114, 351, 80, 20));
        // The button and the month list share a right edge: 734 + 49 and 35 + 748 both give 783.
        QCOMPARE(onPage(p.BevelButton7()), QRect(734, 351, 49, 22));
        QCOMPARE(onPage(p.ListaMese()), QRect(35, 377, 748, 259));
        // Only the seven visible columns of the month list take room.
        for (int c = 7; c < 12; ++c)
            QCOMPARE(p.ListaMese()->ColumnWidthActual(c), 0);
        QVERIFY(p.ListaMese()->ColumnWidthActual(4) > 0);
    }

    // Tab walks the page as it reads: the list, the search field and the zone filter beside it,
    // the tab panel and the fields of the tab on show row by row, then comes round again;
    // Shift+Tab walks back. Labels and buttons never take the focus.
    void tabWalksTheFieldsInOrder_data()
    {
        // Each order names every stop once, beginning with the list. The return to the list is not
        // written in the data; the test adds it.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main informations")
            << 0
            << QStringList({"ElencoClienti", "CampoRicerca", "ZonaRicerca", "TabPanel1", "nome", "indirizzo",
                            "cap", "comune", "prov", "tel", "zona", "costoservizio", "note"});
        QTest::newRow("billing informations")
            << 1
            << QStringList({"ElencoClienti", "CampoRicerca", "ZonaRicerca", "TabPanel1", "MenuMese",
                            "MenuAnno", "ListaMese"});
    }
    void tabWalksTheFieldsInOrder()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.show();
        p.activateWindow();
        // Keyboard focus exists only in an active window. Without this wait focusWidget() could be
        // null and the key clicks would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.TabPanel1()->setCurrentIndex(tab);
        // Both walks start from this control, which must therefore be the first name in each
        // order.
        p.ElencoClienti()->setFocus();
        // The named control that holds the focus (a combo box's line edit stands for its box).
        const auto focused = [&p]() -> QString {
            // Climbs from the focused widget towards the page until it meets one of the page's
            // controls, so focus in an inner widget is reported under the control's name. If none
            // is met, the class name is returned, which makes a failure readable.
            for (QWidget* w = QApplication::focusWidget(); w && w != &p; w = w->parentWidget())
                if (p.Controls().contains(w)) return w->objectName();
            return QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                               : QString("nothing");
        };
        // The starting control is recorded before the first key, so n presses give n + 1 names.
        // The 13 stops of the first tab yield 14 entries, the last one being the list again.
        QStringList forward{focused()};
        for (int i = 0; i < order.size(); ++i) {
            // The target is read anew for each press because the focus has just moved. A
            // QPlainTextEdit inserts a tab character by default, so passing through note also
            // proves that Tab leaves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, order + QStringList{order.first()});
        QStringList back{focused()};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back << focused();
        }
        // Going back from the list, the first stop is the last control of the order and the final
        // one is the list. That is the starting name followed by the reversed order.
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(back, QStringList{order.first()} + reversed);
    }

    // ------------------------------------------------------------ search

    void searchByTextAndZone_data()
    {
        // The expected names must be written in sorted order, because the test sorts what it finds
        // before comparing.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QStringList>("names");
        // One name carries an apostrophe, an ampersand and a percent sign, so the rows below can
        // search for characters that mean something special to SQL, to LIKE patterns or to widget
        // captions.
        const QString damico = "D'Amico & Figli 10%";
        QTest::newRow("everything, also without a zone")
            << ""
            << "" << QStringList{"Bianchi Luca", "Città Bianca Srl", damico, "Rossi Mario"};
        QTest::newRow("ascii case ignored") << "rossi"
                                            << "" << QStringList{"Rossi Mario"};
        QTest::newRow("quote") << "d'a"
                               << "" << QStringList{damico};
        QTest::newRow("ampersand") << "& F"
                                   << "" << QStringList{damico};
        QTest::newRow("percent is literal") << "10%"
                                            << "" << QStringList{damico};
        // Taken as a wildcard, "%" would find all four customers. Taken literally, it finds the
        // only one with a percent sign in the name.
        QTest::newRow("percent alone") << "%"
                                       << "" << QStringList{damico};
        // As a wildcard "_" stands for any one character and would match everybody, so an empty
        // result shows that it is searched as itself.
        QTest::newRow("underscore is literal") << "_"
                                               << "" << QStringList{};
        QTest::newRow("accent, same case") << "Città"
                                           << "" << QStringList{"Città Bianca Srl"};
        // Only ASCII letters are matched without regard to case. "rossi" finds "Rossi", but the
        // "À" here does not match the stored "à", so nothing is found.
        QTest::newRow("accent, other case") << "CITTÀ"
                                            << "" << QStringList{};
        QTest::newRow("address") << "orto"
                                 << "" << QStringList{damico};
        QTest::newRow("town") << "torino"
                              << "" << QStringList{"Bianchi Luca", "Città Bianca Srl"};
        QTest::newRow("zip is not searched") << "20121"
                                             << "" << QStringList{};
        // The zone filter matches inside the word: "O" is found in NORD and not in SUD, which
        // leaves the two NORD customers.
        QTest::newRow("zone anywhere") << ""
                                       << "O" << QStringList{damico, "Rossi Mario"};
        QTest::newRow("zone, ascii case ignored") << ""
                                                  << "sud" << QStringList{"Città Bianca Srl"};
        // Both conditions must hold for a row to be listed; the text does not widen what the zone
        // allows, nor the other way round.
        QTest::newRow("text and zone") << "milano"
                                       << "NORD" << QStringList{damico, "Rossi Mario"};
        QTest::newRow("no match") << "zzz"
                                  << "" << QStringList{};
    }

    void searchByTextAndZone()
    {
        QFETCH(QString, testo);
        QFETCH(QString, zona);
        QFETCH(QStringList, names);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.CampoRicerca()->setText(testo);
        p.ZonaRicerca()->setEditText(zona);
        QTest::mouseClick(p.BevelButton1(), Qt::LeftButton);
        QStringList found = column(p.ElencoClienti(), 0);
        // The list's own order is not under test here, so the names are put in the order the data
        // rows use.
        found.sort();
        QCOMPARE(found, names);
        // The hidden cell holds each row's id.
        for (int r = 0; r < p.ElencoClienti()->ListCount(); ++r)
            QCOMPARE(
                db.value("select nome from clienti where id=?", {p.ElencoClienti()->Cell(r, 6)}).toString(),
                p.ElencoClienti()->Cell(r, 0));
        QVERIFY(seams.messages.isEmpty());
    }

    void returnSearchesOtherKeysDoNot()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        QTest::keyClicks(p.CampoRicerca(), "rossi");
        QCOMPARE(p.CampoRicerca()->text(), QString("rossi"));
        // Still the full list of four: had typing searched by itself, only Rossi would be left.
        // The zone edit below is checked in the same way, and Return then applies both filters
        // together.
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
        p.ZonaRicerca()->setEditText("SUD");
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
        QTest::keyClick(p.CampoRicerca(), Qt::Key_Return);
        QCOMPARE(p.ElencoClienti()->ListCount(), 0); // Rossi is not in zone SUD
        QCOMPARE(p.CampoRicerca()->text(), QString("rossi"));
    }

    // ------------------------------------------------------------ form

    void selectingACustomerFillsTheForm()
    {
        TestDb db;
        RecordingSeams seams;
        // The note has a line break in it, to prove that the text comes through the file and into
        // the form with both lines.
        db.exec("update clienti set note=? where id=?",
                {"Citofono rotto\nsuonare al 2", TestDb::CittaBianca});
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        // The id is kept as text, so it is compared with the number in string form.
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::CittaBianca));
        QCOMPARE(p.nome()->text(), QString("Città Bianca Srl"));
        QCOMPARE(p.indirizzo()->text(), QString("Piazza Università 2"));
        QCOMPARE(p.cap()->text(), QString("10121"));
        QCOMPARE(p.comune()->text(), QString("Torino"));
        QCOMPARE(p.prov()->text(), QString("TO"));
        QCOMPARE(p.tel()->text(), QString("011 2222"));
        QCOMPARE(p.costoservizio()->text(), QString("12.5"));
        QCOMPARE(p.zona()->currentText(), QString("SUD"));
        QCOMPARE(p.note()->toPlainText(), QString("Citofono rotto\nsuonare al 2"));

        // The customer without zone and cost shows both empty, not the previous customer's.
        pick(p, "Bianchi Luca");
        QCOMPARE(p.zona()->currentText(), QString());
        QCOMPARE(p.costoservizio()->text(), QString());
        QCOMPARE(p.tel()->text(), QString());
    }

    void aZoneNotYetInTheBoxShowsAsStored()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // Picking Rossi first leaves NORD in the box. If the unlisted zone of the next customer
        // were ignored, NORD would stay on show and the confirm below would write it to the wrong
        // customer.
        pick(p, "Rossi Mario");
        QCOMPARE(p.zona()->currentText(), QString("NORD"));
        // Changed elsewhere while the page was open: the box has no row for it.
        db.exec("update clienti set zona='EST' where id=?", {TestDb::CittaBianca});
        pick(p, "Città Bianca Srl");
        QCOMPARE(p.zona()->currentText(), QString("EST"));
        // Confirming without an edit must write back the zone that was read, even though the box
        // has no row for it.
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::CittaBianca}).toString(),
                 QString("EST"));
    }

    void confirmInsertsANewCustomer_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("writtenZone");
        QTest::addColumn<QString>("storedZone");
        // Outer blanks go and the rest is upper-cased, so "  nord " joins the existing NORD group
        // and does not start a second one.
        QTest::newRow("plain, zone trimmed and upper-cased") << "Verdi Anna"
                                                             << "  nord "
                                                             << "NORD";
        QTest::newRow("quote and percent") << "Dell'Orto 50% & C."
                                           << "sud"
                                           << "SUD";
        // Upper-casing has to cover accented letters too: "città alta" becomes "CITTÀ ALTA".
        // SQLite's built-in upper() changes ASCII letters only. The blank between the words stays.
        QTest::newRow("accented zone") << "Caffè Società"
                                       << " città alta "
                                       << "CITTÀ ALTA";
        // The comparison goes through toString(), which gives an empty text for NULL as well as
        // for '', so this row accepts either form in the file.
        QTest::newRow("no zone") << "Neri"
                                 << ""
                                 << "";
    }

    void confirmInsertsANewCustomer()
    {
        QFETCH(QString, nome);
        QFETCH(QString, writtenZone);
        QFETCH(QString, storedZone);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // No customer has been picked, so the selected id is empty and the confirm below takes the
        // insert path.
        p.nome()->setText(nome);
        p.comune()->setText("Bergamo");
        p.costoservizio()->setText("7.25");
        p.note()->setPlainText("riga 1\nriga 2");
        p.zona()->setEditText(writtenZone);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);

        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.count("clienti"), 5);
        const QVariant id = db.value("select id from clienti where nome=?", {nome});
        QVERIFY(id.isValid());
        QCOMPARE(db.value("select zona from clienti where id=?", {id}).toString(), storedZone);
        QCOMPARE(db.value("select costoservizio from clienti where id=?", {id}).toDouble(), 7.25);
        QCOMPARE(db.value("select typeof(costoservizio) from clienti where id=?", {id}).toString(),
                 QString("real"));
        QCOMPARE(db.value("select note from clienti where id=?", {id}).toString(), QString("riga 1\nriga 2"));
        // The untouched one-blank province is kept as typed.
        QCOMPARE(db.value("select prov from clienti where id=?", {id}).toString(), QString(" "));

        // The form is empty, no customer is selected, the list and both zone boxes are fresh.
        QVERIFY(p.nome()->text().isEmpty());
        QVERIFY(p.zona()->currentText().isEmpty());
        QVERIFY(p.note()->toPlainText().isEmpty());
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(menuItems(p.zona()).contains(storedZone));
        QVERIFY(menuItems(p.ZonaRicerca()).contains(storedZone));

        // Found again by its own text, and shown back as it was typed.
        p.CampoRicerca()->setText(nome);
        // ZonaRicerca was left empty, so the name alone decides. The customer is expected as the
        // only hit, which includes the name with a quote and a percent sign.
        p.EseguiRicerca();
        QCOMPARE(column(p.ElencoClienti(), 0), QStringList{nome});
        pick(p, nome);
        QCOMPARE(p.nome()->text(), nome);
        QCOMPARE(p.zona()->currentText(), storedZone);
        QCOMPARE(p.costoservizio()->text(), QString("7.25"));
    }

    void confirmUpdatesTheSelectedCustomerAlsoAfterASearch()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, "Rossi Mario");
        p.tel()->setText("333 9999");
        p.costoservizio()->setText("");
        // A search in between, and a selection that went away, keep the customer in the form.
        p.CampoRicerca()->setText("zzz");
        p.EseguiRicerca();
        QCOMPARE(p.ElencoClienti()->ListCount(), 0);
        // The list is empty, so this handler runs with no row selected, as when a selection
        // disappears. It must leave the stored id alone; otherwise the confirm below would insert
        // a second Rossi.
        p.ElencoClienti_Change();
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::Rossi));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);

        // Still four customers, so the confirm updated the row and added none.
        QCOMPARE(db.count("clienti"), 4);
        QCOMPARE(db.value("select tel from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("333 9999"));
        // An emptied cost field is stored as NULL, not as zero or an empty text.
        QVERIFY(db.value("select costoservizio from clienti where id=?", {TestDb::Rossi}).isNull());
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("NORD"));
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.tel()->text().isEmpty());
    }

    void clearEmptiesTheFormSoConfirmInserts()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, "Rossi Mario");
        QTest::mouseClick(p.BevelButton2(), Qt::LeftButton);
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        // All the data fields end up empty, including prov and costoservizio, which hold one blank
        // when the page opens.
        for (CampiPerDataBase* f : CampiPerDataBase::Fields(&p))
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        QVERIFY(p.zona()->currentText().isEmpty());
        p.nome()->setText("Nuovo");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // Four customers plus the new one. The check on Rossi's name below rules out that his row
        // was overwritten as well.
        QCOMPARE(db.count("clienti"), 5);
        QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("Rossi Mario"));
    }

    void deleteRemovesOnlyTheCustomersRow()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // Without a selection nothing goes, and nothing is asked.
        p.nome()->setText("typed for a new one");
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(db.count("clienti"), 4);
        QVERIFY(seams.questions.isEmpty());
        // The refusal is a single beep, and the text typed so far stays in the form.
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(p.nome()->text(), QString("typed for a new one"));

        pick(p, "D'Amico & Figli 10%");
        // Answers are button positions. The question offers "Cancel" and "Delete" in that order,
        // so 1 confirms the deletion.
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(seams.questions.size(), 1);
        QCOMPARE(db.count("clienti"), 3);
        QCOMPARE(db.count("clienti", "id=?", {TestDb::DAmico}), 0);
        // Deleting takes only the row in clienti. The two purchases and two default weeks still
        // carry the customer's id afterwards, which is why a later customer must not be given that
        // id.
        QCOMPARE(db.count("acquisti", "idcli=?", {TestDb::DAmico}), 2);
        QCOMPARE(db.count("giornisettimana", "idcliente=?", {TestDb::DAmico}), 2);
        QCOMPARE(p.ElencoClienti()->ListCount(), 3);
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.nome()->text().isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<int>("reply"); // -1: Escape
        QTest::addColumn<bool>("removeButton");
        const QString unpaid = "The customer has 2 unpaid purchases, total 8.20. They stay in the file, but "
                               "no list or total will show them any more.";
        QTest::newRow("Cancel") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << unpaid << 0 << false;
        QTest::newRow("Escape") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << unpaid << -1 << false;
        QTest::newRow("Delete") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << unpaid << 1 << true;
        // Only unpaid purchases are counted: Rossi has two, and the explanation speaks of one,
        // with its total of 2.50.
        QTest::newRow("one paid, one not")
            << "Rossi Mario" << qint64(TestDb::Rossi)
            << "The customer has 1 unpaid purchases, total 2.50. They stay in the file, but no list or total "
               "will show them any more."
            << 1 << true;
        // Without purchases the explanation is empty, but the question itself is still asked.
        QTest::newRow("no purchases") << "Bianchi Luca" << qint64(TestDb::Bianchi) << QString() << 1 << true;
    }

    void deleteAsksFirst()
    {
        QFETCH(QString, nome);
        QFETCH(qint64, id);
        QFETCH(QString, explanation);
        QFETCH(int, reply);
        QFETCH(bool, removeButton);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, nome);
        // The name in the form may have been changed: the question names the stored one.
        p.nome()->setText("changed");
        // For the Escape row no answer is queued, and the outcome must be the same as for Cancel.
        if (reply >= 0) seams.answers = {reply};
        // Counted before the click, as the reference for the checks that purchases and default
        // weeks do not change.
        const int acquisti = db.count("acquisti"), week = db.count("giornisettimana");
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);

        QCOMPARE(seams.questions.size(), 1);
        const Seams::Question& q = seams.questions.first();
        QCOMPARE(q.icon, 1);
        QCOMPARE(q.message, "Delete the customer \"" + nome + "\"?");
        QCOMPARE(q.explanation, explanation);
        QCOMPARE(q.buttons, (QStringList{"Cancel", "Delete"}));
        // Button 0 is "Cancel" and serves as both the default and the escape choice, so neither
        // Return nor Escape can delete by accident.
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.escapeButton, 0);
        // Purchases and default weeks stay whatever the answer.
        QCOMPARE(db.count("acquisti"), acquisti);
        QCOMPARE(db.count("giornisettimana"), week);
        QCOMPARE(db.count("clienti", "id=?", {id}), removeButton ? 0 : 1);
        QCOMPARE(db.count("clienti"), removeButton ? 3 : 4);
        // After a refusal the selection and the edited name both stay, so the user can carry on.
        // After a deletion both are empty.
        QCOMPARE(p.IdClienteSelezionato, removeButton ? QString() : QString::number(id));
        QCOMPARE(p.nome()->text(), removeButton ? QString() : QString("changed"));
        QVERIFY(seams.messages.isEmpty());
    }

    // The question holds nothing of the file: another program writes while it waits for its answer,
    // and a write lock another program takes meanwhile gets the delete's one wait, as at any other time.
    void deleteQuestionHoldsNothingOfTheFile_data()
    {
        QTest::addColumn<bool>("holdsTheLock");
        QTest::newRow("another program writes meanwhile") << false;
        QTest::newRow("another program holds the write lock for a moment") << true;
    }

    void deleteQuestionHoldsNothingOfTheFile()
    {
        QFETCH(bool, holdsTheLock);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, "Rossi Mario");
        // A second connection to the same file plays the other program, since SQLite's locks work
        // between connections.
        OtherConnection other(db.path());
        QVERIFY(other.isOpen());
        bool written = false;
        QString held;
        // Runs while the question is waiting for its answer. It captures the locals by reference,
        // so they are declared before it and stay alive until the click below has returned.
        seams.whileAsking = [&](const Seams::Question&) {
            held = WhatHoldsTheFile(ConnessioneDB);
            // "begin immediate" asks for the write lock at once and fails if another connection
            // has it, so a page that kept a write transaction open during the question would leave
            // written false.
            written = other.exec("begin immediate") && other.exec("update prodotti set prezzo=9 where id=1");
            if (holdsTheLock)
                other.releaseAfter(300);
            else
                written = written && other.exec("commit");
        };
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        other.release();

        QVERIFY(written);
        QCOMPARE(other.value("select prezzo from prodotti where id=1").toDouble(), 9.0);
        // No message means that the delete got through in both rows, including the one where it
        // first met a lock.
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(db.count("clienti", "id=?", {TestDb::Rossi}), 0);
        QCOMPARE(p.IdClienteSelezionato, QString());
        // Nor does anything else of the connection.
        QCOMPARE(held, QString());
    }

    void aNewCustomerNeverTakesAnIdStillNamed_data()
    {
        // The expected id is one above the highest found in clienti, acquisti.idcli or
        // giornisettimana.idcliente. An orphan purchase naming 12 gives 13, and an orphan week
        // naming 9 gives 10.
        QTest::addColumn<QString>("orphans");
        QTest::addColumn<qint64>("expected");
        // Customer 4, the last, is deleted first; it has no purchases of its own.
        QTest::newRow("no other rows name it") << "" << qint64(5);
        QTest::newRow("purchases of a customer gone long ago")
            << "insert into acquisti (idcli, giorno, mese, anno, totale) values (12, 1, 1, 2023, 4)"
            << qint64(13);
        QTest::newRow("a default week of a customer gone long ago")
            << "insert into giornisettimana (idcliente, giornosett, totale) values (9, 2, 1)" << qint64(10);
        QTest::newRow("an id stored as text")
            << "insert into acquisti (idcli, totale) values ('21', 1)" << qint64(22);
    }

    void aNewCustomerNeverTakesAnIdStillNamed()
    {
        QFETCH(QString, orphans);
        QFETCH(qint64, expected);
        TestDb db;
        RecordingSeams seams;
        if (!orphans.isEmpty()) QVERIFY(db.exec(orphans));
        // The deleted customer's own default week and purchases stay behind.
        QVERIFY(db.exec("insert into giornisettimana (idcliente, giornosett, totale) values (4, 3, 2)"));
        QVERIFY(
            db.exec("insert into acquisti (idcli, giorno, mese, anno, totale, pagato) values (4, 2, 1, 2023, "
                    "7, 0)"));
        // Counted after all the orphans are in, so the comparisons at the end show that neither
        // the deletion nor the insertion touched these tables.
        const int week = db.count("giornisettimana"), acquisti = db.count("acquisti");
        ContainerClienti p;
        pick(p, "Bianchi Luca");
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(db.count("clienti", "id=?", {TestDb::Bianchi}), 0);

        p.nome()->setText("Nuovo Cliente");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QVERIFY(seams.messages.isEmpty());
        const qint64 newOne = db.value("select id from clienti where nome=?", {"Nuovo Cliente"}).toLongLong();
        QCOMPARE(newOne, expected);
        // The purpose of the id rule: a new customer starts without anybody else's purchases or
        // default weeks.
        QCOMPARE(db.count("acquisti", "idcli=?", {newOne}), 0);
        QCOMPARE(db.count("giornisettimana", "idcliente=?", {newOne}), 0);
        QCOMPARE(db.count("giornisettimana"), week);
        QCOMPARE(db.count("acquisti"), acquisti);
        // Four customers, less the deleted one, plus the new one.
        QCOMPARE(db.count("clienti"), 4);
    }

    void confirmOnACustomerDeletedMeanwhileKeepsTheForm()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, "Rossi Mario");
        p.tel()->setText("nuovo numero");
        // Another window or program deletes the customer.
        QVERIFY(db.exec("delete from clienti where id=?", {TestDb::Rossi}));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // An SQL update that matches no row is not an error, so the page has to notice it and say
        // so; otherwise the lost edit would look saved.
        QCOMPARE(
            seams.messages,
            QStringList{
                "This record is no longer in the file (it was deleted meanwhile). Nothing was written."});
        // Three customers: the deleted one is not brought back by an insert. The form and its id
        // stay, so what was typed is not lost.
        QCOMPARE(db.count("clienti"), 3);
        QCOMPARE(db.count("clienti", "tel=?", {"nuovo numero"}), 0);
        QCOMPARE(p.tel()->text(), QString("nuovo numero"));
        QCOMPARE(p.nome()->text(), QString("Rossi Mario"));
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::Rossi));
    }

    void aFailedWriteKeepsTheForm_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("update, read-only file") << "update"
                                                << "5" << true;
        QTest::newRow("insert, read-only file") << "insert"
                                                << "5" << true;
        QTest::newRow("delete, read-only file") << "delete"
                                                << "5" << true;
        // The file is writable in this row, so the failure comes from "dodici" not being a number,
        // and the new phone number must not be written either.
        QTest::newRow("service cost is no number") << "update"
                                                   << "dodici" << false;
    }

    void aFailedWriteKeepsTheForm()
    {
        QFETCH(QString, action);
        QFETCH(QString, cost);
        QFETCH(bool, readOnly);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        pick(p, "Rossi Mario");
        // Clearing the id while the form stays filled sends the confirm down the insert path with
        // Rossi's data.
        if (action == "insert") p.IdClienteSelezionato.clear();
        p.tel()->setText("nuovo numero");
        p.costoservizio()->setText(cost);
        // query_only makes SQLite refuse writes, but only on the connection that sets it, so this
        // relies on the test database and the page using the same one. It is switched off again
        // after the click.
        if (readOnly) QVERIFY(db.exec("pragma query_only = 1"));
        if (action == "delete") seams.answers = {1};
        QTest::mouseClick(action == "delete" ? p.BevelButton3() : p.BevelButton4(), Qt::LeftButton);
        if (readOnly) QVERIFY(db.exec("pragma query_only = 0"));

        // Exactly one message per failure. The text is compared only for the read-only rows, where
        // it is SQLite's own.
        QCOMPARE(seams.messages.size(), 1);
        if (readOnly) QCOMPARE(seams.messages.first(), QString("attempt to write a readonly database"));
        QCOMPARE(db.count("clienti"), 4);
        QCOMPARE(db.value("select tel from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("333 1111"));
        QCOMPARE(p.tel()->text(), QString("nuovo numero"));
        QCOMPARE(p.nome()->text(), QString("Rossi Mario"));
        // In the insert row the id is empty because the test cleared it; the failed write must not
        // fill it in. In the other rows Rossi stays selected.
        QCOMPARE(p.IdClienteSelezionato, action == "insert" ? QString() : QString::number(TestDb::Rossi));
    }

    void zoneBoxesKeepWhatIsTypedWhenRebuilt()
    {
        TestDb db;
        RecordingSeams seams;
        // Rossi now has an empty text as zone, while Bianchi has NULL. D'Amico keeps NORD in the
        // list, so rebuilding gives four rows, two of which look empty.
        db.exec("update clienti set zona='' where id=?", {TestDb::Rossi});
        ContainerClienti p;
        // "NO" is the beginning of NORD. The rebuild must neither complete it nor select that row,
        // hence the unchanged text and the index of -1 below.
        p.ZonaRicerca()->setEditText("NO");
        p.zona()->setEditText("typed");
        p.RigeneraMenuZona();
        // NULL and the empty text are two groups of the stored zones.
        QCOMPARE(menuItems(p.ZonaRicerca()), QStringList({"", "", "NORD", "SUD"}));
        QCOMPARE(p.ZonaRicerca()->currentText(), QString("NO"));
        QCOMPARE(p.ZonaRicerca()->currentIndex(), -1);
        QCOMPARE(p.zona()->currentText(), QString("typed"));
    }

    // Compares nothing: it puts the page in a presentable state and saves a picture of each tab.
    // Only a window that does not appear makes it fail here.
    void screenshot()
    {
        TestDb db;
        RecordingSeams seams;
        // Two purchases in November 2022 for the customer picked below, so the month shown on the
        // billing tab has something in it.
        newPurchase(db, TestDb::CittaBianca, QDate(2022, 11, 5), 1.5, 2, 3, 1, 0);
        newPurchase(db, TestDb::CittaBianca, QDate(2022, 11, 6), 2.5, 1, 2.5, 0, 0);
        ContainerClienti p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        pick(p, "Città Bianca Srl");
        keep(p, "customers.png");
        p.TabPanel1()->setCurrentIndex(1);
        showMonth(p, 11, 2022);
        p.ListaMese()->SetListIndex(5);
        // Lets the selection and the tab change be painted before the second picture is taken.
        QCoreApplication::processEvents();
        keep(p, "customers-billing.png");
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file: the generated
// code needs the full class definition, which no header provides.
PANDIX_TEST_MAIN(TstContainerClienti)
#include "tst_containerclienti.moc"
