/*
 * Builds the read-only product information panel and later fills it by object name. The
 * constructor gives every label, field and group panel a fixed objectName. doldur, temizle,
 * iskontoBasliklari, alanGorunur and gruplariDuzenle then find those widgets with findChild; only
 * the note box is kept as a pointer. The Alanlar table ties each field to the search-result column
 * it shows. Visibility is set per widget through alanGorunur first, and gruplariDuzenle then
 * derives each discount group from its fields, so it must run after those calls.
 */
#include "catalogue/urunbilgipaneli.h"

#include "db/rowset.h"
#include "platform/format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Each field is right-aligned, read-only and at most 110 pixels wide. The discount groups narrow
// theirs further to 70.
QLineEdit *saltOkunur(const char *ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMaximumWidth(110);
    return e;
}

QLabel *etiket(const char *ad, const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

// The fields and the columns of the search result they show.
const std::pair<const char *, const char *> Alanlar[] = {
    {"numListeFiat", "liste_fiat"},  {"numGenel1", "ORAN1"},
    {"numGenel2", "ORAN2"},          {"numGenel3", "ORAN3"},
    {"numSatir1", "ORAN4"},          {"numSatir2", "ORAN5"},
    {"numSatir3", "ORAN6"},          {"numSatir4", "ORAN7"},
    {"numNetMaliyet", "netmaliyet"}, {"numKdvNetMaliyet", "KDVNETMALIYET"},
};

} // namespace

TUrunBilgiPaneli::TUrunBilgiPaneli(QWidget *parent) : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent)
{
    setObjectName(QStringLiteral("pnlIskonto"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);

    // Builds a single-field column with the caption above one field. It is used for the list price
    // and for both costs.
    auto sutun = [this](const char *etiketAdi, const QString &etiketMetni, const char *alanAdi) {
        auto *kutu = new QWidget(this);
        auto *v = new QVBoxLayout(kutu);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        v->addWidget(etiket(etiketAdi, etiketMetni, kutu));
        v->addWidget(saltOkunur(alanAdi, kutu));
        return kutu;
    };
    l->addWidget(sutun("lblListeFiat", QStringLiteral("Liste Fiyatı"), "numListeFiat"));

    // Each group: a panel of its labels above a panel of its fields, hidden together when none
    // of the group's fields is visible.
    auto grup = [this](const char *etiketPanel, const char *alanPanel,
                       const QList<QPair<const char *, const char *>> &adlar, const QStringList &basliklar) {
        auto *kutu = new QWidget(this);
        auto *v = new QVBoxLayout(kutu);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        auto *ust = new QWidget(kutu);
        ust->setObjectName(QString::fromLatin1(etiketPanel));
        auto *alt = new QWidget(kutu);
        alt->setObjectName(QString::fromLatin1(alanPanel));
        auto *ul = new QHBoxLayout(ust);
        auto *al = new QHBoxLayout(alt);
        ul->setContentsMargins(0, 0, 0, 0);
        al->setContentsMargins(0, 0, 0, 0);
        // Labels and fields are paired by position: the i-th entry of adlar names both the label
        // and the field. basliklar.value(i) gives an empty caption when there are fewer captions
        // than names.
        for (int i = 0; i < adlar.size(); ++i) {
            auto *lbl = new QLabel(basliklar.value(i), ust);
            lbl->setObjectName(QString::fromLatin1(adlar.at(i).first));
            lbl->setMinimumWidth(60);
            ul->addWidget(lbl);
            auto *alan = saltOkunur(adlar.at(i).second, alt);
            alan->setMaximumWidth(70);
            al->addWidget(alan);
        }
        v->addWidget(ust);
        v->addWidget(alt);
        return kutu;
    };
    // These captions stay in place until iskontoBasliklari sets the texts from the settings.
    l->addWidget(grup("pnlGenel1", "pnlGenel2",
                      {{"lblGenel1", "numGenel1"}, {"lblGenel2", "numGenel2"}, {"lblGenel3", "numGenel3"}},
                      {QStringLiteral("İsk1"), QStringLiteral("İsk2"), QStringLiteral("İsk3")}));
    l->addWidget(grup("pnlSatir1", "pnlSatir2",
                      {{"lblSatir1", "numSatir1"},
                       {"lblSatir2", "numSatir2"},
                       {"lblSatir3", "numSatir3"},
                       {"lblSatir4", "numSatir4"}},
                      {QStringLiteral("İsk1"), QStringLiteral("Kmp"), QStringLiteral("İsk6"), QStringLiteral("İsk7")}));
    l->addWidget(sutun("lblNetMaliyet", QStringLiteral("Net Maliyet"), "numNetMaliyet"));
    l->addWidget(sutun("lblKdvNetMaliyet", QStringLiteral("Kdvli Net Maliyet"), "numKdvNetMaliyet"));
    // The note box takes the remaining width (stretch 1) and is limited to 60 pixels in height.
    m_memBilgi = new QPlainTextEdit(this);
    m_memBilgi->setObjectName(QStringLiteral("memBilgi"));
    m_memBilgi->setReadOnly(true);
    m_memBilgi->setMaximumHeight(60);
    l->addWidget(m_memBilgi, 1);
}

void TUrunBilgiPaneli::doldur(const db::RowSet &rs, int kayit, const QString &urunNotu)
{
    // A field is emptied when the row set lacks its column or the value is null, so a result
    // without cost columns shows blanks instead of zero. Otherwise the real value is shown through
    // format::money.
    for (const auto &[alan, sutun] : Alanlar) {
        auto *e = findChild<QLineEdit *>(QString::fromLatin1(alan));
        const int i = rs.indexOf(QString::fromLatin1(sutun));
        e->setText(i < 0 || rs.isNull(kayit, i) ? QString() : format::money(rs.real(kayit, i)));
    }
    m_memBilgi->setPlainText(urunNotu);
}

void TUrunBilgiPaneli::temizle()
{
    // Empties the same ten fields that doldur fills, and the note.
    for (const auto &[alan, sutun] : Alanlar)
        findChild<QLineEdit *>(QString::fromLatin1(alan))->clear();
    m_memBilgi->clear();
}

void TUrunBilgiPaneli::iskontoBasliklari(const QStringList &basliklar)
{
    // General discounts 1-3, line discounts 4-7.
    for (int i = 0; i < 3; ++i)
        findChild<QLabel *>(QStringLiteral("lblGenel%1").arg(i + 1))->setText(basliklar.value(i));
    for (int i = 0; i < 4; ++i)
        findChild<QLabel *>(QStringLiteral("lblSatir%1").arg(i + 1))->setText(basliklar.value(i + 3));
}

void TUrunBilgiPaneli::alanGorunur(const QString &ad, bool gorunur)
{
    // A name with no matching child is ignored, so a column layout may name widgets this panel
    // does not have.
    if (QWidget *w = findChild<QWidget *>(ad))
        w->setVisible(gorunur);
}

void TUrunBilgiPaneli::gruplariDuzenle()
{
    // isHidden reports an explicit hide even before the panel itself is shown, whereas isVisible
    // would then report every field as invisible. A field that cannot be found counts as hidden.
    auto gizliMi = [this](const char *ad) {
        QWidget *w = findChild<QWidget *>(QString::fromLatin1(ad));
        return !w || w->isHidden();
    };
    // The general group stays visible while at least one of its fields is visible. Its label panel
    // and field panel follow the same flag.
    const bool genel = !(gizliMi("numGenel1") && gizliMi("numGenel2") && gizliMi("numGenel3"));
    alanGorunur(QStringLiteral("pnlGenel1"), genel);
    alanGorunur(QStringLiteral("pnlGenel2"), genel);
    const bool satir = !(gizliMi("numSatir1") && gizliMi("numSatir2") && gizliMi("numSatir3"));
    alanGorunur(QStringLiteral("pnlSatir1"), satir);
    alanGorunur(QStringLiteral("pnlSatir2"), satir);
}
