#include "labels/Etichetta.h"

#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "printing/Graphics.h"

QString TroncaRigaPerStampa(const QString& riga)
{
    const QList<uint> caratteri = riga.toUcs4();
    if (caratteri.size() <= 35) return riga;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(caratteri.constData()), 32) +
           QStringLiteral("...");
}

QString RigaProdotto(const QString& codice, const QString& descrizione, const QString& prezzo,
                     const QString& quantita)
{
    return TroncaRigaPerStampa(codice + QLatin1Char(' ') + descrizione) + QStringLiteral(" - ") + prezzo +
           QStringLiteral(" x ") + quantita + Lingua::kPezzi();
}

QString RigaEtichetta::Adattata(Graphics& g, double larghezza) const
{
    const QString intera = Testo();
    if (g.StringWidth(intera) <= larghezza) return intera;
    const QString coda = QStringLiteral(" - ") + prezzo + QStringLiteral(" x ") + quantita + Lingua::kPezzi();
    // The product part as TroncaRigaPerStampa leaves it, without its "...".
    const QList<uint> parte = (codice + QLatin1Char(' ') + descrizione).toUcs4();
    const int lunga = parte.size() > 35 ? 32 : int(parte.size());
    const int codiceIntero = std::min(int(codice.toUcs4().size()), lunga);
    const auto prime = [&parte](int n) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), n).trimmed();
    };
    if (lunga - 1 < codiceIntero) return intera;
    const auto tagliata = [&](int n) { return prime(n) + QStringLiteral("...") + coda; };
    const auto entra = [&](int n) { return g.StringWidth(tagliata(n)) <= larghezza; };
    // The longest cut that fits, down to the whole code; with not even that fitting, the shortest.
    // Widths grow with the characters kept, so the cuts that fit are the shorter ones.
    if (!entra(codiceIntero)) return tagliata(codiceIntero);
    int dentro = codiceIntero, fuori = lunga;
    while (fuori - dentro > 1) {
        const int meta = (dentro + fuori) / 2;
        (entra(meta) ? dentro : fuori) = meta;
    }
    return tagliata(dentro);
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
    cliente.nome = StringaDaCampo(rs->Field(QStringLiteral("nome")));
    cliente.indirizzo = StringaDaCampo(rs->Field(QStringLiteral("indirizzo"))) + QLatin1Char('\n') +
                        StringaDaCampo(rs->Field(QStringLiteral("cap"))) + QLatin1Char(' ') +
                        StringaDaCampo(rs->Field(QStringLiteral("comune"))) + QStringLiteral(" (") +
                        StringaDaCampo(rs->Field(QStringLiteral("prov"))) + QLatin1Char(')');
    m_clienti.insert(idCliente, cliente);
    return cliente;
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

QString TagliaTesto(Graphics& g, const QString& testo, double larghezza)
{
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (QString& riga : righe) {
        if (g.StringWidth(riga) <= larghezza) continue;
        const QList<uint> caratteri = riga.toUcs4();
        const auto prime = [&caratteri](int n) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(caratteri.constData()), n);
        };
        // The longest start that fits: widths grow with the characters taken.
        int dentro = 0, fuori = int(caratteri.size());
        while (fuori - dentro > 1) {
            const int meta = (dentro + fuori) / 2;
            (g.StringWidth(prime(meta)) <= larghezza ? dentro : fuori) = meta;
        }
        riga = prime(dentro);
    }
    return righe.join(QLatin1Char('\n'));
}

void DisegnaBloccoCliente(Graphics& g, const ClienteEtichetta& cliente, int stile,
                          const PostoEtichetta& posto)
{
    const QPoint origine = posto.origine;
    const double larghezza = posto.cella.right() - 5 - origine.x();
    g.SetForeColor(Qt::black);
    g.SetTextFont(QStringLiteral("Arial"));
    if (stile == 0) {
        g.SetTextSize(12);
        g.SetBold(true);
        g.DrawString(TagliaTesto(g, cliente.nome, larghezza), origine.x(), origine.y());
        g.SetBold(false);
        // The line end in the address puts the town line below the street.
        g.DrawString(TagliaTesto(g, cliente.indirizzo, larghezza), origine.x(), origine.y() + 15);
    } else {
        g.SetTextSize(25);
        g.SetBold(true);
        g.DrawString(TagliaTesto(g, cliente.nome, larghezza), origine.x(), origine.y() + 15);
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
        const double larghezza = posto.cella.right() - 5 - posto.origine.x();
        g.DrawString(riga.Adattata(g, larghezza), posto.origine.x(), posto.origine.y() + 35 + 10 * n);
        ++n;
    }
    return posto;
}
