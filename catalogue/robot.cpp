/*
 * Maintains a table of correct words and their wrong spellings in the company database, edited
 * through a form with two upper-casing edits and a read-only list. RobotHizmeti runs the list,
 * lookup, insert, update and delete statements and replaces Turkish letters before storing.
 * TfrmRobot keeps the record being worked on in m_kayit and moves between the browsing, adding and
 * editing states of TBaseForm. Leaving the correct-word edit either loads the stored record for
 * that word or starts a new one. Saving or deleting clears the form and reloads the list.
 */
#include "catalogue/robot.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// Builds one input parameter named by a Latin-1 string; tamsayi below does the same for integers.
db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

db::Param tamsayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

// Only the first row is read, and an empty row set gives no record.
std::optional<RobotKaydi> ilkKayit(const db::Result &sonuc)
{
    const db::RowSet &rs = sonuc.first();
    if (rs.isEmpty())
        return std::nullopt;
    return RobotKaydi{rs.integer(0, QStringLiteral("inckeyno")), rs.text(0, QStringLiteral("d_kelime")),
                      rs.text(0, QStringLiteral("y_kelime"))};
}

void buyukHarf(QLineEdit *edit)
{
    // Only textEdited is watched, so text that the code sets is left unchanged. The cursor is put
    // back after setText because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
        const QString buyuk = format::turkish().toUpper(t);
        if (buyuk != t) {
            const int yer = edit->cursorPosition();
            edit->setText(buyuk);
            edit->setCursorPosition(yer);
        }
    });
}

} // namespace

// --- RobotHizmeti ---

QString RobotHizmeti::normallestir(QString kelime)
{
    // Each character of turkce is replaced by the character at the same position in yerine, so the
    // two strings must be the same length. For example, ŞİŞLİ becomes SISLI and ı becomes I.
    // Lower-case ğ, ş, ç, ö and ü are not in the table and stay as they are.
    static const QString turkce = QStringLiteral("İĞŞıÇÖÜ");
    static const QString yerine = QStringLiteral("IGSICOU");
    for (int i = 0; i < turkce.size(); ++i)
        kelime.replace(turkce.at(i), yerine.at(i));
    return kelime;
}

db::RowSet RobotHizmeti::liste() const
{
    db::Result sonuc = m_dbSirket.execute(SqlRobotListesi);
    // No row set gives an empty RowSet; otherwise the first one is moved out of the result.
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

std::optional<RobotKaydi> RobotHizmeti::kelimeBul(const QString &dogru) const
{
    return ilkKayit(m_dbSirket.execute(SqlRobotKelime, {metin("d_kelime", dogru)}));
}

std::optional<RobotKaydi> RobotHizmeti::kayitBul(qint64 inckeyno) const
{
    return ilkKayit(m_dbSirket.execute(SqlRobotKayit, {tamsayi("inckeyno", inckeyno)}));
}

void RobotHizmeti::kaydet(RobotKaydi &kayit)
{
    // Both words are normalised in place, so the caller's record holds the stored form afterwards.
    kayit.dogru = normallestir(kayit.dogru);
    kayit.yanlis = normallestir(kayit.yanlis);
    // A key of 0 marks a record that is not stored yet. It is inserted, then looked up by its
    // correct word to learn the key the database gave it. If that lookup finds nothing, the key
    // stays 0.
    if (kayit.inckeyno == 0) {
        m_dbSirket.execute(SqlRobotEkle, {metin("d_kelime", kayit.dogru), metin("y_kelime", kayit.yanlis)});
        if (const std::optional<RobotKaydi> yeni = kelimeBul(kayit.dogru))
            kayit.inckeyno = yeni->inckeyno;
        return;
    }
    m_dbSirket.execute(SqlRobotDegistir, {metin("d_kelime", kayit.dogru), metin("y_kelime", kayit.yanlis),
                                          tamsayi("inckeyno", kayit.inckeyno)});
}

void RobotHizmeti::sil(qint64 inckeyno)
{
    m_dbSirket.execute(SqlRobotSil, {tamsayi("inckeyno", inckeyno)});
}

// --- TfrmRobot ---

TfrmRobot::TfrmRobot(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : TBaseForm(parent), m_hizmet(dbSirket)
{
    setObjectName(QStringLiteral("TfrmRobot"));
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
    resize(760, 520);
    // The main window's colour.
    QPalette p = palette();
    // The colour comes from the settings as a BGR value and is converted by colorFromBgr.
    p.setColor(QPalette::Window, colorFromBgr(context.properties().P_FormColor()));
    setPalette(p);
    setAutoFillBackground(true);

    auto *form = new QFormLayout;
    edtDogru = new QLineEdit(this);
    edtDogru->setObjectName(QStringLiteral("edtDogru"));
    buyukHarf(edtDogru);
    edtYanlis = new QLineEdit(this);
    edtYanlis->setObjectName(QStringLiteral("edtYanlis"));
    buyukHarf(edtYanlis);
    form->addRow(QStringLiteral("Doğru Kelime"), edtDogru);
    form->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis);
    icerik()->addLayout(form);
    grdStok = new Grid(this);
    grdStok->setObjectName(QStringLiteral("grdStok"));
    grdStok->setColumns({gridColumn(QStringLiteral("grdStokDBTableView1inckeyno"), QStringLiteral("inckeyno"),
                                    QStringLiteral("Sıra No"), 60),
                         gridColumn(QStringLiteral("grdStokDBTableView1d_kelime"), QStringLiteral("d_kelime"),
                                    QStringLiteral("Doğru Kelime"), 200),
                         gridColumn(QStringLiteral("grdStokDBTableView1y_kelime"), QStringLiteral("y_kelime"),
                                    QStringLiteral("Yanlış Kelimeler"), 400)});
    // The list is read-only and selects whole rows; records are changed through the two edits.
    grdStok->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStok->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    icerik()->addWidget(grdStok, 1);
    enterIleIlerlet();

    // Losing focus on edtDogru triggers edtDogruExit through eventFilter.
    edtDogru->installEventFilter(this);
    // Typing in the bound field edits a stored record.
    sinir::baglan(edtYanlis, &QLineEdit::textEdited, this, [this] {
        // Typing on a loaded record switches from browsing to editing. While adding, or with no
        // record loaded, the state stays as it is.
        if (durum() == Durum::Gezinme && m_kayit)
            setDurum(Durum::Duzenleme);
    });
    sinir::baglan(grdStok, &Grid::cellDoubleClicked, this, [this] { grdStokDBTableView1DblClick(); });
}

void TfrmRobot::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    // FormShow runs on the first show only.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

bool TfrmRobot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtDogru && event->type() == QEvent::FocusOut)
        sinir::calistir(this, [this] { edtDogruExit(); });
    return TBaseForm::eventFilter(watched, event);
}

void TfrmRobot::listeyiAc()
{
    grdStok->setRowSet(m_hizmet.liste());
}

void TfrmRobot::FormShow()
{
    // The list, and a new record to fill.
    listeyiAc();
    setDurum(Durum::Gezinme);
    btnEkleClick();
}

void TfrmRobot::edtDogruExit()
{
    const QString dogru = edtDogru->text();
    // An empty word leaves both the record and the state unchanged.
    if (dogru.isEmpty())
        return;
    // The word as it would be stored, so that a word typed with Turkish letters finds its record.
    if (std::optional<RobotKaydi> bulunan = m_hizmet.kelimeBul(RobotHizmeti::normallestir(dogru))) {
        m_kayit = std::move(bulunan);
        edtYanlis->setText(m_kayit->yanlis);
        setDurum(Durum::Gezinme);
        return;
    }
    // If a new record is already being added, it is reused and edtYanlis keeps its text; otherwise
    // kayitEkle starts a fresh one and clears that edit.
    if (durum() != Durum::Ekleme) {
        kayitEkle();
        setDurum(Durum::Ekleme);
    }
    // The word is stored in the record as typed. Normalisation happens only in
    // RobotHizmeti::kaydet.
    m_kayit->dogru = dogru;
}

void TfrmRobot::grdStokDBTableView1DblClick()
{
    const int satir = grdStok->currentRecord();
    // A double-click with no current row, or on an empty grid, does nothing.
    if (satir < 0 || grdStok->rowCount() == 0)
        return;
    // The record is re-read by its key instead of being taken from the grid row. A key that is no
    // longer found leaves the form unchanged.
    if (std::optional<RobotKaydi> bulunan =
            m_hizmet.kayitBul(grdStok->rowSet().integer(satir, QStringLiteral("inckeyno")))) {
        m_kayit = std::move(bulunan);
        edtDogru->setText(m_kayit->dogru);
        edtYanlis->setText(m_kayit->yanlis);
        setDurum(Durum::Gezinme);
    }
}

void TfrmRobot::kayitEkle()
{
    m_kayit = RobotKaydi{};
    // Only the wrong-spellings edit is cleared; the correct word stays for edtDogruExit to copy
    // into the record.
    edtYanlis->clear();
}

bool TfrmRobot::kayitKaydet()
{
    // Both words are needed; an incomplete record stays as it is, without a message.
    if (!m_kayit || edtDogru->text().isEmpty() || edtYanlis->text().isEmpty())
        return false;
    // The edit texts are copied in unnormalised; kaydet normalises them and writes them back into
    // m_kayit.
    m_kayit->dogru = edtDogru->text();
    m_kayit->yanlis = edtYanlis->text();
    m_hizmet.kaydet(*m_kayit);
    // kayitYok then clears the edits, reloads the list and drops m_kayit, so the saved key is not
    // kept in the form.
    kayitYok();
    return true;
}

bool TfrmRobot::kayitMevcut() const
{
    // A record counts as stored only when its key is positive.
    return m_kayit && m_kayit->inckeyno > 0;
}

bool TfrmRobot::kayitSil()
{
    // Declining the question leaves everything unchanged and returns false.
    if (!SorguGoster(QStringLiteral("Kayıt Silinecek eminmisiniz")))
        return false;
    m_hizmet.sil(m_kayit->inckeyno);
    kayitYok();
    return true;
}

void TfrmRobot::kayitIptal()
{
    // A new record is dropped, a stored one shows its words again.
    if (m_kayit && m_kayit->inckeyno > 0)
        m_kayit = m_hizmet.kayitBul(m_kayit->inckeyno);
    else
        m_kayit.reset();
    edtYanlis->setText(m_kayit ? m_kayit->yanlis : QString());
    setDurum(Durum::Gezinme);
    edtDogru->setFocus();
    edtDogru->setText(m_kayit ? m_kayit->dogru : QString());
}

void TfrmRobot::kayitYok()
{
    edtDogru->setFocus();
    edtDogru->clear();
    // The list is reloaded so that a just saved or deleted record shows at once.
    listeyiAc();
    m_kayit.reset();
    edtYanlis->clear();
    setDurum(Durum::Gezinme);
}
