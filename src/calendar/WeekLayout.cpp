#include "calendar/WeekLayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace
{
// In the tab's coordinates: the margins, the names' line and the gaps.
constexpr int marginLeft = 6, marginTop = 5, bottom = 2;
constexpr int nameHeight = 18, belowName = 2, betweenBlocks = 3;
constexpr int nameWidth = 100;
constexpr int buttonWidth = 13;
// From a left list's right edge to the right list; the buttons overlap their list by a pixel.
constexpr int betweenColumns = 25;
constexpr int horizontalRoom = marginLeft + betweenColumns + (buttonWidth - 1) + 9;
constexpr QRect repeatDesigned(83, marginTop, 184, nameHeight);
} // namespace

WeekLayout::WeekLayout(QWidget* tab, const std::array<Day, 7>& days, QWidget* repeatButton)
    : QObject(tab), m_tab(tab), m_days(days), m_repeat(repeatButton)
{
    setObjectName(QStringLiteral("WeekLayout"));
    tab->installEventFilter(this);
    arrange();
}

WeekLayout::Places WeekLayout::places(const QSize& size)
{
    Places p;
    const int width = std::max(0, (size.width() - horizontalRoom) / 2);
    const int columns[2] = {marginLeft, marginLeft + width + betweenColumns};
    // Three rows under their names, then Sunday's: the lists share what is left equally.
    const int block = nameHeight + belowName + betweenBlocks;
    const int printHeight = std::max(0, (size.height() - marginTop - bottom - 3 * block) / 4);
    for (int g = 0; g < 7; ++g) {
        const int riga = g / 2;
        const int x = columns[g % 2];
        const int rowTop = marginTop + riga * (block + printHeight);
        int y = rowTop + nameHeight + belowName;
        int h = printHeight;
        if (g == 6) {
            // Sunday has its name at its right, so it starts on the line of the names.
            y = rowTop;
            h = std::max(0, size.height() - bottom - y);
        }
        p.lista[size_t(g)] = QRect(x, y, width, h);
        p.nome[size_t(g)] = g == 6 ? QRect(x + width + buttonWidth + 5, y, nameWidth, nameHeight)
                                   : QRect(x, rowTop, nameWidth, nameHeight);
        const int buttons = x + width - 1;
        p.plus[size_t(g)] = QRect(buttons, y, buttonWidth, h / 2);
        p.minus[size_t(g)] = QRect(buttons, y + h / 2, buttonWidth, h - h / 2);
    }
    p.repeatButton = repeatDesigned;
    return p;
}

bool WeekLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tab && event->type() == QEvent::Resize) arrange();
    return QObject::eventFilter(watched, event);
}

void WeekLayout::arrange()
{
    // Before the tab panel first lays itself out, the tab has no size of its own yet.
    const QSize size =
        m_tab->testAttribute(Qt::WA_Resized) || m_tab->isVisible() ? m_tab->size() : designSize();
    const Places p = places(size);
    for (size_t g = 0; g < m_days.size(); ++g) {
        const Day& d = m_days[g];
        if (d.lista) d.lista->setGeometry(p.lista[g]);
        if (d.nome) d.nome->setGeometry(p.nome[g]);
        if (d.plus) d.plus->setGeometry(p.plus[g]);
        if (d.minus) d.minus->setGeometry(p.minus[g]);
    }
    if (m_repeat) m_repeat->setGeometry(p.repeatButton);
}
