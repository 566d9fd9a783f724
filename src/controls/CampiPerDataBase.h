#pragma once

#include <QLineEdit>
#include <QList>

#include <memory>

class DatabaseRecord;
class RecordSet;

// A data-entry field of a form page. It is a plain single-line text field; what makes it one is
// the contract with its page: the page finds its fields by this class and moves one record of
// its table between the database and them, each field standing for the column named like its
// objectName. Every other control of the page is left alone.
//
// The static operations below are that contract, run on ConnessioneDB. Columns declared double
// travel as numbers: a field shows the stored number in the user's locale without grouping and
// reads it back the same way, so an untouched value is saved unchanged in any locale. A field
// that holds no number is refused with a message and nothing is written. An empty number field
// saves 0, except the service cost (`costoservizio`), which saves no value (NULL).
class CampiPerDataBase : public QLineEdit
{
    Q_OBJECT
public:
    explicit CampiPerDataBase(QWidget* parent = nullptr);
    CampiPerDataBase(const QString& columnName, QWidget* parent);

    // The page's fields, in the page's control order (fields inside group boxes and tab panels
    // of the page included).
    static QList<CampiPerDataBase*> Fields(QWidget* page);

    // "select * from <table> where id=?" into the fields. No result set: the database's message
    // is shown, the fields keep their text and nullptr comes back. No such row: the fields keep
    // their text and the (empty) record set comes back. Otherwise the record set stays on the row,
    // for the page's other controls.
    static std::unique_ptr<RecordSet> LoadRecord(QWidget* page, const QString& table, const QString& id);
    // A new row from the fields and `extra` (the page's other columns), then a commit.
    static bool InsertRecord(QWidget* page, const QString& table, const DatabaseRecord& extra);
    static bool InsertRecord(QWidget* page, const QString& table);
    // The row whose id is `id` from the fields and `extra`, then a commit. A missing row changes
    // nothing: the user is told and false comes back, so the page keeps what was typed.
    static bool UpdateRecord(QWidget* page, const QString& table, const QString& id,
                             const DatabaseRecord& extra);
    static bool UpdateRecord(QWidget* page, const QString& table, const QString& id);
    // Every field's text becomes empty.
    static void ClearFields(QWidget* page);

    // What the user reads as this field's name: the text of the label that has it as its buddy,
    // without a closing colon; the column name when no label names it.
    QString Caption() const;

    // The message, in the interface's language, for a number field that holds no number, or a
    // number beyond the limit the program keeps.
    static QString NotANumberMessage(const QString& caption, const QString& text);
};
