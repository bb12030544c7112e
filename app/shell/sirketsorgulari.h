#pragma once

#include "db/contract.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The main window's own statements on the company connection.

inline const QString SqlDovizKuru = QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID");
inline const QString SqlAyniCari =
    QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD");
inline const QString SqlTemsilci = QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD");
inline const QString SqlVersiyon = QStringLiteral("select VERSIYON from tb_ayarlar");

// The rate of a currency: DOVIZ_DEGER of the first row, 0 when there is none.
double DovizKuruGetir(db::Connection &connection, int dovizId);

// More than one customer account shares the code (an empty code never counts).
bool AyniCariVarmi(db::Connection &connection, const QString &ayniKod);

// The dealer's representative by code: name, mobile telephone, mail; none without a row.
struct TemsilciBilgisi
{
    QString adi;   // ACIKLAMA
    QString cep;   // CEPTEL
    QString email; // EMAIL
};
std::optional<TemsilciBilgisi> TemsilciGetir(db::Connection &connection, const QString &kod);

// VERSIYON of the settings row; an empty text without a row.
QString VeritabaniVersiyonu(db::Connection &connection);

// The statements above with sample values, for the contract test.
db::contract::Entries AppShellSozlesmesi();
