#pragma once

#include <QImage>
#include <QWidget>

// A canvas that shows its backdrop picture at its top left corner and draws nothing of its own.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // The picture shown; a null picture until one is set.
    const QImage& Backdrop() const { return m_backdrop; }
    void SetBackdrop(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_backdrop;
};
