#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>

class QWidget;

// Lays out the default-week tab: the seven weekday lists two to a row, Monday first and Sunday
// alone at the bottom with its name at its right, each with its name above it and its "+" and
// "-" buttons at its right edge. The lists share the tab's whole room, so each shows two whole
// rows in the smallest window and more in a larger one; names and buttons keep their sizes.
class DisposizioneSettimana : public QObject
{
    Q_OBJECT
public:
    struct Giorno {
        QWidget* lista;
        QWidget* nome;
        QWidget* piu;
        QWidget* meno;
    };
    // The days in screen order, Monday to Saturday and then Sunday; `ripeti` stands level with
    // Monday's name.
    DisposizioneSettimana(QWidget* scheda, const std::array<Giorno, 7>& giorni, QWidget* ripeti);

    // Where each control of the days goes in a tab of `size`, in the tab's coordinates.
    struct Posti {
        std::array<QRect, 7> lista, nome, piu, meno;
        QRect ripeti;
    };
    static Posti posti(const QSize& size);
    // The size of the tab in the page as designed.
    static QSize dimensioneProgetto() { return {574, 336}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void disponi();

    QWidget* m_scheda;
    std::array<Giorno, 7> m_giorni;
    QPointer<QWidget> m_ripeti;
};
