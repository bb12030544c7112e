/*
 * Runs the main window's four single-row statements on the company connection and turns the first
 * row into a value, with a fixed fallback when no row comes back. Each function binds its named
 * parameter, opens the query and reads only row 0. AppShellSozlesmesi lists the same statement
 * texts with sample parameters and the columns each result must carry, so a contract test can
 * check them against a database.
 */
#include "app/shell/sirketsorgulari.h"

#include "db/query.h"

using namespace db::contract;

double DovizKuruGetir(db::Connection &connection, int dovizId)
{
    db::Query query(connection, SqlDovizKuru);
    query.bindInt(QStringLiteral("DOVIZ_ID"), dovizId);
    const db::RowSet &rows = query.open();
    // A missing currency row gives 0.0, the same value as a stored rate of zero.
    return rows.isEmpty() ? 0.0 : rows.real(0, QStringLiteral("DOVIZ_DEGER"));
}

bool AyniCariVarmi(db::Connection &connection, const QString &ayniKod)
{
    db::Query query(connection, SqlAyniCari);
    query.bindText(QStringLiteral("AYNIKOD"), ayniKod);
    const db::RowSet &rows = query.open();
    if (rows.isEmpty() || rows.columnCount() == 0)
        return false;
    // The statement returns a count, so true needs at least two matching accounts: a count of 1
    // (the account itself) gives false, 2 gives true.
    return rows.at(0, 0).toLongLong() > 1;
}

std::optional<TemsilciBilgisi> TemsilciGetir(db::Connection &connection, const QString &kod)
{
    db::Query query(connection, SqlTemsilci);
    query.bindText(QStringLiteral("KOD"), kod);
    const db::RowSet &rows = query.open();
    if (rows.isEmpty())
        return std::nullopt;
    return TemsilciBilgisi{rows.text(0, QStringLiteral("ACIKLAMA")), rows.text(0, QStringLiteral("CEPTEL")),
                           rows.text(0, QStringLiteral("EMAIL"))};
}

QString VeritabaniVersiyonu(db::Connection &connection)
{
    db::Query query(connection, SqlVersiyon);
    const db::RowSet &rows = query.open();
    return rows.isEmpty() ? QString() : rows.text(0, QStringLiteral("VERSIYON"));
}

Entries AppShellSozlesmesi()
{
    // Each entry holds a name, the statement, its call form, sample parameters, the result columns
    // to check and a last list left empty. The AyniCari entry checks no named column because its
    // count column carries no alias.
    return {
        {QStringLiteral("TfrmListeMain.DovizKuruGetir"),
         SqlDovizKuru,
         CallForm::Statement,
         {integer(QStringLiteral("DOVIZ_ID"), 2)},
         {QStringLiteral("DOVIZ_DEGER")},
         {}},
        {QStringLiteral("TfrmListeMain.AyniCariVarmi"),
         SqlAyniCari,
         CallForm::Statement,
         {text(QStringLiteral("AYNIKOD"), QStringLiteral("OZKAN"))},
         {},
         {}},
        {QStringLiteral("TfrmListeMain.TemsilciBilgisiGoster"),
         SqlTemsilci,
         CallForm::Statement,
         {text(QStringLiteral("KOD"), QStringLiteral("P01"))},
         {QStringLiteral("ACIKLAMA"), QStringLiteral("CEPTEL"), QStringLiteral("EMAIL")},
         {}},
        {QStringLiteral("TfrmListeMain.TimerVersiyonKontrolTimer"),
         SqlVersiyon,
         CallForm::Statement,
         {},
         {QStringLiteral("VERSIYON")},
         {}},
    };
}
