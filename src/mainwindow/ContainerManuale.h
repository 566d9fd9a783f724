#pragma once

#include <QWidget>

class QLabel;

// The manual page: a title and a notice, nothing else.
class ContainerManuale : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerManuale(QWidget* parent = nullptr);

    QLabel* StaticText1() const { return m_StaticText1; }
    QLabel* StaticText2() const { return m_StaticText2; }

private:
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_StaticText2 = nullptr;
};
