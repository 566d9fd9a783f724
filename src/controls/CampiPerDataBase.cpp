#include "controls/CampiPerDataBase.h"

#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QLabel>
#include <QLocale>
#include <QSet>

namespace
{

// A customer without a service cost has none; a product without a price costs 0.
bool emptyIsNull(const QString& column)
{
    return column.compare(QLatin1String("costoservizio"), Qt::CaseInsensitive) == 0;
}

// Names (lower case) of the record set's columns declared double.
QSet<QString> doubleColumns(const RecordSet& rs)
{
    QSet<QString> names;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.ColumnType(i) == RecordSet::TypeDouble) names.insert(rs.ColumnName(i).toLower());
    return names;
}

// The same for the columns of `table`. False when the table cannot be read (the database's message
// has been shown).
bool numberColumns(const QString& table, QSet<QString>* out)
{
    // The table name is the page's own, never typed text.
    const std::unique_ptr<RecordSet> rs = ConnessioneDB.SQLSelect("select * from " + table + " where 0");
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return false;
    }
    *out = doubleColumns(*rs);
    return true;
}

// The fields' values as a record, or false (and a message) when a number field holds no number.
bool recordFromFields(QWidget* page, const QString& table, const DatabaseRecord& extra, DatabaseRecord* rec)
{
    QSet<QString> numbers;
    if (!numberColumns(table, &numbers)) return false;
    for (CampiPerDataBase* field : CampiPerDataBase::Fields(page)) {
        const QString column = field->objectName();
        const QString text = field->text();
        if (!numbers.contains(column.toLower())) {
            rec->Column(column, text);
            continue;
        }
        if (text.trimmed().isEmpty()) {
            if (emptyIsNull(column))
                rec->NullColumn(column);
            else
                rec->DoubleColumn(column, 0.0);
            continue;
        }
        bool ok = false;
        const double value = readNumber(text, &ok);
        if (!ok) {
            MsgBox(CampiPerDataBase::NotANumberMessage(field->Caption(), text), page);
            field->setFocus();
            return false;
        }
        rec->DoubleColumn(column, value);
    }
    for (int i = 0; i < extra.Count(); ++i)
        rec->SetValue(extra.Name(i), extra.Value(i));
    return true;
}

} // namespace

CampiPerDataBase::CampiPerDataBase(QWidget* parent) : QLineEdit(parent)
{
    // A column's text goes in and out whole, however long it is.
    liftLengthLimit(this);
}

CampiPerDataBase::CampiPerDataBase(const QString& columnName, QWidget* parent) : CampiPerDataBase(parent)
{
    setObjectName(columnName);
}

QList<CampiPerDataBase*> CampiPerDataBase::Fields(QWidget* page)
{
    if (!page) return {};
    return page->findChildren<CampiPerDataBase*>();
}

QString CampiPerDataBase::Caption() const
{
    for (const QLabel* label : window()->findChildren<QLabel*>()) {
        if (label->buddy() != this) continue;
        QString caption = label->text().trimmed();
        if (caption.endsWith(u':')) caption.chop(1);
        return caption.trimmed();
    }
    return objectName();
}

QString CampiPerDataBase::NotANumberMessage(const QString& caption, const QString& text)
{
    // A number beyond the limit is told the limit, not that it is no number.
    if (numberOverLimit(text))
        return Lingua::kFieldOverLimit().arg(caption, text, QLocale().toString(qint64(NumberLimit)));
    return Lingua::kFieldNotNumeric().arg(caption, text);
}

std::unique_ptr<RecordSet> CampiPerDataBase::LoadRecord(QWidget* page, const QString& table,
                                                        const QString& id)
{
    std::unique_ptr<RecordSet> rs = ConnessioneDB.SQLSelect("select * from " + table + " where id=?", {id});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), page);
        return nullptr;
    }
    if (rs->AtEnd()) return rs;
    const QSet<QString> numbers = doubleColumns(*rs);
    for (CampiPerDataBase* field : Fields(page)) {
        const DatabaseField value = rs->Field(field->objectName());
        if (!numbers.contains(field->objectName().toLower()) || value.IsNull()) {
            field->setText(StringaDaCampo(value));
            continue;
        }
        // A number in the user's own notation; an old text value that reads as a number too.
        bool ok = true;
        const QVariant v = value.Value();
        const double number =
            v.typeId() == QMetaType::QString ? readNumber(v.toString(), &ok) : value.DoubleValue();
        field->setText(ok ? numberText(number) : StringaDaCampo(value));
    }
    return rs;
}

bool CampiPerDataBase::InsertRecord(QWidget* page, const QString& table, const DatabaseRecord& extra)
{
    DatabaseRecord rec;
    if (!recordFromFields(page, table, extra, &rec)) return false;
    if (!ConnessioneDB.InsertRecord(table, rec)) return false;
    return ConnessioneDB.Commit();
}

bool CampiPerDataBase::InsertRecord(QWidget* page, const QString& table)
{
    return InsertRecord(page, table, DatabaseRecord());
}

bool CampiPerDataBase::UpdateRecord(QWidget* page, const QString& table, const QString& id,
                                    const DatabaseRecord& extra)
{
    bool isNumber = false;
    const qint64 key = id.trimmed().toLongLong(&isNumber);
    DatabaseRecord rec;
    if (!recordFromFields(page, table, extra, &rec)) return false;
    // An id that no row has (the record was deleted meanwhile, or it is no number): nothing is
    // written, and the form must not look as if it had been saved.
    if (!isNumber) {
        MsgBox(Lingua::kRecordGone(), page);
        return false;
    }
    if (!ConnessioneDB.UpdateRecord(table, key, rec)) return false;
    if (ConnessioneDB.Changes() == 0) {
        MsgBox(Lingua::kRecordGone(), page);
        return false;
    }
    return ConnessioneDB.Commit();
}

bool CampiPerDataBase::UpdateRecord(QWidget* page, const QString& table, const QString& id)
{
    return UpdateRecord(page, table, id, DatabaseRecord());
}

void CampiPerDataBase::ClearFields(QWidget* page)
{
    for (CampiPerDataBase* field : Fields(page))
        field->clear();
}
