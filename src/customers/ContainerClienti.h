#pragma once

#include <QWidget>

// The customers page. For now an empty page of its designed size; its search, form and lists come
// with the customers work.
class ContainerClienti : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerClienti(QWidget* parent = nullptr);
};
