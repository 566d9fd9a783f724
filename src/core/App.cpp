#include "core/App.h"

#include <QFont>

#include "core/FileTrouble.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/LongWait.h"
#include "core/MenuBar1.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QWidget>

#include <optional>

namespace
{
// The schema, exactly as every file has it.
const char* const kSchema[][2] = {
    {"prodotti",
     "CREATE TABLE prodotti (id integer, codice text, descrizione text, prezzo double, PRIMARY KEY(id))"},
    {"clienti",
     "CREATE TABLE clienti (id integer, nome text, indirizzo text, cap varchar, comune varchar, prov "
     "varchar, tel varchar, note text, zona varchar, costoservizio double, PRIMARY KEY(id))"},
    {"giornisettimana",
     "CREATE TABLE giornisettimana (id integer, idcliente integer, idprodotto integer, giornosett "
     "integer, codice text, descrizione text, prezzo double, quantita double, totale double, "
     "PRIMARY KEY(id))"},
    {"acquisti",
     "CREATE TABLE acquisti (id integer, idcli integer, idprodotto integer, data date, giorno integer, "
     "mese integer, anno integer, codice text, descrizione text, prezzo double, quantita double, totale "
     "double, consegnato boolean, pagato boolean, PRIMARY KEY(id))"},
};

// Every daily list, billing month, label run and autocompile looks purchases up by customer and
// day, and default weeks by customer and weekday; without these each of them reads every purchase.
const char* const kIndexes[][2] = {
    {"idx_acquisti_cliente_giorno",
     "CREATE INDEX idx_acquisti_cliente_giorno ON acquisti (idcli, anno, mese, giorno)"},
    {"idx_acquisti_giorno", "CREATE INDEX idx_acquisti_giorno ON acquisti (anno, mese, giorno)"},
    {"idx_giornisettimana_cliente",
     "CREATE INDEX idx_giornisettimana_cliente ON giornisettimana (idcliente, giornosett)"},
    // The payment schedule lists every unpaid purchase each time it is shown; the unpaid ones are
    // few beside years of paid ones.
    {"idx_acquisti_non_pagati",
     "CREATE INDEX idx_acquisti_non_pagati ON acquisti (data) WHERE pagato IS NULL OR pagato='0'"},
};

const char kConnectionMessage[] = "Attenzione! Errore di connessione al database! Se il problema persiste "
                                  "contattare l'assistenza tecnica!";

QSet<QString> schemaNames(const char* type)
{
    QSet<QString> names;
    const auto rs = ConnessioneDB.SQLSelect(QStringLiteral("select name from sqlite_master where type=?"),
                                            {QString::fromLatin1(type)});
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        names.insert(rs->IdxField(1).StringValue().toLower());
    return names;
}

// The columns a table of ours has, read from its CREATE TABLE text.
QStringList schemaColumns(const QString& createTable)
{
    QStringList columns;
    const QString list = createTable.section(QLatin1Char('('), 1);
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString name = part.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!name.startsWith(QLatin1String("PRIMARY"), Qt::CaseInsensitive)) columns << name.toLower();
    }
    return columns;
}

// How a table of ours stands in the connected file.
enum class TableState {
    Missing, // nothing under its name: the upgrade creates it
    Current, // today's layout: the upgrade leaves it alone
    Old,     // clienti from before the monthly service cost: the upgrade adds the column
    Other,   // another program's: other columns, or a view, an index or a virtual table under its name
};

struct FileSchema {
    bool readable = false;
    // Each of our four tables, by name.
    QHash<QString, TableState> ours;
    // A table beside ours that is not ours: the user's own, or another program's.
    bool otherTables = false;
};

// The columns the connected table `name` has, or nothing when they cannot be read.
std::optional<QSet<QString>> tableColumns(const QString& name)
{
    const auto info =
        ConnessioneDB.SQLSelect(QStringLiteral("select name from pragma_table_info(?)"), {name});
    if (!info) return std::nullopt;
    QSet<QString> have;
    for (; !info->AtEnd(); info->MoveNext())
        have.insert(info->IdxField(1).StringValue().toLower());
    if (info->Failed()) return std::nullopt;
    return have;
}

// What the connected file holds, read from its schema. This is where today's layout is decided: the
// upgrade brings every table of ours to it, and the file is another program's when it would have to.
FileSchema readSchema()
{
    FileSchema schema;
    for (const auto& table : kSchema)
        schema.ours.insert(QString::fromLatin1(table[0]), TableState::Missing);
    struct Entry {
        QString type, name, sql;
    };
    QList<Entry> entries;
    {
        // Read whole before the columns are looked at: nothing stays open on the file meanwhile.
        const auto rs = ConnessioneDB.SQLSelect(QStringLiteral(
            "select type, name, sql from sqlite_master where name not like 'sqlite\\_%' escape '\\'"));
        if (!rs) return schema;
        for (; !rs->AtEnd(); rs->MoveNext())
            entries.append({rs->IdxField(1).StringValue().toLower(), rs->IdxField(2).StringValue().toLower(),
                            rs->IdxField(3).StringValue()});
        if (rs->Failed()) return schema;
    }
    for (const Entry& entry : std::as_const(entries)) {
        const auto our = schema.ours.find(entry.name);
        if (our == schema.ours.end()) {
            // The user's indexes, views and triggers are theirs and stay as they are.
            if (entry.type == QLatin1String("table")) schema.otherTables = true;
            continue;
        }
        // A trigger may share a table's name without taking its place.
        if (entry.type == QLatin1String("trigger")) continue;
        // A view cannot be written or indexed, nor can a virtual table be indexed; an index or a view
        // under our name keeps our table from being made.
        if (entry.type != QLatin1String("table") ||
            entry.sql.trimmed().startsWith(QLatin1String("create virtual"), Qt::CaseInsensitive)) {
            *our = TableState::Other;
            continue;
        }
        const auto have = tableColumns(entry.name);
        if (!have) return schema;
        QString createTable;
        for (const auto& table : kSchema)
            if (entry.name == QLatin1String(table[0])) createTable = QString::fromLatin1(table[1]);
        TableState state = TableState::Current;
        for (const QString& column : schemaColumns(createTable)) {
            if (have->contains(column)) continue;
            if (entry.name == QLatin1String("clienti") && column == QLatin1String("costoservizio")) {
                if (state == TableState::Current) state = TableState::Old;
            } else {
                state = TableState::Other;
            }
        }
        *our = state;
    }
    schema.readable = true;
    return schema;
}

enum class FileKind { Ours, Foreign, Unknown };

// Whether the program may bring the connected file up to date. It may not when that would write into
// another program's file: one of our names is taken by something that is not our table, or a table
// not ours stands beside ours while the upgrade would still create or change one of them. Our four
// tables in today's layout with the user's own tables beside them are ours; so is a file without tables.
FileKind connectedFileKind()
{
    const FileSchema schema = readSchema();
    if (!schema.readable) return FileKind::Unknown;
    bool allCurrent = true;
    for (const TableState state : schema.ours) {
        if (state == TableState::Other) return FileKind::Foreign;
        if (state != TableState::Current) allCurrent = false;
    }
    if (schema.otherTables && !allCurrent) return FileKind::Foreign;
    return FileKind::Ours;
}

// Runs the statements in one transaction: all of them, or none after the first failure (whose
// message has been shown).
bool executeTogether(const QStringList& statements)
{
    if (statements.isEmpty()) return true;
    Transaction t(ConnessioneDB);
    if (!t.IsActive()) return false;
    for (const QString& sql : statements) {
        if (!ConnessioneDB.SQLExecute(sql)) return false;
    }
    return t.Commit();
}

// The indexes that are missing, made in one transaction of their own. On an old file with years of
// purchases this takes seconds, once: the wait window says what is going on.
void createIndexes()
{
    const QSet<QString> have = schemaNames("index");
    QStringList missing;
    for (const auto& index : kIndexes) {
        if (!have.contains(QString::fromLatin1(index[0]))) missing << QString::fromLatin1(index[1]);
    }
    const LongWait::Scope wait(Lingua::kWaitingIndexes());
    executeTogether(missing);
}
} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pandix"));
    setApplicationVersion(ShortVersion);
    // The pages place their controls at fixed positions sized for a narrow 9-point interface font;
    // Liberation Sans (metric-compatible with Arial) keeps their captions and cells readable.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    setFont(font);
}

App::~App() = default;

QStringList App::tableSchema()
{
    QStringList statements;
    for (const auto& table : kSchema)
        statements << QString::fromLatin1(table[1]);
    return statements;
}

QStringList App::indexSchema()
{
    QStringList statements;
    for (const auto& index : kIndexes)
        statements << QString::fromLatin1(index[1]);
    return statements;
}

App* IstanzaApp()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

bool App::Start()
{
    // The wait window shows whenever the program has been busy for over a second.
    LongWait::setDisplay(m_windows.showWait, m_windows.hideWait);
    IstanzaMenuBar1()->addHandler(QStringLiteral("ManutenzioneConsolidazone"),
                                  [] { return IstanzaApp()->_ManutenzioneConsolidazone_Action(); });
    // Without its database the program cannot run: it ends before any window exists (a quit asked
    // for before the event loop runs would be lost).
    if (!Event_Open()) return false;
    // The default window: the one Open has shown already.
    if (m_windows.main) m_windows.main();
    return true;
}

int App::Run()
{
    if (!Start()) {
        Event_Close();
        return 1;
    }
    const int code = exec();
    Event_Close();
    return code;
}

bool App::Event_Open()
{
    NomeFileDB = QStringLiteral("pandix_db.sdb");
    SetAllowAutoQuit(true);
    // Until the window shows, a file held by another program ends the run, and its message says so.
    const FileTrouble::StartingUp startingUp;
    if (!openDatabase()) return false;
    // The pages query the database while they are built, so the window comes after the connection.
    QWidget* window = m_windows.main ? m_windows.main() : nullptr;
    if (!window) {
        ConnessioneDB.Close();
        return false;
    }
    // A file that another program took meanwhile, or whose damage only the pages' reads met, ends the
    // start-up as well: that has been said once, and nothing was written.
    if (ConnessioneDB.Trouble() != SQLiteDatabase::NoTrouble) {
        delete window;
        ConnessioneDB.Close();
        return false;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool App::openDatabase()
{
    const FileTrouble::StartingUp startingUp;
    m_closed = false;
    m_lock.reset();
    if (NomeFileDB.isEmpty()) NomeFileDB = QStringLiteral("pandix_db.sdb");
    // A fresh, unconnected connection for this run.
    ConnessioneDB.Close();
    ConnessioneDB.SetDatabaseFile({});

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A new account may not have its data folder yet.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(NomeFileDB);
    FileDB = QFileInfo(path);
    const QString shownPath = QDir::toNativeSeparators(path);

    // One running program per data file. A lock left by a program that crashed or was killed is taken
    // over: it names a process that no longer runs. Its age says nothing (a program may stay open for
    // days), so it never makes a lock stale.
    // A folder that cannot be written takes no lock beside the file, nor can SQLite make its journal
    // there: the file can only be read. The lock then goes to the temporary folder, under a name taken
    // from the file's path, and still keeps a second program on this computer away; a lock found
    // beside the file there is one that nobody could have made since.
    const bool folderReadOnly = QFileInfo::exists(path) && !QFileInfo(folder).isWritable();
    m_lock = std::make_unique<QLockFile>(folderReadOnly ? lockOutsideFolder(path)
                                                        : path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const bool heldByAnother = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        if (heldByAnother) {
            MsgBox(Lingua::kPandixAlreadyOpen().arg(shownPath));
            return false;
        }
        // No lock can be made where nothing can be written: the steps below say what is wrong.
    }
    // A start-up that fails leaves no lock behind.
    auto unlock = qScopeGuard([this] { m_lock.reset(); });

    const auto connectFile = [folderReadOnly] {
        return folderReadOnly ? ConnessioneDB.ConnectForReading() : ConnessioneDB.Connect();
    };
    bool readOnly = false;
    if (QFileInfo::exists(path)) {
        ImpostaFileDatabase();
        // A file that does not connect (no database at all, say) is left as it is; the
        // connection below decides. One held by another program or damaged has been said.
        if (connectFile()) {
            const FileKind kind = connectedFileKind();
            readOnly = ConnessioneDB.IsReadOnly();
            if (ConnessioneDB.Trouble() == SQLiteDatabase::NoTrouble && kind == FileKind::Foreign) {
                ConnessioneDB.Close();
                MsgBox(Lingua::kFileNotPandix().arg(shownPath));
                return false;
            }
            // A file that can only be read is shown as it is.
            if (ConnessioneDB.Trouble() == SQLiteDatabase::NoTrouble && kind == FileKind::Ours && !readOnly)
                AggiornamentoDatabase();
        }
        const bool stopped = ConnessioneDB.Trouble() != SQLiteDatabase::NoTrouble;
        ConnessioneDB.Close();
        if (stopped) return false;
    } else {
        ImpostaFileDatabase();
        if (!ConnessioneDB.CreateDatabaseFile()) {
            MsgBox(Lingua::kErroreCreazioneDB());
        } else {
            executeTogether(tableSchema());
            ConnessioneDB.Commit();
            createIndexes();
            ConnessioneDB.Close();
        }
    }

    ImpostaFileDatabase();
    if (!connectFile()) {
        if (ConnessioneDB.Trouble() == SQLiteDatabase::NoTrouble)
            MsgBox(QString::fromUtf8(kConnectionMessage));
        return false;
    }
    // Said now, once, rather than at the user's first save.
    if (folderReadOnly)
        MsgBox(Lingua::kFolderReadOnly().arg(QDir::toNativeSeparators(folder), shownPath));
    else if (readOnly || ConnessioneDB.IsReadOnly())
        MsgBox(Lingua::kFileReadOnly().arg(shownPath));
    unlock.dismiss();
    return true;
}

QString App::lockOutsideFolder(const QString& dataFile)
{
    const QString file = QFileInfo(dataFile).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(file), QCryptographicHash::Sha1).toHex();
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("pandix-") + QString::fromLatin1(hash.left(16)) + QStringLiteral(".lock"));
}

void App::AggiornamentoDatabase()
{
    // A file left without some of its tables (a first run cut short, an empty file) gets them, with
    // the same text as a new file, so repaired and new files are alike.
    const FileSchema schema = readSchema();
    if (!schema.readable) return;
    QStringList steps;
    for (const auto& table : kSchema) {
        if (schema.ours.value(QString::fromLatin1(table[0])) == TableState::Missing)
            steps << QString::fromLatin1(table[1]).replace(QLatin1String("CREATE TABLE "),
                                                           QLatin1String("CREATE TABLE IF NOT EXISTS "));
    }
    // Files from before the monthly service cost get it as clienti's last column, rows kept.
    if (schema.ours.value(QStringLiteral("clienti")) == TableState::Old)
        steps << QStringLiteral("ALTER TABLE clienti ADD costoservizio double");
    executeTogether(steps);
    ConnessioneDB.Commit();
    createIndexes();
}

void App::Event_Close()
{
    if (m_closed) return;
    m_closed = true;
    ConnessioneDB.Commit();
    ConnessioneDB.Close();
    m_lock.reset();
}

bool App::_ManutenzioneConsolidazone_Action()
{
    const auto rs = ConnessioneDB.SQLSelect(QStringLiteral("select id, zona from clienti"));
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return true;
    }
    struct Change {
        qint64 id;
        QString zona;
    };
    QList<Change> changes;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const DatabaseField field = rs->IdxField(2);
        const QString zona = normalizedZone(StringaDaCampo(field));
        // A missing zone becomes an empty one.
        if (field.IsNull() || zona != field.StringValue())
            changes.append({rs->IdxField(1).IntegerValue(), zona});
    }
    if (rs->Failed()) return true;

    Transaction t(ConnessioneDB);
    if (!t.IsActive()) return true;
    for (const Change& change : std::as_const(changes)) {
        DatabaseRecord record;
        record.Column(QStringLiteral("zona"), change.zona);
        if (!ConnessioneDB.UpdateRecord(QStringLiteral("clienti"), change.id, record)) return true;
    }
    if (!t.Commit()) return true;
    MsgBox(QStringLiteral("Zone consolidate"));
    return true;
}

QPixmap PictureSlot::get()
{
    if (!m_picture.isNull()) return m_picture;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/") + m_name;
    if (!m_picture.load(beside)) m_picture.load(QStringLiteral(":/resources/") + m_name);
    return m_picture;
}

QPixmap books()
{
    static PictureSlot slot(QStringLiteral("books.png"));
    return slot.get();
}

QPixmap Quibon()
{
    static PictureSlot slot(QStringLiteral("Quibon.png"));
    return slot.get();
}

QPixmap logo_Kelvora()
{
    static PictureSlot slot(QStringLiteral("logo_Kelvora.jpg"));
    return slot.get();
}
