#pragma once

#include <QString>

class SQLiteDatabase;

// Whether the connection holds the data file at this moment: a transaction is open, or a statement is
// part-way through its rows (a record set not yet read to its end keeps a read lock on the file). While
// it does, another program's write waits for it, and a write of the program's own may not get its wait
// either. Nothing may hold the file while the program waits for the user: a question or a message
// asked for now would keep it held for as long as the user takes to answer.
bool HoldsTheFile(const SQLiteDatabase& db);

// What holds it, for a developer to read: the text of each statement part-way through its rows, and
// "open transaction". Empty when nothing does.
QString WhatHoldsTheFile(const SQLiteDatabase& db);
