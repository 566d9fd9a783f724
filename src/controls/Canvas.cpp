#include "controls/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    QWidget::update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_backdrop);
}
