/*
 * Asks, before an order is placed, how it is shipped and optionally whether its balance is
 * followed. The constructor only builds the widgets. The first show runs FormShow, which loads the
 * customer's shipping types into m_tipler and turns the combo into a three-column table list, or
 * into a free text field when there are none. cmbSevkSekliChange mirrors the chosen row of
 * m_tipler into the two read-only fields. btnTamamClick accepts only with a real choice, after
 * which sevkTipi and bakiyeTakibi give the answers.
 */
#include "basket/siparisbilgi.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/query.h"
#include "platform/sinir.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmSiparisBilgi::TfrmSiparisBilgi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_context(context), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    auto *duzen = new QVBoxLayout(this);

    grpSevkSekli = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    grpSevkSekli->setObjectName(QStringLiteral("grpSevkSekli"));
    auto *sevkDuzen = new QFormLayout(grpSevkSekli);
    cmbSevkSekli = new QComboBox(grpSevkSekli);
    cmbSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    cmbSevkSekli->setMinimumWidth(300);
    sevkDuzen->addRow(cmbSevkSekli);
    txtAciklama = new QLineEdit(grpSevkSekli);
    txtAciklama->setObjectName(QStringLiteral("txtAciklama"));
    txtAciklama->setReadOnly(true);
    sevkDuzen->addRow(QStringLiteral("Son sipariş"), txtAciklama);
    txtDetay = new QPlainTextEdit(grpSevkSekli);
    txtDetay->setObjectName(QStringLiteral("txtDetay"));
    txtDetay->setReadOnly(true);
    txtDetay->setMaximumHeight(60);
    sevkDuzen->addRow(QStringLiteral("Açıklama"), txtDetay);
    duzen->addWidget(grpSevkSekli);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    grpBakiyeTakibi->setObjectName(QStringLiteral("grpBakiyeTakibi"));
    auto *bakiyeDuzen = new QVBoxLayout(grpBakiyeTakibi);
    cmbBakiyeTakibi = new QComboBox(grpBakiyeTakibi);
    cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    // bakiyeTakibi returns the item data (BVAR or BYOK), not the caption; the first item is the
    // default.
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    cmbBakiyeTakibi->setCurrentIndex(0);
    bakiyeDuzen->addWidget(cmbBakiyeTakibi);
    // The group is hidden when the company setting is off, and bakiyeTakibi then returns empty
    // instead of the hidden combo's value.
    grpBakiyeTakibi->setVisible(m_context.properties().BakiyeTakibi);
    duzen->addWidget(grpBakiyeTakibi);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    duzen->addWidget(btnTamam, 0, Qt::AlignRight);

    sinir::baglan(btnTamam, &QPushButton::clicked, this, &TfrmSiparisBilgi::btnTamamClick);
    // Connected before FormShow fills the combo, so clearing and refilling it there also runs
    // cmbSevkSekliChange.
    sinir::baglan(cmbSevkSekli, &QComboBox::currentIndexChanged, this, &TfrmSiparisBilgi::cmbSevkSekliChange);
}

void TfrmSiparisBilgi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag keeps FormShow to the first show, so hiding and showing the dialog again does not
    // requery the types or rebuild the list.
    if (!m_gosterildi) {
        m_gosterildi = true;
        sinir::calistir(this, [this] { FormShow(); });
    }
}

void TfrmSiparisBilgi::FormShow()
{
    const TProgramUser &user = m_context.user();
    db::Query query(m_dbSirket, SqlCariSepetSevkTipiGetir);
    query.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    // TIP tells the procedure whether the logged-in user is a representative rather than the
    // customer.
    query.bindBool(QStringLiteral("TIP"), user.plasiyer());
    m_tipler = query.open();

    // clear() moves the index to -1, and cmbSevkSekliChange then clears the two fields, since
    // m_tipler already holds the new result.
    cmbSevkSekli->clear();
    if (m_tipler.isEmpty()) {
        // No list for the customer: the user types the shipping type.
        cmbSevkSekli->setEditable(true);
        return;
    }
    // A drop-down list with the three columns, keyed by SEVK_TIPI.
    auto *model = new QStandardItemModel(m_tipler.rowCount(), 3, cmbSevkSekli);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    for (int satir = 0; satir < m_tipler.rowCount(); ++satir) {
        model->setItem(satir, 0, new QStandardItem(m_tipler.text(satir, QStringLiteral("SEVK_TIPI"))));
        model->setItem(satir, 1, new QStandardItem(m_tipler.text(satir, QStringLiteral("SEVK_ACIKLAMA"))));
        model->setItem(satir, 2, new QStandardItem(m_tipler.text(satir, QStringLiteral("SEVK_DETAY"))));
    }
    auto *liste = new QTableView(cmbSevkSekli);
    liste->setObjectName(QStringLiteral("cmbSevkSekliListe"));
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->verticalHeader()->hide();
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->setMinimumWidth(700);
    cmbSevkSekli->setEditable(false);
    cmbSevkSekli->setModel(model);
    cmbSevkSekli->setView(liste);
    // Column 0 (SEVK_TIPI) is what the closed combo shows, and so what sevkTipi returns.
    cmbSevkSekli->setModelColumn(0);
    cmbSevkSekli->setCurrentIndex(0);
    // Called directly so the fields show row 0 whether or not setting the index emitted a change.
    cmbSevkSekliChange();
}

void TfrmSiparisBilgi::cmbSevkSekliChange()
{
    const int satir = cmbSevkSekli->currentIndex();
    // Guards index -1 (an empty or cleared combo) and any index past the rows of m_tipler.
    if (satir < 0 || satir >= m_tipler.rowCount()) {
        txtAciklama->clear();
        txtDetay->clear();
        return;
    }
    // The row's SEVK_DETAY goes to the "Son sipariş" field and its SEVK_ACIKLAMA to the "Açıklama"
    // field.
    txtAciklama->setText(m_tipler.text(satir, QStringLiteral("SEVK_DETAY")));
    txtDetay->setPlainText(m_tipler.text(satir, QStringLiteral("SEVK_ACIKLAMA")));
}

QString TfrmSiparisBilgi::sevkTipi() const
{
    return cmbSevkSekli->currentText();
}

QString TfrmSiparisBilgi::bakiyeTakibi() const
{
    return m_context.properties().BakiyeTakibi ? cmbBakiyeTakibi->currentData().toString() : QString();
}

void TfrmSiparisBilgi::btnTamamClick()
{
    // With a list, index 0 is the placeholder row, so only rows from 1 on count as a choice;
    // without a list, a text of spaces alone counts as none. Example: row 0 left selected gives
    // the warning and the dialog stays open.
    const bool secimYok =
        m_tipler.isEmpty() ? cmbSevkSekli->currentText().trimmed().isEmpty() : cmbSevkSekli->currentIndex() <= 0;
    if (secimYok) {
        MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), MesajDikkat);
        return;
    }
    accept();
}
