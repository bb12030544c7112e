/*
 * Defines a tool dialog that shows an order's error text read-only. Tekrar Dene runs
 * SqlSiparisTekrarDene for this order number on the company connection and then closes the dialog
 * as accepted. İptal closes it as rejected. The dialog keeps a reference to the connection, so the
 * connection must outlive it.
 */
#include "support/hataaciklama.h"

#include "db/query.h"
#include "platform/sinir.h"
#include "support/resim.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmHataAciklama::TfrmHataAciklama(db::Connection &dbSirket, qint64 siparisNo, const QString &hataAciklamasi,
                                   QWidget *parent)
    : QDialog(parent), m_dbSirket(dbSirket), m_siparisNo(siparisNo)
{
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    setWindowFlag(Qt::Tool);
    resize(460, 300);
    // The dialog is centred after the resize so that rect() already has its final size. With no
    // primary screen, the window system decides the position.
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    auto *resim = destekResmi(this, QStringLiteral("imgAciklama"), QStringLiteral("aciklama"), 48);
    ust->addWidget(resim, 0, Qt::AlignTop);
    auto *memHATAACK = new QPlainTextEdit(this);
    memHATAACK->setObjectName(QStringLiteral("memHATAACK"));
    memHATAACK->setReadOnly(true);
    memHATAACK->setPlainText(hataAciklamasi);
    ust->addWidget(memHATAACK, 1);
    ana->addLayout(ust, 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto *btnTekrarDene = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    btnTekrarDene->setObjectName(QStringLiteral("btnTekrarDene"));
    // Enter triggers Tekrar Dene. İptal is not auto-default, so giving it focus does not take
    // Enter away.
    btnTekrarDene->setDefault(true);
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    dugmeler->addWidget(btnTekrarDene);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);
    // Both buttons are connected through the handler boundary, so an error raised in a click
    // handler goes to the error handler.
    sinir::baglan(btnTekrarDene, &QPushButton::clicked, this, &TfrmHataAciklama::btnTekrarDeneClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmHataAciklama::btnTekrarDeneClick()
{
    db::Query sorgu(m_dbSirket, SqlSiparisTekrarDene);
    sorgu.bindInt(QStringLiteral("SIPARIS_NO"), m_siparisNo);
    sorgu.exec();
    // accept comes after exec, so the dialog closes only once the statement has run.
    accept();
}
