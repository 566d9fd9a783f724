#include "calendar/DisposizioneSettimana.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace
{
// In the tab's coordinates: the margins, the names' line and the gaps.
constexpr int sinistra = 6, cima = 5, fondo = 2;
constexpr int altezzaNome = 18, sottoNome = 2, traBlocchi = 3;
constexpr int larghezzaNome = 100;
constexpr int larghezzaBottone = 13;
// From a left list's right edge to the right list; the buttons overlap their list by a pixel.
constexpr int traColonne = 25;
constexpr int spazioOrizzontale = sinistra + traColonne + (larghezzaBottone - 1) + 9;
constexpr QRect ripetiProgetto(83, cima, 184, altezzaNome);
} // namespace

DisposizioneSettimana::DisposizioneSettimana(QWidget* scheda, const std::array<Giorno, 7>& giorni,
                                             QWidget* ripeti)
    : QObject(scheda), m_scheda(scheda), m_giorni(giorni), m_ripeti(ripeti)
{
    setObjectName(QStringLiteral("DisposizioneSettimana"));
    scheda->installEventFilter(this);
    disponi();
}

DisposizioneSettimana::Posti DisposizioneSettimana::posti(const QSize& size)
{
    Posti p;
    const int larghezza = std::max(0, (size.width() - spazioOrizzontale) / 2);
    const int colonne[2] = {sinistra, sinistra + larghezza + traColonne};
    // Three rows under their names, then Sunday's: the lists share what is left equally.
    const int blocco = altezzaNome + sottoNome + traBlocchi;
    const int altezza = std::max(0, (size.height() - cima - fondo - 3 * blocco) / 4);
    for (int g = 0; g < 7; ++g) {
        const int riga = g / 2;
        const int x = colonne[g % 2];
        const int cimaRiga = cima + riga * (blocco + altezza);
        int y = cimaRiga + altezzaNome + sottoNome;
        int h = altezza;
        if (g == 6) {
            // Sunday has its name at its right, so it starts on the line of the names.
            y = cimaRiga;
            h = std::max(0, size.height() - fondo - y);
        }
        p.lista[size_t(g)] = QRect(x, y, larghezza, h);
        p.nome[size_t(g)] = g == 6
                                ? QRect(x + larghezza + larghezzaBottone + 5, y, larghezzaNome, altezzaNome)
                                : QRect(x, cimaRiga, larghezzaNome, altezzaNome);
        const int bottoni = x + larghezza - 1;
        p.piu[size_t(g)] = QRect(bottoni, y, larghezzaBottone, h / 2);
        p.meno[size_t(g)] = QRect(bottoni, y + h / 2, larghezzaBottone, h - h / 2);
    }
    p.ripeti = ripetiProgetto;
    return p;
}

bool DisposizioneSettimana::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scheda && event->type() == QEvent::Resize) disponi();
    return QObject::eventFilter(watched, event);
}

void DisposizioneSettimana::disponi()
{
    // Before the tab panel first lays itself out, the tab has no size of its own yet.
    const QSize size = m_scheda->testAttribute(Qt::WA_Resized) || m_scheda->isVisible()
                           ? m_scheda->size()
                           : dimensioneProgetto();
    const Posti p = posti(size);
    for (size_t g = 0; g < m_giorni.size(); ++g) {
        const Giorno& d = m_giorni[g];
        if (d.lista) d.lista->setGeometry(p.lista[g]);
        if (d.nome) d.nome->setGeometry(p.nome[g]);
        if (d.piu) d.piu->setGeometry(p.piu[g]);
        if (d.meno) d.meno->setGeometry(p.meno[g]);
    }
    if (m_ripeti) m_ripeti->setGeometry(p.ripeti);
}
