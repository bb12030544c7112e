#include "app/shell/listemain.h"

#include "app/core/context.h"

TfrmListeMain::TfrmListeMain(AppContext &context, QWidget *parent) : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmListeMain"));
    setWindowTitle(QString()); // the company's title is set after login
    setCentralWidget(new QWidget(this));
    resize(1024, 700);
}

void TfrmListeMain::oneGel()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
