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
class WeekLayout : public QObject
{
    Q_OBJECT
public:
    struct Day {
        QWidget* lista;
        QWidget* nome;
        QWidget* plus;
        QWidget* minus;
    };
    // The days in screen order, Monday to Saturday and then Sunday; `repeatButton` stands level with
    // Monday's name.
    WeekLayout(QWidget* tab, const std::array<Day, 7>& days, QWidget* repeatButton);

    // Where each control of the days goes in a tab of `size`, in the tab's coordinates.
    struct Places {
        std::array<QRect, 7> lista, nome, plus, minus;
        QRect repeatButton;
    };
    static Places places(const QSize& size);
    // The size of the tab in the page as designed.
    static QSize designSize() { return {574, 336}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();

    QWidget* m_tab;
    std::array<Day, 7> m_days;
    QPointer<QWidget> m_repeat;
};
