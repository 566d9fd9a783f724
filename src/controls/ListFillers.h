#pragma once

#include "core/GestioneDB.h"

#include <QString>
#include <QVariantList>

#include <memory>

class ListBox;
class QComboBox;

// The fillers of list boxes and pop-up menus from the program's connection: they belong with the
// controls they fill, and the database module knows nothing of widgets.
namespace GestioneDB
{
// "select " + campi + " from " + tabella [+ " where " + condizione], with `values` bound to the
// condition's "?" placeholders. A failed query shows the database's message and leaves the list
// or pop-up menu as it was (and returns false); no row empties it; otherwise it is refilled.
bool RiempiListaDaDB(const QString& campi, const QString& tabella, const QString& condizione, ListBox* lista,
                     const QVariantList& values = {});
bool RiempiPopupDaDB(const QString& campi, const QString& tabella, const QString& condizione,
                     QComboBox* popup, const QVariantList& values = {});
// The years that have purchases, newest first, into `popup`, as RiempiPopupDaDB("anno", "acquisti",
// "id>0 group by anno order by anno desc", popup) fills it (a purchase without a year gives the empty
// row last); found by one step down the index by year for each year rather than by reading every
// purchase.
bool fillPurchaseYears(QComboBox* popup);

// Fills the list from the rest of the record set: field 1 into column 0, field i into column i-1,
// also into the hidden cells beyond the visible columns. Dates show as the locale's short date (empty
// when there is none), doubles through FormattaNumero, the rest as text. An empty record set leaves
// the list as it was. Nothing is shown or selected by the refill; a read error leaves the list as it
// was (the record set shows the message) and returns false.
bool RiempiListaDaRecordSet(RecordSet* rs, ListBox* lista);
inline bool RiempiListaDaRecordSet(const std::unique_ptr<RecordSet>& rs, ListBox* lista)
{
    return RiempiListaDaRecordSet(rs.get(), lista);
}
// Fill a pop-up menu with field 1's text of every row; ConTag also tags each row with field 2 as an
// integer. An empty record set leaves the menu as it was. No row is selected, an editable combo box
// keeps its text, and the refill raises no change of its own.
bool RiempiPopupSoloTesto(RecordSet* rs, QComboBox* popup);
bool RiempiPopupConTag(RecordSet* rs, QComboBox* popup);
} // namespace GestioneDB

using GestioneDB::fillPurchaseYears;
using GestioneDB::RiempiListaDaDB;
using GestioneDB::RiempiListaDaRecordSet;
using GestioneDB::RiempiPopupConTag;
using GestioneDB::RiempiPopupDaDB;
using GestioneDB::RiempiPopupSoloTesto;
