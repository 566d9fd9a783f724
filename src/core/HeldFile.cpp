/*
 * Walks the connection's prepared statements and reads its autocommit flag to list what holds the
 * file; HoldsTheFile only tests that list for emptiness.
 */
#include "core/HeldFile.h"

#include "core/GestioneDB.h"

#include <QStringList>

#include <sqlite3.h>

bool HoldsTheFile(const SQLiteDatabase& db)
{
    return !WhatHoldsTheFile(db).isEmpty();
}

QString WhatHoldsTheFile(const SQLiteDatabase& db)
{
    sqlite3* handle = db.Handle();
    if (!handle) return {};
    QStringList holding;
    for (sqlite3_stmt* st = sqlite3_next_stmt(handle, nullptr); st; st = sqlite3_next_stmt(handle, st)) {
        if (sqlite3_stmt_busy(st)) holding << QString::fromUtf8(sqlite3_sql(st));
    }
    // Autocommit is off from BEGIN until the transaction ends, even while no statement is busy.
    if (!sqlite3_get_autocommit(handle)) holding << QStringLiteral("open transaction");
    return holding.join(QStringLiteral("; "));
}
