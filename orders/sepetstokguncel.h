#pragma once

#include "orders/siparisdetayislemleri.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class SayiKutusu;

// "Stok Güncelleme": the quantity and the six discounts of one order line. "Güncelle" writes them
// through the given writer; a database error is answered with "İşlem Tamamlanamadı.." (nothing of it
// stays) and the window closes either way; "İptal" closes without writing.
class TfrmSepetStokGuncel : public QDialog
{
    Q_OBJECT

public:
    struct Satir
    {
        qint64 inckeyno = 0;
        QString stokKodu, stokAdi;
        double brutFiyat = 0, stokBakiye = 0, koliAdedi = 0, miktar = 0;
        double isk[6] = {0, 0, 0, 0, 0, 0};
    };

    TfrmSepetStokGuncel(const Satir &satir, bool iskontoDegismez, std::function<void(const SatirDegisikligi &)> yaz,
                        QWidget *parent = nullptr);

    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    SayiKutusu *numBrutFiat;
    SayiKutusu *numStokBakiye;
    SayiKutusu *numKoliAdedi;
    SayiKutusu *numMiktar;
    SayiKutusu *numISK[6]; // numISK1 ... numISK6
    QPushButton *btnGuncelle;
    QPushButton *btnIptal;

    qint64 fIncKeyNo = 0;
    // Whether the last "Güncelle" wrote the line.
    bool yazildi() const { return m_yazildi; }

    void btnGuncelleClick();

private:
    std::function<void(const SatirDegisikligi &)> m_yaz;
    bool m_yazildi = false;
};
