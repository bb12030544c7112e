/*
 * Builds the record editor's button strip above an empty content layout and routes each button,
 * through a check of the current state, to the derived window's hooks. The state lives in m_durum
 * and changes only through setDurum, which enables the buttons again to match it; it starts as
 * Kapali, so all four buttons start disabled. Each click handler checks the state once more before
 * calling its hook, since the handlers are public and can be called without a button being
 * enabled.
 */
#include "widgets/baseform.h"

#include "platform/sinir.h"
#include "widgets/entergecisi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TBaseForm::TBaseForm(QWidget *parent) : QDialog(parent)
{
    auto *yerlesim = new QVBoxLayout(this);
    grpIslemler = new QGroupBox(QStringLiteral("İşlemler"), this);
    grpIslemler->setObjectName(QStringLiteral("grpIslemler"));
    auto *dugmeler = new QHBoxLayout(grpIslemler);
    auto dugme = [this, dugmeler](const char *ad, const QString &yazi) {
        auto *b = new QPushButton(yazi, grpIslemler);
        b->setObjectName(QString::fromLatin1(ad));
        // In a QDialog push buttons otherwise become default candidates, and Enter in a field
        // could press one of these instead of moving on.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    btnEkle = dugme("btnEkle", QStringLiteral("Kayıt Ekle"));
    btnSIL = dugme("btnSIL", QStringLiteral("Kayıt Sil"));
    btnKAYDET = dugme("btnKAYDET", QStringLiteral("Kaydet"));
    btnVAZGEC = dugme("btnVAZGEC", QStringLiteral("Vazgeç"));
    dugmeler->addStretch(1);
    yerlesim->addWidget(grpIslemler);
    m_icerik = new QVBoxLayout;
    yerlesim->addLayout(m_icerik, 1);

    sinir::baglan(btnEkle, &QPushButton::clicked, this, &TBaseForm::btnEkleClick);
    sinir::baglan(btnSIL, &QPushButton::clicked, this, &TBaseForm::btnSILClick);
    sinir::baglan(btnKAYDET, &QPushButton::clicked, this, &TBaseForm::btnKAYDETClick);
    sinir::baglan(btnVAZGEC, &QPushButton::clicked, this, &TBaseForm::btnVAZGECClick);
    butonlariAyarla();
}

void TBaseForm::enterIleIlerlet()
{
    enterIleIlerle(this);
}

void TBaseForm::setDurum(Durum durum)
{
    m_durum = durum;
    butonlariAyarla();
}

void TBaseForm::butonlariAyarla()
{
    const bool gezinme = m_durum == Durum::Gezinme;
    const bool duzenleme = m_durum == Durum::Duzenleme || m_durum == Durum::Ekleme;
    btnEkle->setEnabled(gezinme);
    btnSIL->setEnabled(gezinme);
    btnKAYDET->setEnabled(duzenleme);
    btnVAZGEC->setEnabled(duzenleme);
}

void TBaseForm::btnEkleClick()
{
    if (m_durum == Durum::Kapali)
        return;
    kayitEkle();
    // kayitEkle runs while the previous state is still set; Ekleme is set only after it returns,
    // whatever the state was before (Gezinme or Duzenleme).
    setDurum(Durum::Ekleme);
}

void TBaseForm::btnKAYDETClick()
{
    if (m_durum != Durum::Duzenleme && m_durum != Durum::Ekleme)
        return;
    // The hook's answer is not used here: the state stays as it is unless the derived window calls
    // setDurum itself.
    kayitKaydet();
}

void TBaseForm::btnSILClick()
{
    // Only a stored record can be deleted.
    if (m_durum != Durum::Gezinme || !kayitMevcut())
        return;
    // The hook's answer is not used here either; a refused or completed deletion leaves the state
    // to the derived window.
    kayitSil();
}

void TBaseForm::btnVAZGECClick()
{
    if (m_durum != Durum::Duzenleme && m_durum != Durum::Ekleme)
        return;
    kayitIptal();
}
