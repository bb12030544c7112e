/*
 * Lists the support library's two SQL statements with sample bind values, so the contract test can
 * run each one.
 */
#include "support/sozlesme.h"

#include "support/hataaciklama.h"
#include "support/kucukpencereler.h"

using namespace db::contract;

Entries SupportSozlesmesi()
{
    return {
        {QStringLiteral("TfrmHataAciklama.btnTekrarDeneClick"),
         SqlSiparisTekrarDene,
         CallForm::Statement,
         {integer(QStringLiteral("SIPARIS_NO"), 1)},
         {},
         {}},
        {QStringLiteral("TfrmIstekSikayet.btnGonderClick"),
         SqlIstekSikayet,
         CallForm::Statement,
         {text(QStringLiteral("CARIKOD"), ornek("bayi")), text(QStringLiteral("KAYITID"), ornek("bayi")),
          text(QStringLiteral("MESSAGE"), QStringLiteral("Kampanya listesini mail ile alabilir miyiz?"))},
         {},
         {}},
    };
}
