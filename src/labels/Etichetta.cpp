#include "labels/Etichetta.h"

#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "printing/DeviceText.h"
#include "printing/Graphics.h"

#include <QImage>

#include <cmath>

#include <functional>
#include <vector>

QString TroncaRigaPerStampa(const QString& riga)
{
    const QList<uint> caratteri = riga.toUcs4();
    if (caratteri.size() <= 35) return riga;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(caratteri.constData()), 32) +
           QStringLiteral("...");
}

namespace
{
// The end of a product line, which is never cut.
QString CodaProdotto(const QString& prezzo, const QString& quantita)
{
    return QStringLiteral(" - ") + prezzo + QStringLiteral(" x ") + quantita + Lingua::kPezzi();
}
} // namespace

QString RigaProdotto(const QString& codice, const QString& descrizione, const QString& prezzo,
                     const QString& quantita)
{
    return TroncaRigaPerStampa(codice + QLatin1Char(' ') + descrizione) + CodaProdotto(prezzo, quantita);
}

namespace
{
// How far a width read from the whole line may lie from the measure of a part on its own: a kerning
// or a joined pair of letters where the part is cut, an eighth of the font's size at most with the
// label fonts, taken twice. Guesses further than that from the edge decide alone; nearer ones are
// measured.
double Gioco(const Graphics& g)
{
    return 0.25 * g.TextSize();
}

// Whether a text guessed `stima` wide, within `gioco` of its measure, fits `larghezza`: the guess
// decides where it lies clear of the edge, `misura` nearer.
bool Entra(double stima, double gioco, double larghezza, const std::function<double()>& misura)
{
    if (stima + gioco <= larghezza) return true;
    if (stima - gioco > larghezza) return false;
    return misura() <= larghezza;
}

// The longest cut n from `corto` (taken to fit) up to `lungo` (excluded) that fits `larghezza`. Cut n
// is guessed `stima(n)` wide and measures `misura(n)`; widths grow with the characters kept, so the
// guesses lead to the edge and a measure or two settles it.
int TaglioPiuLungo(int corto, int lungo, double larghezza, double gioco,
                   const std::function<double(int)>& stima, const std::function<double(int)>& misura)
{
    const auto entra = [&](int n) { return Entra(stima(n), gioco, larghezza, [&] { return misura(n); }); };
    // The last cut the guesses put within the width.
    int n = corto, fuori = lungo;
    while (fuori - n > 1) {
        const int meta = (n + fuori) / 2;
        (stima(meta) <= larghezza ? n : fuori) = meta;
    }
    if (n > corto && !entra(n)) {
        do
            --n;
        while (n > corto && !entra(n));
    } else {
        while (n + 1 < lungo && entra(n + 1))
            ++n;
    }
    return n;
}

// Where each count of whole characters of `testo` ends, in UTF-16 positions: fine[n] for the
// first n characters. Empty when `testo` holds a broken pair, whose characters count apart.
std::vector<int> FiniCaratteri(const QString& testo, const QList<uint>& caratteri)
{
    std::vector<int> fine{0};
    fine.reserve(size_t(caratteri.size()) + 1);
    for (const uint c : caratteri)
        fine.push_back(fine.back() + (QChar::requiresSurrogates(c) ? 2 : 1));
    if (fine.back() > testo.size() ||
        QStringView(testo).left(fine.back()) !=
            QString::fromUcs4(reinterpret_cast<const char32_t*>(caratteri.constData()), caratteri.size()))
        return {};
    return fine;
}
} // namespace

QString RigaEtichetta::Adattata(Graphics& g, double larghezza) const
{
    // The line as Testo() makes it: the product part as TroncaRigaPerStampa leaves it, then the tail.
    const QString prodotto = TroncaRigaPerStampa(codice + QLatin1Char(' ') + descrizione);
    const QString coda = CodaProdotto(prezzo, quantita);
    const QString intera = prodotto + coda;
    // The line is measured in pieces that recur over a run (the products, the prices, the
    // quantities), where whole lines recur much less. The tail's pieces meet at spaces beside dashes,
    // figures and points, which fonts do not kern, so they lie side by side as they are.
    const double codaLarga = g.StringWidth(QStringLiteral(" - ")) + g.StringWidth(prezzo) +
                             g.StringWidth(QStringLiteral(" x ")) +
                             g.StringWidth(quantita + Lingua::kPezzi());
    const double gioco = Gioco(g);
    // The product's last letter may kern with the space after it: near the edge the line is measured.
    if (Entra(g.StringWidth(prodotto) + codaLarga, gioco, larghezza, [&] { return g.StringWidth(intera); }))
        return intera;

    // The product part without its "...".
    const QList<uint> parte = (codice + QLatin1Char(' ') + descrizione).toUcs4();
    const int lunga = parte.size() > 35 ? 32 : int(parte.size());
    const int codiceIntero = std::min(int(codice.toUcs4().size()), lunga);
    const auto prime = [&parte](int n) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), n).trimmed();
    };
    if (lunga - 1 < codiceIntero) return intera;
    const auto tagliata = [&](int n) { return prime(n) + QStringLiteral("...") + coda; };
    // A cut ends in dots, which meet the tail's space.
    const auto misura = [&](int n) { return g.StringWidth(prime(n) + QStringLiteral("...")) + codaLarga; };

    // The product part starts with every cut kept: a cut's width is guessed from where it ends in the
    // product part, plus the dots and the tail.
    const QString testa = QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), lunga);
    const std::vector<int> fine = FiniCaratteri(prodotto, parte.first(lunga));
    std::function<double(int)> stima = misura;
    double giocoTagli = 0;
    if (!fine.empty()) {
        const double dopo = g.StringWidth(QStringLiteral("...")) + codaLarga;
        stima = [&, dopo](int n) {
            // As trimmed() leaves it.
            int da = 0, a = fine[size_t(n)];
            while (da < a && testa[da].isSpace())
                ++da;
            while (a > da && testa[a - 1].isSpace())
                --a;
            return g.WidthWithin(prodotto, da, a) + dopo;
        };
        giocoTagli = gioco;
    }
    // The longest cut that fits, down to the whole code; with not even that fitting, the shortest.
    if (!Entra(stima(codiceIntero), giocoTagli, larghezza, [&] { return misura(codiceIntero); }))
        return tagliata(codiceIntero);
    return tagliata(TaglioPiuLungo(codiceIntero, lunga, larghezza, giocoTagli, stima, misura));
}

LettoreEtichette::LettoreEtichette(bool unaSolaSegnalazione, QWidget* finestra)
    : m_unaSola(unaSolaSegnalazione), m_finestra(finestra)
{
}

void LettoreEtichette::segnala(const QString& messaggio)
{
    const bool primo = !m_fallito;
    m_fallito = true;
    if (primo || !m_unaSola) MsgBox(messaggio, m_finestra);
}

namespace
{
ClienteEtichetta ClienteDaRiga(const RecordSet& rs)
{
    ClienteEtichetta cliente;
    cliente.nome = StringaDaCampo(rs.Field(QStringLiteral("nome")));
    cliente.indirizzo = StringaDaCampo(rs.Field(QStringLiteral("indirizzo"))) + QLatin1Char('\n') +
                        StringaDaCampo(rs.Field(QStringLiteral("cap"))) + QLatin1Char(' ') +
                        StringaDaCampo(rs.Field(QStringLiteral("comune"))) + QStringLiteral(" (") +
                        StringaDaCampo(rs.Field(QStringLiteral("prov"))) + QLatin1Char(')');
    return cliente;
}
} // namespace

ClienteEtichetta LettoreEtichette::Cliente(const QString& idCliente)
{
    if (const auto letto = m_clienti.constFind(idCliente); letto != m_clienti.cend()) return *letto;
    ClienteEtichetta cliente;
    // The id is bound as the text the list holds; the column's integer affinity compares it as a
    // number, as a quoted id would be.
    const auto rs = ConnessioneDB.SQLSelect(QStringLiteral("select * from clienti where id=?"), {idCliente});
    if (!rs) {
        segnala(ConnessioneDB.ErrorMessage());
        return cliente;
    }
    if (rs->AtEnd()) return cliente; // a customer deleted since the list was filled
    cliente = ClienteDaRiga(*rs);
    m_clienti.insert(idCliente, cliente);
    return cliente;
}

void LettoreEtichette::LeggiClientiDelGiorno(const QDate& giorno)
{
    if (m_unaSola && m_fallito) return;
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select * from clienti where id in (select idcli from acquisti where giorno=? and "
                       "mese=? and anno=?)"),
        {giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        segnala(ConnessioneDB.ErrorMessage());
        return;
    }
    QHash<QString, ClienteEtichetta> letti;
    for (; !rs->AtEnd(); rs->MoveNext())
        letti.insert(StringaDaCampo(rs->Field(QStringLiteral("id"))), ClienteDaRiga(*rs));
    if (rs->Failed()) {
        m_fallito = true;
        return;
    }
    // A customer not found here (an id the list writes otherwise) is read on its own.
    m_clienti.insert(letti);
}

QList<RigaEtichetta> LettoreEtichette::RigheProdotti(const QString& idCliente, const QDate& giorno)
{
    QList<RigaEtichetta> righe;
    // Stepping through the rows shows its own message, so after a failure nothing more is asked.
    if (m_unaSola && m_fallito) return righe;
    const QString chiave = idCliente + QLatin1Char('/') + giorno.toString(Qt::ISODate);
    if (const auto letto = m_righe.constFind(chiave); letto != m_righe.cend()) return *letto;
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select codice,descrizione,prezzo,quantita from acquisti clienti where idcli=? and "
                       "giorno=? and mese=? and anno=?"),
        {idCliente, giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        segnala(ConnessioneDB.ErrorMessage());
        return righe;
    }
    for (; !rs->AtEnd(); rs->MoveNext())
        righe << RigaEtichetta{StringaDaCampo(rs->IdxField(1)), StringaDaCampo(rs->IdxField(2)),
                               FormattaNumero(rs->IdxField(3).DoubleValue()),
                               FormattaNumero(rs->IdxField(4).DoubleValue())};
    // A read that broke off has shown its message already; half a list would mislead.
    if (rs->Failed()) {
        m_fallito = true;
        righe.clear();
        return righe;
    }
    m_righe.insert(chiave, righe);
    return righe;
}

void LettoreEtichette::LeggiProdottiDelGiorno(const QDate& giorno)
{
    if (m_unaSola && m_fallito) return;
    // In the order of the file, as each customer's own read gives them.
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select idcli,codice,descrizione,prezzo,quantita from acquisti where giorno=? and "
                       "mese=? and anno=? order by rowid"),
        {giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        segnala(ConnessioneDB.ErrorMessage());
        return;
    }
    QHash<QString, QList<RigaEtichetta>> giornata;
    for (; !rs->AtEnd(); rs->MoveNext())
        giornata[StringaDaCampo(rs->IdxField(1))] << RigaEtichetta{
            StringaDaCampo(rs->IdxField(2)), StringaDaCampo(rs->IdxField(3)),
            FormattaNumero(rs->IdxField(4).DoubleValue()), FormattaNumero(rs->IdxField(5).DoubleValue())};
    if (rs->Failed()) {
        m_fallito = true;
        return;
    }
    // A customer not found here (an id the list writes otherwise) is read on its own.
    const QString data = QLatin1Char('/') + giorno.toString(Qt::ISODate);
    for (auto it = giornata.cbegin(); it != giornata.cend(); ++it)
        m_righe.insert(it.key() + data, it.value());
}

double LarghezzaRiga(const PostoEtichetta& posto)
{
    // A hair of play, so that an inset meant whole stays whole after the cell's fractions.
    const double rientro = std::ceil(posto.origine.x() - posto.cella.x() - 1e-6);
    return posto.cella.width() - rientro - 5;
}

namespace
{
// Lines are measured on one device of fine resolution whatever they are drawn on, so that the
// preview's picture and the printed page shrink and cut a line alike.
DeviceText& MisuraDiRiferimento()
{
    static QImage dispositivo(1, 1, QImage::Format_ARGB32_Premultiplied);
    static DeviceText misura(&dispositivo, kRisoluzioneRighe);
    return misura;
}

const QString puntini = QString(QChar(0x2026));
} // namespace

RigaAdattata AdattaRiga(Graphics& g, const QString& riga, double larghezza)
{
    const double propria = g.TextSize();
    DeviceText& misura = MisuraDiRiferimento();
    const auto larga = [&](const QString& testo, double dimensione) {
        misura.setFont(g.TextFont(), dimensione, g.Bold(), g.Italic(), g.Underline());
        return misura.width(testo);
    };
    const double intera = larga(riga, propria);
    if (intera <= larghezza || riga.isEmpty()) return {riga, propria};

    // Widths grow with the size about in proportion: start from the proportional size, in tenths of
    // a point, and step down until the line fits.
    const double minima = propria * kRiduzioneMassima;
    double dimensione = std::floor(propria * larghezza / intera * 10) / 10;
    while (dimensione >= minima && larga(riga, dimensione) > larghezza)
        dimensione -= 0.1;
    if (dimensione >= minima) return {riga, dimensione};

    // Not even at the smallest size: the words that fit, and the mark.
    dimensione = minima;
    const QStringList parole = riga.split(QLatin1Char(' '));
    QString tenuta;
    for (qsizetype n = 1; n <= parole.size(); ++n) {
        const QString prova = QStringList(parole.mid(0, n)).join(QLatin1Char(' ')).trimmed();
        if (prova.isEmpty()) continue;
        if (larga(prova + puntini, dimensione) > larghezza) break;
        tenuta = prova;
    }
    if (!tenuta.isEmpty()) return {tenuta + puntini, dimensione};
    // A first word longer than the room: its longest start, whole characters, with the mark.
    const QList<uint> caratteri = riga.trimmed().toUcs4();
    QString inizio;
    for (qsizetype n = 1; n < caratteri.size(); ++n) {
        const QString prova = QString::fromUcs4(reinterpret_cast<const char32_t*>(caratteri.constData()), n);
        if (larga(prova + puntini, dimensione) > larghezza) break;
        inizio = prova;
    }
    return {inizio + puntini, dimensione};
}

namespace
{
// `testo`, of one or more lines, with the first baseline at (x, y): each line fitted on its own,
// the lines a line of the own size apart. A text whose every line fits is drawn as it is.
void DisegnaAdattato(Graphics& g, const QString& testo, double x, double y, double larghezza)
{
    const QStringList righe = testo.split(QLatin1Char('\n'));
    QList<RigaAdattata> adattate;
    bool intere = true;
    for (const QString& riga : righe) {
        adattate << AdattaRiga(g, riga, larghezza);
        intere = intere && adattate.last().testo == riga && adattate.last().dimensione == g.TextSize();
    }
    if (intere) {
        g.DrawString(testo, x, y);
        return;
    }
    const double propria = g.TextSize();
    const double passo = g.TextHeight();
    for (qsizetype i = 0; i < adattate.size(); ++i) {
        g.SetTextSize(adattate[i].dimensione);
        g.DrawString(adattate[i].testo, x, y + passo * double(i));
    }
    g.SetTextSize(propria);
}
} // namespace

void DisegnaBloccoCliente(Graphics& g, const ClienteEtichetta& cliente, int stile,
                          const PostoEtichetta& posto)
{
    const QPoint origine = posto.origine;
    const double larghezza = LarghezzaRiga(posto);
    g.SetForeColor(Qt::black);
    g.SetTextFont(QStringLiteral("Arial"));
    if (stile == 0) {
        g.SetTextSize(12);
        g.SetBold(true);
        DisegnaAdattato(g, cliente.nome, origine.x(), origine.y(), larghezza);
        g.SetBold(false);
        // The line end in the address puts the town line below the street.
        DisegnaAdattato(g, cliente.indirizzo, origine.x(), origine.y() + 15, larghezza);
    } else {
        g.SetTextSize(25);
        g.SetBold(true);
        DisegnaAdattato(g, cliente.nome, origine.x(), origine.y() + 15, larghezza);
        g.SetBold(false);
    }
}

PostoEtichetta DisegnaElencoProdotti(Graphics& g, const QList<RigaEtichetta>& righe, PostoEtichetta posto,
                                     const std::function<PostoEtichetta()>& prossimo)
{
    g.SetTextSize(10);
    int n = 1;
    for (const RigaEtichetta& riga : righe) {
        if (posto.origine.y() + 35 + 10 * n > posto.cella.bottom()) {
            if (!prossimo) break;
            posto = prossimo();
            if (g.Cancelled()) break;
            g.SetTextSize(10);
            g.DrawString(QStringLiteral("%"), posto.origine.x(), posto.origine.y() + 35);
            n = 1;
        }
        const double larghezza = LarghezzaRiga(posto);
        g.DrawString(riga.Adattata(g, larghezza), posto.origine.x(), posto.origine.y() + 35 + 10 * n);
        ++n;
    }
    return posto;
}
