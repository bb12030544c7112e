/*
 * Builds a lookup dialog whose left panel gains a labelled filter edit and a matching grid column
 * each time TextEditCreate is called. The field names and the edits are kept in two parallel
 * lists, in the order they were created. "Bul" turns the filter texts into a parameterised
 * statement through sorgu(), runs it on the company connection and fills the grid. Picking a row
 * with "Tamam", a double click or Enter in the grid copies that row's ReturnField into ReturnValue
 * and accepts; "İptal" clears ReturnValue and rejects. An event filter on the grid's table view
 * moves the default button, so Enter searches from the filters and picks from the grid.
 */
#include "catalogue/baserehberform.h"

#include "app/core/settings.h"
#include "db/query.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fixed panel width and vertical steps: filter n has its label at kEtiketUst + kAralik*n and its
// edit at kEditUst + kAralik*n, so filter 1 has its label at y 84 and its edit at y 102.
constexpr int kSolPanelGenisligi = 185;
constexpr int kEtiketUst = 40;
constexpr int kEditUst = 58;
constexpr int kAralik = 44;

// Amounts of the customer and basket lists go through the formatting helper.
bool paraAlani(const QString &alan)
{
    // The match ignores case, so "tutar" or "Bakiye_R" also get the money format and right
    // alignment.
    return alan.compare(QLatin1String("BAKIYE_R"), Qt::CaseInsensitive) == 0 ||
           alan.compare(QLatin1String("TUTAR"), Qt::CaseInsensitive) == 0;
}

} // namespace

TBaseRehberForm::TBaseRehberForm(db::Connection &dbSirket, QWidget *parent) : QDialog(parent), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("BaseRehberForm"));
    resize(800, 560);

    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);

    m_pnlLeft = new QWidget(this);
    m_pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    m_pnlLeft->setFixedWidth(kSolPanelGenisligi);
    ana->addWidget(m_pnlLeft);

    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_pnlLeft);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(6, kEtiketUst, 173, 30);
    // Bul is the default button, so Enter in any filter edit searches. Tamam and İptal have
    // autoDefault turned off, so they never take Enter over.
    m_btnBul->setDefault(true);
    sinir::baglan(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);

    auto *sag = new QVBoxLayout;
    ana->addLayout(sag, 1);

    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdRehber"));
    m_grid->tableView()->setObjectName(QStringLiteral("grdRehberTableView"));
    // The dialog watches the table view's focus in eventFilter so that it can move the default
    // button.
    m_grid->tableView()->installEventFilter(this);
    m_grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sag->addWidget(m_grid, 1);
    sinir::baglan(m_grid, &Grid::cellDoubleClicked, this, [this](int, const QString &) { btnEvetClick(); });
    // grdRehberTableViewKeyPress: Enter in the grid picks.
    sinir::baglan(m_grid, &Grid::enterPressed, this, [this](int) { btnEvetClick(); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmRehber"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mmRehper"));
    sinir::baglan(excel, &QAction::triggered, this, &TBaseRehberForm::mmRehperClick);
    // The click point is mapped from viewport coordinates to the screen, so the Excel menu opens
    // under the cursor.
    sinir::baglan(m_grid->tableView(), &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &pos) { m_menu->popup(m_grid->tableView()->viewport()->mapToGlobal(pos)); });

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    m_btnEvet = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    m_btnEvet->setAutoDefault(false);
    m_btnHayir = new QPushButton(QStringLiteral("İptal"), this);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    m_btnHayir->setAutoDefault(false);
    dugmeler->addWidget(m_btnEvet);
    dugmeler->addWidget(m_btnHayir);
    sag->addLayout(dugmeler);
    sinir::baglan(m_btnEvet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
    sinir::baglan(m_btnHayir, &QPushButton::clicked, this, &TBaseRehberForm::btnHayirClick);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString &alan, const QString &baslik, int genislik)
{
    auto *etiket = new QLabel(QStringLiteral("  ") + baslik, m_pnlLeft);
    etiket->setObjectName(QStringLiteral("Label") + alan);
    etiket->setAutoFillBackground(true);
    QPalette palet = etiket->palette();
    palet.setColor(QPalette::Window, QColor(128, 128, 128));
    palet.setColor(QPalette::WindowText, Qt::white);
    etiket->setPalette(palet);
    // fPos is still this filter's index here; it is incremented only after the column has been
    // added.
    etiket->setGeometry(6, kEtiketUst + kAralik * fPos, 175, 22);

    auto *edit = new QLineEdit(m_pnlLeft);
    // The edit's object name is the field name, which showEvent compares with FocusControlName.
    edit->setObjectName(alan);
    edit->setGeometry(6, kEditUst + kAralik * fPos, 173, 25);
    edit->raise();

    // m_alanlar and m_filtreler stay aligned by index, and sorgu() pairs them by position.
    m_alanlar << alan;
    m_filtreler << edit;

    GridColumn sutun = gridColumn(alan, alan, baslik, genislik);
    if (paraAlani(alan))
        sutun.format(format::ParaFormati).align(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addColumn(sutun);

    ++fPos;
    // "Bul" stays under the last filter field.
    m_btnBul->move(6, kEditUst + kAralik * (fPos - 1) + 25 + 12);
    // With two filters (fPos 2) the button is at y 58 + 44 + 25 + 12 = 139, and the panel's
    // minimum height follows the button's bottom edge plus 12.
    m_pnlLeft->setMinimumHeight(m_btnBul->geometry().bottom() + 12);
    // Tab goes through the filters in their order, then to "Bul".
    if (m_filtreler.size() > 1)
        setTabOrder(m_filtreler.at(m_filtreler.size() - 2), edit);
    // Each new edit is chained after the previous one and before Bul, so the last edit created
    // always hands Tab to Bul.
    setTabOrder(edit, m_btnBul);
}

void TBaseRehberForm::gorunumAyarla(const TProperties &ayarlar)
{
    QPalette palet = palette();
    palet.setColor(QPalette::Window, colorFromBgr(ayarlar.P_FormColor()));
    setPalette(palet);
    m_grid->setNamedStyle(GridStyleName::EvenRow, {colorFromBgr(ayarlar.P_GridFirstColor()), QColor(), {}});
    m_grid->setNamedStyle(GridStyleName::OddRow, {colorFromBgr(ayarlar.P_GridNextColor()), QColor(), {}});
    m_grid->setNamedStyle(
        GridStyleName::Selection,
        {colorFromBgr(ayarlar.P_GridActiveColor()), colorFromBgr(ayarlar.P_GridActiveTextColor()), {}});
}

RehberSorgusu TBaseRehberForm::sorgu() const
{
    QStringList filtreler;
    for (const QLineEdit *edit : m_filtreler)
        filtreler << edit->text();
    // Filter texts are read as typed, empty ones included, in the order the fields were created.
    return rehberSorgusu(TableName, m_alanlar, filtreler, fKisit, SortField);
}

void TBaseRehberForm::btnBulClick()
{
    const RehberSorgusu s = sorgu();
    db::Query sorgu(m_dbSirket, s.metin);
    // Each parameter of the built query is bound by name, with its own type, before the statement
    // is opened.
    for (const db::Param &p : s.parametreler)
        sorgu.bind(p.name, p.value, p.type);
    db::RowSet satirlar = sorgu.open();
    // The flag is set only after open returns, so the pick buttons do nothing until a search has
    // filled the grid.
    fSQL = true;
    m_grid->setRowSet(std::move(satirlar));
    // Moving focus to the grid also makes Enter pick instead of search, through the focus-in
    // handling in eventFilter.
    m_grid->tableView()->setFocus(Qt::OtherFocusReason);
}

void TBaseRehberForm::btnEvetClick()
{
    // Nothing is picked before a search or from an empty result, and the dialog stays open.
    if (!fSQL || m_grid->rowCount() == 0)
        return;
    int kayit = m_grid->currentRecord();
    // When there is no current record, the first row is returned.
    if (kayit < 0)
        kayit = 0;
    ReturnValue = m_grid->rowSet().text(kayit, ReturnField);
    accept();
}

void TBaseRehberForm::btnHayirClick()
{
    // ReturnValue is cleared so that a caller reading it after a cancel gets an empty string.
    ReturnValue.clear();
    reject();
}

void TBaseRehberForm::grdRehberEnter()
{
    // Enter belongs to the grid (a pick) while it has the focus.
    m_btnBul->setDefault(false);
}

void TBaseRehberForm::grdRehberExit()
{
    m_btnBul->setDefault(true);
}

void TBaseRehberForm::mmRehperClick()
{
    SaveToExcel(*m_grid);
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first edit whose field name equals FocusControlName gets the focus; an unknown name
    // leaves Qt's default focus.
    if (FocusControlName.isEmpty())
        return;
    for (QLineEdit *edit : std::as_const(m_filtreler)) {
        if (edit->objectName() == FocusControlName) {
            edit->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

bool TBaseRehberForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->tableView()) {
        if (event->type() == QEvent::FocusIn)
            grdRehberEnter();
        else if (event->type() == QEvent::FocusOut)
            grdRehberExit();
    }
    // Events are only observed here and are always passed on to the base implementation.
    return QDialog::eventFilter(watched, event);
}
