#pragma once

#include <QMainWindow>

class AppContext;

// The main window: the frame of the application, shown on the taskbar. For now it carries only
// what the entry needs; the pages, toolbars and timers join it later.
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmListeMain(AppContext &context, QWidget *parent = nullptr);

    AppContext &context() const { return m_context; }

public Q_SLOTS:
    // A second start of the program asks the running one to come forward: restore it if it is
    // minimised, raise it and give it the focus.
    void oneGel();

private:
    AppContext &m_context;
};
