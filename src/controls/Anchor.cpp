#include "controls/Anchor.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

Anchor::Anchor(QWidget* reference) : QObject(reference), m_reference(reference)
{
    setObjectName(QStringLiteral("pandix_anchor"));
    reference->installEventFilter(this);
}

void Anchor::lock(QWidget* control, const QRect& designed, Locks locks, const QSize& parentDesigned)
{
    if (!control || !control->parentWidget()) return;
    lock(control, designed, locks, control->parentWidget(), QRect(QPoint(0, 0), parentDesigned));
}

void Anchor::lock(QWidget* control, const QRect& designed, Locks locks, QWidget* reference,
                  const QRect& referenceDesigned)
{
    if (!control || !reference) return;
    Anchor* anchor =
        reference->findChild<Anchor*>(QStringLiteral("pandix_anchor"), Qt::FindDirectChildrenOnly);
    if (!anchor) anchor = new Anchor(reference);
    const Entry e{control, designed, locks, referenceDesigned};
    // A control locked again replaces its earlier lock.
    auto same = std::find_if(anchor->m_entries.begin(), anchor->m_entries.end(),
                             [control](const Entry& x) { return x.control == control; });
    if (same != anchor->m_entries.end())
        *same = e;
    else
        anchor->m_entries.append(e);
    // The widgets between the control and the reference (a tab panel's page and its stack) move
    // into place only when the panel lays itself out: follow them too.
    for (QWidget* w = control->parentWidget(); w && w != reference; w = w->parentWidget())
        if (!anchor->m_watched.contains(w)) {
            anchor->m_watched.append(w);
            w->installEventFilter(anchor);
        }
    anchor->apply(e);
}

void Anchor::placeWidget(QWidget* control, const QString& name, const QRect& designed, Locks locks,
                         QWidget* reference, const QRect& referenceDesigned)
{
    if (!control) return;
    control->setObjectName(name);
    control->setGeometry(designed);
    if (!reference) reference = control->parentWidget();
    lock(control, designed, locks, reference, referenceDesigned);
}

QRect Anchor::place(const QRect& designed, Locks locks, const QRect& ref, const QSize& size)
{
    // Distances to the reference's edges as designed.
    const int left = designed.x() - ref.x();
    const int top = designed.y() - ref.y();
    const int right = ref.width() - left - designed.width();
    const int bottom = ref.height() - top - designed.height();

    int x = left, w = designed.width();
    if ((locks & Left) && (locks & Right))
        w = std::max(0, size.width() - left - right);
    else if (locks & Right)
        x = size.width() - right - w;

    int y = top, h = designed.height();
    if ((locks & Top) && (locks & Bottom))
        h = std::max(0, size.height() - top - bottom);
    else if (locks & Bottom)
        y = size.height() - bottom - h;
    return QRect(x, y, w, h);
}

void Anchor::apply(const Entry& e) const
{
    QWidget* control = e.control;
    if (!control || !control->parentWidget()) return;
    QRect r = place(e.designed, e.locks, e.referenceDesigned, m_reference->size());
    // From the reference's coordinates to those of the control's parent (a tab panel's page
    // sits below the tabs).
    QWidget* parent = control->parentWidget();
    if (parent != m_reference) r.translate(-parent->mapTo(m_reference, QPoint(0, 0)));
    if (control->geometry() != r) control->setGeometry(r);
}

bool Anchor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    const bool geometry = t == QEvent::Resize || (t == QEvent::Move && watched != m_reference);
    if (geometry && (watched == m_reference || m_watched.contains(watched))) {
        m_entries.erase(
            std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.control; }),
            m_entries.end());
        for (const Entry& e : m_entries)
            apply(e);
    }
    return QObject::eventFilter(watched, event);
}
