#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QString>
#include <QWidget>

class AppContext;
class Grid;
class QDateEdit;
class QPushButton;

// The representatives' report of card payments (page "Sanal POS Raporu" of the representative
// area): the payments of his customers between two days, with their sum.
inline const QString SqlSanalPOSOdeme = QStringLiteral("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS");

class TSanalPosRaporuSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    explicit TSanalPosRaporuSayfasi(AppContext &context, QWidget *parent = nullptr);

    QDateEdit *dtPlsSanalPosBas;
    QDateEdit *dtPlsSanalPosBit;
    QPushButton *btnPlsSanalPos;
    Grid *grdPlsSanalPos;

    // "Getir": only after a successful login; the user's representative code, or NULL.
    void btnPlsSanalPosClick();
    // Both dates today at login.
    void ekranAyarlariUygula() override;

private:
    AppContext &m_context;
};
