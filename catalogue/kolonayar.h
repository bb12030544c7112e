#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QList>

class AppContext;
class QLineEdit;
namespace db {
class Connection;
}

// One row of the column layout window: a check box whose value is 1 when ticked and 0 when not,
// created with the value 2 (shown half ticked: "as the distributor set it"). A click moves it to
// ticked, and from there between ticked and unticked.
class KolonAyarSatiri : public QCheckBox
{
    Q_OBJECT
public:
    KolonAyarSatiri(const QString &anahtar, const QString &baslik, QWidget *parent = nullptr);

    const QString &anahtar() const { return m_anahtar; }
    int deger() const;
    void setDeger(int deger); // 0, 1 or 2

protected:
    void nextCheckState() override;

private:
    QString m_anahtar;
};

// The column layout window "Ayarlar" (opened by "Alan Ayarları"): which columns of the search grid
// the user sees, the caption and the factor of his price column. Rows withheld by the distributor
// (value 2) are not offered and keep their 2 on save. "Kaydet" writes the layout to the user's own
// master row with bound parameters and tells the page (kaydedildi), "İptal" closes without saving.
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT
public:
    TfrmKolonAyar(AppContext &context, db::Connection &baglanti, QWidget *parent = nullptr);

    void FormShow();
    const QList<KolonAyarSatiri *> &satirlar() const { return m_satirlar; }

public Q_SLOTS:
    void btnSepeteEkleClick();
    void btnIptalClick();

Q_SIGNALS:
    void kaydedildi();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    db::Connection &m_baglanti;
    QLineEdit *m_edtBaslik = nullptr;
    QLineEdit *m_numCarpan = nullptr;
    QList<KolonAyarSatiri *> m_satirlar;
    bool m_gosterildi = false;
};
