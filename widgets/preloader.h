#pragma once

#include <QFrame>

class QLabel;

// The wait window: a small borderless box that stays on top with "Lütfen Bekleyin..." in the
// middle of the screen, shown around long work on the user-interface thread (a login being
// verified). It lives as long as the main window; the error handler closes it.
class TfrmPreloader : public QFrame
{
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget *parent = nullptr);

    // Shows the window centred on the screen and paints it at once, since the work that follows
    // keeps the event loop busy.
    void goster();
    void gizle();

    QString metin() const;

private:
    QLabel *m_lblMesaj = nullptr;
};
