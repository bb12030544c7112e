/*
 * Lists each statement of the password dialog for the contract test, with sample bound values and
 * expected result columns. It covers the representative read and write, the customer read with all
 * twelve password columns, and one customer write per terminal.
 */
#include "app/giris/sozlesme.h"

#include "app/giris/sifredegistir.h"
#include "platform/crypto.h"

using namespace db::contract;

Entries AppGirisSozlesmesi()
{
    // A digest of a sample password, so the write entries bind the same kind of value the dialog
    // writes.
    const QString yeniOzet = crypto::passwordDigest(QStringLiteral("yeni-şifre"));
    Entries liste = {
        {QStringLiteral("TfrmUserPasswordChange (plasiyer okur)"),
         SqlPlasiyerSifreOku,
         CallForm::Statement,
         {text(QStringLiteral("kodu"), ornek("temsilci"))},
         {QStringLiteral("sifre")},
         {}},
        {QStringLiteral("TfrmUserPasswordChange (plasiyer yazar)"),
         SqlPlasiyerSifreYaz,
         CallForm::Statement,
         {text(QStringLiteral("sifre"), yeniOzet), text(QStringLiteral("kodu"), ornek("temsilci"))},
         {},
         {}},
    };
    QStringList cariSifreleri;
    for (int terminal = 1; terminal <= 12; ++terminal)
        cariSifreleri << *CariSifreSutunu(terminal);
    liste.append({QStringLiteral("TfrmUserPasswordChange (cari okur)"),
                  SqlCariSifreOku,
                  CallForm::Statement,
                  {text(QStringLiteral("cari_kod"), ornek("bayi"))},
                  cariSifreleri,
                  {}});
    // Twelve write entries, each labelled with its terminal, so every fixed statement is covered.
    for (int terminal = 1; terminal <= 12; ++terminal) {
        liste.append({QStringLiteral("TfrmUserPasswordChange (cari yazar, terminal %1)").arg(terminal),
                      *SqlCariSifreYaz(terminal),
                      CallForm::Statement,
                      {text(QStringLiteral("sifre"), yeniOzet), text(QStringLiteral("cari_kod"), ornek("bayi"))},
                      {},
                      {}});
    }
    return liste;
}
