#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QVBoxLayout;

// The generic record editor: a strip "İşlemler" with "Kayıt Ekle", "Kayıt Sil", "Kaydet" and
// "Vazgeç" over one record being edited, the buttons following the record's state (browsing: add
// and delete; editing or inserting: save and cancel; no record source: none). Enter in a field moves
// the focus on. A window built on it puts its fields into icerik() and answers the hooks below with
// its own statements.
class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    enum class Durum { Kapali, Gezinme, Duzenleme, Ekleme };

    explicit TBaseForm(QWidget *parent = nullptr);

    Durum durum() const { return m_durum; }

    void btnEkleClick();
    void btnKAYDETClick();
    void btnSILClick();
    void btnVAZGECClick();

    QGroupBox *grpIslemler;
    QPushButton *btnEkle;
    QPushButton *btnSIL;
    QPushButton *btnKAYDET;
    QPushButton *btnVAZGEC;

protected:
    QVBoxLayout *icerik() const { return m_icerik; }
    // The state of the record (dtsKayit's state change): the buttons follow it.
    void setDurum(Durum durum);
    // Enter moves on in the fields that the derived window has put in place.
    void enterIleIlerlet();

    virtual void kayitEkle() = 0;         // a new record, in Ekleme
    virtual bool kayitKaydet() = 0;       // false: refused, the record stays as it is
    virtual bool kayitMevcut() const = 0; // the current record is one of the stored ones
    virtual bool kayitSil() = 0;          // false: the deletion was called off
    virtual void kayitIptal() = 0;        // the edits given up

private:
    void butonlariAyarla();

    Durum m_durum = Durum::Kapali;
    QVBoxLayout *m_icerik;
};
