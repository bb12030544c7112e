#pragma once

#include "db/value.h"

#include <QList>
#include <QString>
#include <QStringList>

class AppContext;
class QWidget;
class TProperties;
namespace db {
class Connection;
}

// The lookup windows ("rehber"): one generic window that picks a customer, a product, an open
// basket, an order, a brand or a complementary group. TRehber fills the empty TBaseRehberForm for
// one of the kinds below and returns the picked row's value.

// The lookup kinds, in their fixed order (0-10).
enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};
constexpr int RehberTurSayisi = rbMarka + 1;

// One searchable field: a filter edit on the left and a grid column.
struct RehberAlani
{
    QString alan;   // field of the source; also the filter edit's objectName
    QString baslik; // label and column caption
    int genislik = 80;
};

// What a kind shows and returns. The source and the field names are fixed here: nothing typed
// by a user or sent by a caller ever becomes a field name or a source.
struct RehberTanimi
{
    QString baslik;    // window caption
    QString kaynak;    // TableName: the table or view followed by "where 1=1"
    QString donenAlan; // ReturnField
    QList<RehberAlani> alanlar;
    QString siralama;   // SortField; empty for none
    QString odak;       // FocusControlName; empty for none
    int genislik = 800; // window width
};

const RehberTanimi &rehberTanimi(TRehberListType tur);

// A restriction appended to the lookup's condition: an SQL fragment with its own bound parameters.
// The parameters must not be named F<n> (those are the filter edits') and must differ from those of
// the other restrictions of the same lookup.
struct RehberKisit
{
    QString parca;
    db::Params parametreler;

    // A fragment the company database itself supplies (the representative's customer restriction
    // PLSKISIT of the login answer): appended as it stands.
    static RehberKisit sql(const QString &parca) { return {parca, {}}; }
    // The dealer's linked accounts: "AND AYNICARI <> '' AND AYNICARI =" with the group key bound.
    static RehberKisit ayniCari(const QString &ayniCari);
    // The representative's own open baskets: "and plasiyer_kodu=" with the code bound.
    static RehberKisit plasiyer(const QString &plasiyerKodu);
};
using RehberKisitlari = QList<RehberKisit>;

// The company database's restriction texts (PlasiyerCariKisit), in order, as restrictions.
RehberKisitlari rehberKisitlari(const QStringList &sqlParcalari);

// The statement of "Bul" and its parameters.
struct RehberSorgusu
{
    QString metin;
    db::Params parametreler;
};

// "select " + fields + " from " + source, then for every non-empty filter
//   " and dbo.kv_EngChange(<field>,'') LIKE dbo.kv_EngChange(:F<i>,'')"
// with F<i> = "%" + TurkceHarfCevir(filter) + "%" (i: the field's position), then the restriction
// fragments in order, then " ORDER BY " + sort when there is one. Lines are joined with line breaks.
// filtreler holds one text per field (missing ones count as empty). Throws std::invalid_argument when
// restriction parameters clash.
RehberSorgusu rehberSorgusu(const QString &kaynak, const QStringList &alanlar, const QStringList &filtreler,
                            const RehberKisitlari &kisitlar, const QString &siralama);

// The parameter name of the filter edit at a position ("F0", "F1", ...).
QString rehberFiltreParametresi(int konum);

class TRehber
{
public:
    // Runs one lookup modally on the company connection and writes the picked value into deger
    // (empty when the window was closed without a pick). zorunlu marks the representative's
    // mandatory choice at start-up; what an empty result means is the caller's to decide. The
    // settings give the window the main window's colour and row styles (nullptr: plain looks).
    static void RehberCreate(db::Connection &dbSirket, TRehberListType tur, bool zorunlu, QString &deger,
                             const RehberKisitlari &kisitlar = {}, const TProperties *ayarlar = nullptr,
                             QWidget *parent = nullptr);
    // The same on the context's company connection, with the main window's looks and as its child.
    static void RehberCreate(AppContext &context, TRehberListType tur, bool zorunlu, QString &deger,
                             const RehberKisitlari &kisitlar = {});
};
