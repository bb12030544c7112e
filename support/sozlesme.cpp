#include "support/sozlesme.h"

#include "support/hataaciklama.h"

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
    };
}
