#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

// Keeps a control at its designed distances from the edges it is locked to while the widget it
// is anchored to changes size: locked left and right it stretches, locked right only it moves,
// and so on; an edge not locked keeps the designed position from the left or top.
//
//     Anchor::lock(list, QRect(20, 50, 548, 265), Anchor::Left | Anchor::Top | Anchor::Right |
//     Anchor::Bottom,
//                  QSize(600, 400));   // the page's designed size
//
// A control on a tab panel's page is anchored to the panel: pass the panel and its designed
// rectangle, both rectangles in the page's designed coordinates.
class Anchor : public QObject
{
    Q_OBJECT
public:
    enum Lock { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Locks, Lock)

    // Anchors `control` to its parent widget, whose designed size is `parentDesigned`.
    static void lock(QWidget* control, const QRect& designed, Locks locks, const QSize& parentDesigned);
    // Anchors `control` to `reference` (its parent or an ancestor, such as the tab panel whose
    // page holds it); `referenceDesigned` is where that widget was designed, in the coordinates
    // of `designed`.
    static void lock(QWidget* control, const QRect& designed, Locks locks, QWidget* reference,
                     const QRect& referenceDesigned);

    // How a page puts each of its controls in place: names it, sets it at its designed rectangle
    // and anchors it, to its parent or to `reference`. Returns the control, so that creating,
    // placing and keeping it is one line.
    template <typename Control>
    static Control* place(Control* control, const QString& name, const QRect& designed, Locks locks,
                          const QSize& parentDesigned)
    {
        placeWidget(control, name, designed, locks, nullptr, QRect(QPoint(0, 0), parentDesigned));
        return control;
    }
    template <typename Control>
    static Control* place(Control* control, const QString& name, const QRect& designed, Locks locks,
                          QWidget* reference, const QRect& referenceDesigned)
    {
        placeWidget(control, name, designed, locks, reference, referenceDesigned);
        return control;
    }

    // Where `designed` goes when the reference, designed as `referenceDesigned`, is `size` big.
    // The result is in the reference's own coordinates.
    static QRect place(const QRect& designed, Locks locks, const QRect& referenceDesigned, const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Anchor(QWidget* reference);
    // A null reference is the control's parent.
    static void placeWidget(QWidget* control, const QString& name, const QRect& designed, Locks locks,
                            QWidget* reference, const QRect& referenceDesigned);
    struct Entry {
        QPointer<QWidget> control;
        QRect designed;
        Locks locks;
        QRect referenceDesigned;
    };
    void apply(const Entry& e) const;

    QWidget* m_reference;
    QVector<Entry> m_entries;
    QVector<QPointer<QObject>> m_watched;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anchor::Locks)
