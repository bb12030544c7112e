#pragma once

#include <QObject>

class QWidget;

// Enter in a window's input fields moves the focus on as Tab does; Enter on a focused button
// presses it. Installed on every child of the window that takes the focus, it goes with the window.
//   enterIleIlerle(this);   // at the end of a dialog's constructor
void enterIleIlerle(QWidget *pencere);

class EnterGecisi : public QObject
{
    Q_OBJECT
public:
    explicit EnterGecisi(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
