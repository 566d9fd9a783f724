/*
 * Fills combo boxes and list boxes from the program's shared database connection. The DaDB
 * functions build the select, run it, report a failed query and empty the control when no row
 * comes back; otherwise they pass the record set on to the functions that read it. Those copy the
 * remaining rows into memory first and change the control only once the reading has ended without
 * an error. The record set is used up on the way, so it serves one fill.
 */
#include "controls/ListFillers.h"

#include "controls/ListBox.h"
#include "core/FormattaNumero.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace GestioneDB
{

namespace
{
// The pieces enter the SQL exactly as given, so tabella may be a subquery in parentheses and
// condizione may go on with an order by; fillPurchaseYears relies on both.
QString query(const QString& campi, const QString& tabella, const QString& condizione)
{
    QString sql = QStringLiteral("select ") + campi + QStringLiteral(" from ") + tabella;
    if (!condizione.isEmpty()) sql += QStringLiteral(" where ") + condizione;
    return sql;
}

struct PopupRow {
    QString text;
    QVariant tag;
};

// The menu's rows replaced by `rows`, with no row selected; an editable combo box keeps its text and
// the menu raises no change of its own.
void replaceRows(QComboBox* popup, const QList<PopupRow>& rows)
{
    const QSignalBlocker blocker(popup);
    // Read before clear(), which also wipes the edit field.
    const QString editText = popup->isEditable() ? popup->currentText() : QString();
    popup->clear();
    for (const PopupRow& row : rows) {
        popup->addItem(row.text);
        if (row.tag.isValid()) popup->setItemData(popup->count() - 1, row.tag);
    }
    // Has to follow the loop, since Qt makes the first item added to an empty combo box current.
    // It also blanks the edit field, so the saved text goes back last.
    popup->setCurrentIndex(-1);
    if (popup->isEditable()) popup->setEditText(editText);
}

bool fillPopup(RecordSet* rs, QComboBox* popup, bool withTag)
{
    if (!rs || !popup || rs->AtEnd()) return true;
    QList<PopupRow> rows;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        PopupRow row{rs->IdxField(1).StringValue(), {}};
        if (withTag) row.tag = QVariant(int(rs->IdxField(2).IntegerValue()));
        rows.append(row);
    }
    if (rs->Failed()) return false;
    replaceRows(popup, rows);
    return true;
}
} // namespace

bool RiempiPopupSoloTesto(RecordSet* rs, QComboBox* popup)
{
    return fillPopup(rs, popup, false);
}

bool RiempiPopupConTag(RecordSet* rs, QComboBox* popup)
{
    return fillPopup(rs, popup, true);
}

bool RiempiPopupDaDB(const QString& campi, const QString& tabella, const QString& condizione,
                     QComboBox* popup, const QVariantList& values)
{
    const auto rs = ConnessioneDB.SQLSelect(query(campi, tabella, condizione), values);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return false;
    }
    // Handled here because fillPopup takes an empty record set as nothing to do and would leave
    // the old rows in place.
    if (rs->AtEnd()) {
        if (popup) replaceRows(popup, {});
        return true;
    }
    // A comma anywhere in campi selects the tagged fill: "anno" gives text only, "nome,id" shows
    // nome and tags each row with id.
    if (!campi.contains(QLatin1Char(','))) return RiempiPopupSoloTesto(rs.get(), popup);
    return RiempiPopupConTag(rs.get(), popup);
}

// With purchases in 2021, 2023 and 2023 the recursion yields 2023, 2021, then null, which ends it
// and is filtered out. The leading "1" is an always-true condition that lets the order by follow
// "where".
bool fillPurchaseYears(QComboBox* popup)
{
    // Each step takes the largest year below the one before: a handful of index look-ups.
    return RiempiPopupDaDB(
        QStringLiteral("anno"),
        QStringLiteral(
            "(with recursive anni(anno) as (select (select max(anno) from acquisti where id>0) union all "
            "select (select max(anno) from acquisti where id>0 and anno<anni.anno) from anni where anni.anno "
            "is "
            "not null) select anno from anni where anno is not null union all select null where exists "
            "(select 1 from acquisti where anno is null and id>0))"),
        QStringLiteral("1 order by anno desc"), popup);
}

namespace
{
QString cellText(const RecordSet& rs, int position)
{
    // IdxField counts from 1 but ColumnType from 0, hence the minus one.
    const DatabaseField field = rs.IdxField(position);
    switch (rs.ColumnType(position - 1)) {
    case RecordSet::TypeDate:
        return shortDateText(field.DateValue());
    case RecordSet::TypeDouble:
        return FormattaNumero(QVariant(field.DoubleValue()));
    default:
        return StringaDaCampo(field);
    }
}
} // namespace

bool RiempiListaDaRecordSet(RecordSet* rs, ListBox* lista)
{
    if (!rs || !lista || rs->AtEnd()) return true;
    // Read everything first, so that a read error leaves the list as it was.
    const int fields = rs->FieldCount();
    QList<QStringList> rows;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        QStringList cells;
        cells.reserve(fields);
        for (int i = 1; i <= fields; ++i)
            cells << cellText(*rs, i);
        rows.append(std::move(cells));
    }
    if (rs->Failed()) return false;
    lista->DeleteAllRows();
    for (const QStringList& cells : std::as_const(rows))
        lista->AddRow(cells);
    return true;
}

bool RiempiListaDaDB(const QString& campi, const QString& tabella, const QString& condizione, ListBox* lista,
                     const QVariantList& values)
{
    const auto rs = ConnessioneDB.SQLSelect(query(campi, tabella, condizione), values);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return false;
    }
    // Emptied here, as RiempiListaDaRecordSet leaves the list alone when there are no rows.
    if (rs->AtEnd()) {
        if (lista) lista->DeleteAllRows();
        return true;
    }
    return RiempiListaDaRecordSet(rs.get(), lista);
}
} // namespace GestioneDB
