/*
 * Builds the search-criteria panel pnlSearchNew: a quick-search field, supplier, category, vehicle
 * and stock-state lists, two check boxes and the action buttons, laid out on a two-row grid. The
 * window fills the lists through the Doldur and Ekle methods and reads the criteria back through
 * kriterler, metinler or gecmisKaydi. It hears the user's requests only through signals. Every
 * search request, whether from the Bul button, actBul or Enter in a criterion, reaches araIstendi
 * through m_actBul. Choosing a main category or a vehicle make empties the list that depends on it
 * and asks the window to refill it.
 */
#include "catalogue/aramakriterpaneli.h"

#include "catalogue/aramakolonlari.h"
#include "catalogue/kriterlistesi.h"
#include "platform/sinir.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel *etiket(const char *ad, const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

QComboBox *combo(const char *ad, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(ad));
    // Combos reserve room for ten characters and size to that minimum instead of their longest
    // item, so long names do not widen the grid.
    c->setMinimumContentsLength(10);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QPushButton *dugme(const char *ad, const QString &metin, QWidget *parent)
{
    auto *b = new QPushButton(metin, parent);
    b->setObjectName(QString::fromLatin1(ad));
    return b;
}

} // namespace

TAramaKriterPaneli::TAramaKriterPaneli(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlSearchNew"));
    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(4, 4, 4, 4);
    izgara->setHorizontalSpacing(6);
    izgara->setVerticalSpacing(3);

    m_edtHizliArama = new QLineEdit(this);
    m_edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    m_edtHizliArama->setMinimumWidth(220);
    // Input is forced to upper case, with the Turkish pairs (i/İ, ı/I).
    // A pasted text may come decomposed (I + combining dot above): it is composed first, so that it
    // finds what the typed letter finds.
    sinir::baglan(m_edtHizliArama, &QLineEdit::textEdited, this, [this](const QString &metin) {
        const QString buyuk =
            QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin.normalized(QString::NormalizationForm_C));
        // Nothing is rewritten when the text is already upper case, so the cursor and the undo
        // history stay as they were.
        if (buyuk == metin)
            return;
        const int imlec = m_edtHizliArama->cursorPosition();
        // setText does not emit textEdited, so this handler does not run again for its own
        // rewrite.
        m_edtHizliArama->setText(buyuk);
        // Composing can shorten the text: five pasted characters with the cursor at 5 may become
        // four, and the cursor is then clamped to 4.
        m_edtHizliArama->setCursorPosition(qMin(imlec, int(buyuk.size())));
    });

    m_cmbMarka = combo("cmbMarka", this);
    m_cmbMarka->setEditable(true);
    // NoInsert: typed text is filtered through the completer but never added to the list.
    // kriterler reads currentText, so a typed name that is not in the list still reaches MARKA.
    m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    m_cmbMarka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_cmbMarka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_lblTedarikci = etiket("lblTedarikci", QStringLiteral("Tedarikçi"), this);
    m_lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_lblTedarikci->setCursor(Qt::PointingHandCursor);
    // Clicks on the label are handled in eventFilter, which emits tedarikciIstendi on release.
    m_lblTedarikci->installEventFilter(this);

    m_cmbAna = combo("cmbAna", this);
    // Index 0 is a blank item with data " ", and nothing starts selected. kriterler sends ANAGRUP
    // only above index 0, so choosing the blank item sets no main group.
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    m_cmbAna->setCurrentIndex(-1);
    m_cmbAlt1 = combo("cmbAlt1", this);
    // The same blank item in cmbAlt1 does count in kriterler, because index 0 is at least 0, and
    // it gives ALTGRUP1 the value " ".
    m_cmbAlt1->addItem(QString(), QStringLiteral(" "));
    m_cmbAlt1->setCurrentIndex(-1);
    m_cmbAlt2 = combo("cmbAlt2", this);
    m_cmbAracMarka = combo("cmbAracMarka", this);
    m_cmbModel = combo("cmbModel", this);

    m_cmbDurum = combo("cmbDurum", this);
    m_cmbDurum->addItem(QString(), QStringLiteral(" "));
    const struct
    {
        const char *simge, *metin, *kod;
    } durumlar[] = {{"durum_var", "Var", "S1"},
                    {"durum_kritik", "Kritik", "S2"},
                    {"durum_yol", "Tedarik Sürecinde", "S3"},
                    {"durum_siparis", "Sipariş İle", "S4"},
                    {"durum_yok", "Yok", "S5"},
                    {"durum_ara", "Arayınız", "S6"},
                    {"durum_malkabul", "Mal Kabul Aşamasında", "S7"}};
    // After the blank item at index 0, the seven states fill indexes 1 to 7, with codes S1 to S7
    // as data and the catalogue status pictures.
    for (const auto &d : durumlar)
        m_cmbDurum->addItem(aramaSimgesi(QLatin1String(d.simge)), QString::fromUtf8(d.metin), QLatin1String(d.kod));
    m_cmbDurum->setCurrentIndex(-1);

    m_chkKmp = new QCheckBox(QStringLiteral("Kampanya"), this);
    m_chkKmp->setObjectName(QStringLiteral("chkKmp"));
    m_chkYeni = new QCheckBox(QStringLiteral("Yeni Ürün"), this);
    m_chkYeni->setObjectName(QStringLiteral("chkYeni"));
    // The two hidden fields hold what setMuadil and setTamamlayici put there. They enter kriterler
    // and metinler like the visible criteria.
    m_edtMuadil = new QLineEdit(this);
    m_edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    m_edtMuadil->hide();
    m_edtTamamlayici = new QLineEdit(this);
    m_edtTamamlayici->setObjectName(QStringLiteral("edtTamamlayici"));
    m_edtTamamlayici->hide();

    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    // The button and plain Enter in any criterion both trigger this action, so araIstendi is
    // emitted from one place only.
    sinir::baglan(m_actBul, &QAction::triggered, this, [this] { Q_EMIT araIstendi(); });
    m_btnBul = dugme("btnBul", QStringLiteral("Bul"), this);
    m_btnBul->setDefault(true);
    sinir::baglan(m_btnBul, &QPushButton::clicked, m_actBul, &QAction::trigger);
    m_btnTemizle = dugme("btnTemizle", QStringLiteral("Temizle"), this);
    m_btnTemizle->setToolTip(QStringLiteral("F3"));
    sinir::baglan(m_btnTemizle, &QPushButton::clicked, this, [this] { Q_EMIT temizleIstendi(); });
    m_btnOnceki = dugme("btnOnceki", QStringLiteral("<"), this);
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnOnceki->setMaximumWidth(32);
    sinir::baglan(m_btnOnceki, &QPushButton::clicked, this, [this] { Q_EMIT oncekiIstendi(); });
    m_btnGorunum = dugme("btnGorunum", QStringLiteral("Katalog Görünüm"), this);
    m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    // Stays hidden until firmaEkranUyarla shows it; setKatalogGorunum only changes its caption.
    m_btnGorunum->hide();
    sinir::baglan(m_btnGorunum, &QPushButton::clicked, this, [this] { Q_EMIT gorunumIstendi(); });
    m_btnDurdur = dugme("btnDurdur", QStringLiteral("Durdur"), this);
    m_btnDurdur->setToolTip(QStringLiteral("Aramayı durdur (Esc)"));
    m_btnDurdur->hide();
    // Its room stays when it hides: showing it for a search does not lay the page out again (and
    // repaint the whole result grid) at the start of every search.
    QSizePolicy yer = m_btnDurdur->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    m_btnDurdur->setSizePolicy(yer);
    sinir::baglan(m_btnDurdur, &QPushButton::clicked, this, [this] { Q_EMIT durdurIstendi(); });
    m_lblAramaDurumu = etiket("lblAramaDurumu", QString(), this);

    izgara->addWidget(etiket("lblHizliArama", QStringLiteral("Hızlı Arama"), this), 0, 0);
    izgara->addWidget(m_edtHizliArama, 0, 1, 1, 3);
    izgara->addWidget(m_lblTedarikci, 0, 4);
    izgara->addWidget(m_cmbMarka, 0, 5);
    izgara->addWidget(etiket("lblAracMarka", QStringLiteral("Araç Marka"), this), 0, 6);
    izgara->addWidget(m_cmbAracMarka, 0, 7);
    izgara->addWidget(etiket("lblAracModel", QStringLiteral("Araç Model"), this), 0, 8);
    izgara->addWidget(m_cmbModel, 0, 9);
    izgara->addWidget(m_chkKmp, 0, 10);
    izgara->addWidget(m_chkYeni, 0, 11);
    // The long captions break into two lines where the screen is narrow (1280 pixels).
    const auto iki = [this](const char *ad, const QString &metin) {
        QLabel *l = etiket(ad, metin, this);
        l->setWordWrap(true);
        return l;
    };
    izgara->addWidget(iki("lblAnaKategori", QStringLiteral("Ürün Ana Kategori")), 1, 0);
    izgara->addWidget(m_cmbAna, 1, 1);
    izgara->addWidget(iki("lblAltKategori", QStringLiteral("Ürün Alt Kategori")), 1, 2);
    izgara->addWidget(m_cmbAlt1, 1, 3);
    izgara->addWidget(iki("lblAltGrup2", QStringLiteral("Alt Ürün Grubu 2")), 1, 4);
    izgara->addWidget(m_cmbAlt2, 1, 5);
    izgara->addWidget(etiket("lblStokDurumu", QStringLiteral("Stok Durumu"), this), 1, 6);
    izgara->addWidget(m_cmbDurum, 1, 7);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(4);
    dugmeler->addWidget(m_btnOnceki);
    dugmeler->addWidget(m_btnBul);
    dugmeler->addWidget(m_btnTemizle);
    dugmeler->addWidget(m_btnGorunum);
    dugmeler->addWidget(m_btnDurdur); // last: the room it keeps is at the row's end
    dugmeler->addWidget(m_lblAramaDurumu);
    // The button row spans grid columns 8 to 11 of the second row, under the vehicle-model field
    // and the two check boxes.
    izgara->addLayout(dugmeler, 1, 8, 1, 4);
    // Room to spare goes to the quick-search field (up to its width) and the category lists first.
    for (int kolon : {1, 3, 5, 7, 9})
        izgara->setColumnStretch(kolon, 1);
    // Column 12 holds no widget. It takes the largest share of spare width, 2 against 1 for each
    // list column.
    izgara->setColumnStretch(12, 2);

    // cmbAnaPropertiesChange: a chosen main category loads its sub-categories afresh.
    sinir::baglan(m_cmbAna, &QComboBox::currentIndexChanged, this, [this] {
        // An empty text, whether nothing is chosen or the blank item is, loads nothing. So
        // temizle's reset of cmbAna leaves cmbAlt1 alone, and temizle clears cmbAlt1 itself.
        if (m_cmbAna->currentText().isEmpty())
            return;
        m_cmbAlt1->clear();
        m_cmbAlt1->setCurrentIndex(-1);
        Q_EMIT anaKategoriSecildi();
    });
    // cmbAracMarkaPropertiesChange: the models of the chosen make.
    sinir::baglan(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, [this] {
        // The models are cleared on every change, including a cleared make, but new models are
        // asked for only when a make is chosen.
        m_cmbModel->clear();
        m_cmbModel->setCurrentIndex(-1);
        if (!m_cmbAracMarka->currentText().isEmpty())
            Q_EMIT aracMarkaSecildi();
    });

    // btnBul is the default button of the criteria: Enter in any of them searches.
    for (QWidget *kriter :
         std::initializer_list<QWidget *>{m_edtHizliArama, m_cmbMarka, m_cmbAna, m_cmbAlt1, m_cmbAlt2, m_cmbAracMarka,
                                          m_cmbModel, m_cmbDurum, m_chkKmp, m_chkYeni})
        kriter->installEventFilter(this);
    // An editable combo's keys reach its line edit, so that is filtered too. For the line edit,
    // qobject_cast gives null, and the open-list check does not apply.
    m_cmbMarka->lineEdit()->installEventFilter(this);
}

bool TAramaKriterPaneli::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the event, so the label and the field do not also handle it
    // themselves.
    if (watched == m_lblTedarikci && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT tedarikciIstendi();
        return true;
    }
    if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        // edtHizliAramaDblClick: the whole text, ready to be typed over.
        m_edtHizliArama->selectAll();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(event);
        // Only plain Enter searches; Enter with Shift, Ctrl or another modifier passes on to the
        // widget.
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && tus->modifiers() == Qt::NoModifier) {
            // An open list of a combo takes Enter for its own choice.
            auto *c = qobject_cast<QComboBox *>(watched);
            if (!(c && c->view()->isVisible())) {
                m_actBul->trigger();
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

AramaKriterleri TAramaKriterPaneli::kriterler() const
{
    AramaKriterleri k;
    // Free text is composed (NFC), so pasted decomposed letters match typed ones. List data is
    // passed on as stored.
    const auto nfc = [](const QString &metin) { return metin.normalized(QString::NormalizationForm_C); };
    k.METIN = nfc(m_edtHizliArama->text());
    k.MARKA = nfc(m_cmbMarka->currentText());
    // "%" is appended to the main group's data: data "12" gives ANAGRUP "12%".
    if (m_cmbAna->currentIndex() > 0)
        k.ANAGRUP = m_cmbAna->currentData().toString() + QLatin1Char('%');
    if (m_cmbAlt1->currentIndex() >= 0)
        k.ALTGRUP1 = m_cmbAlt1->currentData().toString();
    if (m_cmbAlt2->currentIndex() >= 0)
        k.ALTGRUP2 = m_cmbAlt2->currentData().toString();
    k.ARACMARKA = nfc(m_cmbAracMarka->currentText());
    k.ARACMODEL = nfc(m_cmbModel->currentText());
    k.MUADIL = nfc(m_edtMuadil->text());
    k.TAMAMLAYICI = nfc(m_edtTamamlayici->text());
    // Index 0, the blank state, also counts and gives STOKDURUM " "; only −1 leaves it unset.
    if (m_cmbDurum->currentIndex() >= 0)
        k.STOKDURUM = m_cmbDurum->currentData().toString();
    k.KMP = m_chkKmp->isChecked();
    k.YENI = m_chkYeni->isChecked();
    return k;
}

AramaKriterMetinleri TAramaKriterPaneli::metinler() const
{
    AramaKriterMetinleri m;
    const auto nfc = [](const QString &metin) { return metin.normalized(QString::NormalizationForm_C); };
    m.hizliArama = nfc(m_edtHizliArama->text());
    m.tedarikci = nfc(m_cmbMarka->currentText());
    m.anaGrup = nfc(m_cmbAna->currentText());
    m.altGrup1 = nfc(m_cmbAlt1->currentText());
    m.altGrup2 = nfc(m_cmbAlt2->currentText());
    m.aracMarka = nfc(m_cmbAracMarka->currentText());
    m.aracModel = nfc(m_cmbModel->currentText());
    m.muadil = nfc(m_edtMuadil->text());
    m.tamamlayici = nfc(m_edtTamamlayici->text());
    // stokDurumuSecili is true even for the blank item, while the state text is taken only for a
    // real state at index 1 or above.
    m.stokDurumuSecili = m_cmbDurum->currentIndex() >= 0;
    if (m_cmbDurum->currentIndex() > 0)
        m.stokDurumu = m_cmbDurum->currentText();
    m.kampanya = m_chkKmp->isChecked();
    m.yeni = m_chkYeni->isChecked();
    return m;
}

void TAramaKriterPaneli::temizle()
{
    m_edtHizliArama->clear();
    m_edtMuadil->clear();
    m_edtTamamlayici->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
    // Resetting the make runs its handler, which empties cmbModel as well; cmbModel is also
    // cleared explicitly at the end.
    m_cmbAracMarka->setCurrentIndex(-1);
    m_chkKmp->setChecked(false);
    m_chkYeni->setChecked(false);
    m_cmbModel->setCurrentIndex(-1);
    m_cmbAna->setCurrentIndex(-1);
    m_cmbDurum->setCurrentIndex(-1);
    m_cmbAlt2->setCurrentIndex(-1);
    m_cmbAlt1->clear();
    m_cmbModel->clear();
}

AramaGecmisiKaydi TAramaKriterPaneli::gecmisKaydi() const
{
    // Lists other than the stock state are recorded by their text, and the stock state by its
    // index. Categories are not recorded.
    AramaGecmisiKaydi kayit;
    kayit.hizliArama = m_edtHizliArama->text();
    kayit.kampanya = m_chkKmp->isChecked() ? 1 : 0;
    kayit.yeni = m_chkYeni->isChecked() ? 1 : 0;
    kayit.durumIndeksi = m_cmbDurum->currentIndex();
    kayit.tedarikci = m_cmbMarka->currentText();
    kayit.aracMarka = m_cmbAracMarka->currentText();
    kayit.aracModel = m_cmbModel->currentText();
    return kayit;
}

void TAramaKriterPaneli::gecmisYukle(const AramaGecmisiKaydi &kayit)
{
    m_edtHizliArama->setText(kayit.hizliArama);
    m_chkKmp->setChecked(kayit.kampanya != 0);
    m_chkYeni->setChecked(kayit.yeni != 0);
    m_cmbDurum->setCurrentIndex(kayit.durumIndeksi);
    // On the editable supplier combo this sets the text even when no item matches it.
    m_cmbMarka->setCurrentText(kayit.tedarikci);
    // The make first: its change handler loads the models the model is chosen from.
    m_cmbAracMarka->setCurrentIndex(m_cmbAracMarka->findText(kayit.aracMarka));
    // findText gives −1 for a model missing from the newly loaded list, which leaves no model
    // chosen.
    m_cmbModel->setCurrentIndex(m_cmbModel->findText(kayit.aracModel));
}

void TAramaKriterPaneli::tedarikcileriDoldur(const QStringList &tedarikciler)
{
    // A leading empty entry lets the user pick "no supplier". The list then starts with nothing
    // chosen and an empty edit text.
    FillCombo(m_cmbMarka, QStringList{QString()} + tedarikciler);
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
}

void TAramaKriterPaneli::aracMarkalariniDoldur(const QStringList &markalar)
{
    // Signals are blocked so that the refill does not run the make handler, which would clear the
    // models and might ask for new ones.
    const QSignalBlocker sessiz(m_cmbAracMarka);
    FillCombo(m_cmbAracMarka, QStringList{QString()} + markalar);
    m_cmbAracMarka->setCurrentIndex(-1);
}

void TAramaKriterPaneli::aracModelleriniDoldur(const QStringList &modeller)
{
    // Unlike the supplier and make lists, this one gets no blank first entry.
    FillCombo(m_cmbModel, modeller);
    m_cmbModel->setCurrentIndex(-1);
}

void TAramaKriterPaneli::anaKategorileriEkle(const db::RowSet &satirlar)
{
    ImageComboEkle(m_cmbAna, satirlar);
}

void TAramaKriterPaneli::altKategorileriDoldur(const db::RowSet &satirlar)
{
    ImageComboEkle(m_cmbAlt1, satirlar);
}

QString TAramaKriterPaneli::anaGrupKodu() const
{
    // Returns the raw data, without the "%" that kriterler appends. It is " " for the blank item
    // and empty when nothing is chosen.
    return m_cmbAna->currentData().toString();
}

void TAramaKriterPaneli::setBulVarsayilan(bool varsayilan)
{
    m_btnBul->setDefault(varsayilan);
}

void TAramaKriterPaneli::setAramaSuruyor(bool suruyor)
{
    m_btnDurdur->setVisible(suruyor);
    // The status text is cleared only when a search starts, so the last search's text stays
    // visible after it ends.
    if (suruyor)
        m_lblAramaDurumu->clear();
}

void TAramaKriterPaneli::setDurum(const QString &metin)
{
    m_lblAramaDurumu->setText(metin);
}

void TAramaKriterPaneli::setKatalogGorunum(bool katalog)
{
    m_btnGorunum->setText(katalog ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
}

void TAramaKriterPaneli::firmaEkranUyarla()
{
    // Shows the view switch button, which the constructor hides.
    m_btnGorunum->show();
    // 400 pixels where the screen has them; narrower rather than pushing the window off a small one.
    m_edtHizliArama->setMaximumWidth(400);
}

void TAramaKriterPaneli::hizliAramayaOdaklan()
{
    m_edtHizliArama->setFocus();
}

void TAramaKriterPaneli::setTamamlayici(const QString &liste)
{
    m_edtTamamlayici->setText(liste);
}

void TAramaKriterPaneli::setMuadil(const QString &grupKodu)
{
    m_edtMuadil->setText(grupKodu);
}

QString TAramaKriterPaneli::muadil() const
{
    return m_edtMuadil->text();
}
