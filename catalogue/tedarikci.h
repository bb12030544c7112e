#pragma once

#include <QDialog>

class Grid;
namespace db {
class Connection;
}

// The supplier list window "Tedarikçi Listesi": every supplier name of the catalogue as a card.
// A key typed in the window moves to the first name that begins with its letter; a click on a card
// chooses that supplier (tedarikciSecildi) and closes the window; "İptal" closes it.
class TfrmTedarikci : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTedarikci(db::Connection &baglanti, QWidget *parent = nullptr);

    Grid *grdTedarikci() const { return m_grid; }
    void FormShow();
    // The partial, case-sensitive locate on the name: the first card that begins with the text.
    bool konumla(const QString &bas);

Q_SIGNALS:
    void tedarikciSecildi(const QString &marka);

protected:
    void showEvent(QShowEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Connection &m_baglanti;
    Grid *m_grid = nullptr;
    bool m_gosterildi = false;
};
