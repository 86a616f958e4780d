/*
 * Shows RES register rows from setRes, through dsRes, in a read-only grid, with the current row's
 * municipality and street in two read-only edits below. The grid is sorted by switching setRes
 * between the ascending and descending index that PripravIndexy defines for each field. So
 * PripravIndexy must run after the dataset opens, before SeradPodleSloupce can choose an index,
 * and ZavriRes removes both. F12, a double-click or Enter in the grid accept; Escape rejects;
 * bCancel records which one closed the window. Each show sorts by the grid's SortIndex column, or
 * by column 1 (Název) when that is negative.
 */
#include "ds2012/module/fResView.h"

#include "controls/ADBEdit.h"
#include "controls/ADBGrid.h"
#include "controls/ASpeedButton.h"
#include "controls/DBFieldLink.h"
#include "controls/dVulImgList.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBDataSet.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmRView::TfrmRView(QWidget* pOwner) : QDialog(pOwner)
{
    setWindowTitle(QStringLiteral("Prohlížeč databáze RES"));
    // CustomizeWindowHint without a close or minimise hint leaves only the title and the maximise
    // button, so the window is closed through the actions.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    resize(944, 577);

    // Both objects are owned by the dialog as Qt children. Binding dsRes to setRes lets the grid
    // and the lower edits follow the dataset's current row.
    setRes = new TFIBDataSet(this);
    dsRes = new TDataSource(this);
    dsRes->SetDataSet(setRes);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titulek = new QWidget(this);
    titulek->setAutoFillBackground(true);
    QPalette sedy = titulek->palette();
    sedy.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    sedy.setColor(QPalette::WindowText, Qt::white);
    titulek->setPalette(sedy);
    auto* titulekLayout = new QHBoxLayout(titulek);
    titulekLayout->setContentsMargins(8, 2, 4, 2);
    auto* nadpis = new QLabel(QStringLiteral("Prohlížeč databáze RES"), titulek);
    QFont bold = nadpis->font();
    bold.setBold(true);
    nadpis->setFont(bold);
    titulekLayout->addWidget(nadpis, 1);

    aOk = new QAction(this);
    aOk->setToolTip(QStringLiteral("Přijmout"));
    aOk->setShortcut(Qt::Key_F12);
    aCancel = new QAction(this);
    aCancel->setToolTip(QStringLiteral("Storno"));
    aCancel->setShortcut(Qt::Key_Escape);
    aFind = new QAction(this);
    aFind->setToolTip(QStringLiteral("Hledej"));
    aFind->setShortcut(Qt::Key_F3);
    // WindowShortcut context lets F12, Escape and F3 work wherever the focus is inside this
    // window.
    for (QAction* action : {aOk, aCancel, aFind}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(aOk, &QAction::triggered, this, [this] { Vyber(false); });
    connect(aCancel, &QAction::triggered, this, [this] { Vyber(true); });
    btnOk = new TASpeedButton(titulek);
    btnCancel = new TASpeedButton(titulek);
    // Each tuple pairs a title-bar button with the action it triggers and the image index it
    // shows. setDefaultAction gives the button the action's tooltip and trigger.
    for (auto [button, action, image] : {std::tuple{btnOk, aOk, 43}, std::tuple{btnCancel, aCancel, 44}}) {
        button->setDefaultAction(action);
        if (dmVulImgList)
            button->SetImages(dmVulImgList->imgList16);
        button->SetImageIndex(image);
        button->setAutoRaise(true);
        titulekLayout->addWidget(button);
    }
    layout->addWidget(titulek);

    grdRES = new TADBGrid(this);
    grdRES->SetDataSource(dsRes);
    grdRES->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRES->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The form sorts by its own indexes; the grid only reports the title click.
    grdRES->ColumnsSort = false;
    grdRES->SetColumnsResize(true);
    grdRES->HotFind = true;
    grdRES->Find = true;
    grdRES->DoLocate = true;
    // Column order matters: index 1 (NAZEV) is the default sort column in showEvent, and CZANIK is
    // sorted by DATZAN through PoleSloupce.
    const struct
    {
        const char* pole;
        const char* titulek;
        int sirka;
    } sloupce[] = {{"ICO", "IČO", 70},     {"NAZEV", "Název", 300}, {"OBEC", "Obec", 150},
                   {"ULICE", "Ulice", 150}, {"PSC", "PSČ", 50},      {"ZUJ", "ZÚJ", 55},
                   {"CZANIK", "Zánik", 40}, {"DATVZN", "Vznik", 75}, {"DATZAN", "Zánik", 75}};
    for (const auto& s : sloupce) {
        TGridColumn column;
        column.FieldName = QString::fromLatin1(s.pole);
        column.Caption = QString::fromUtf8(s.titulek);
        column.Width = s.sirka;
        grdRES->Columns().append(column);
    }
    grdRES->ColumnsChanged();
    // The filter lets the dialog take Enter before the grid does.
    grdRES->installEventFilter(this);
    // A title click passes pPrepnout true, so clicking the same column again flips the direction.
    connect(grdRES, &TAVulDbGrid::TitleClick, this, [this](int pColumn) { SeradPodleSloupce(pColumn, true); });
    connect(grdRES, &TAVulDbGrid::DblClick, this, [this] { Vyber(false); });
    layout->addWidget(grdRES, 1);

    auto* dole = new QWidget(this);
    auto* doleLayout = new QHBoxLayout(dole);
    doleLayout->setContentsMargins(8, 4, 8, 4);
    // Each edit is bound to a field of dsRes through a TDBFieldLink it takes ownership of, so its
    // text follows the current row.
    auto pole = [&](const QString& pPopisek, const QString& pPole) {
        doleLayout->addWidget(new QLabel(pPopisek, dole));
        auto* edit = new TADBEdit(dole);
        edit->SetField(std::make_unique<TDBFieldLink>(dsRes, pPole));
        edit->SetReadOnly(true);
        doleLayout->addWidget(edit, 1);
        return edit;
    };
    edtObec = pole(QStringLiteral("Obec:"), QStringLiteral("OBEC"));
    edtUlice = pole(QStringLiteral("Ulice:"), QStringLiteral("ULICE"));
    layout->addWidget(dole);
}

TfrmRView::~TfrmRView() = default;

QString TfrmRView::PoleSloupce(int pColumn) const
{
    // An out-of-range column gives an empty name, which SeradPodleSloupce treats as nothing to
    // sort.
    if (pColumn < 0 || pColumn >= grdRES->Columns().size())
        return QString();
    const QString pole = grdRES->Columns()[pColumn].FieldName;
    // The mark of dissolution sorts by the date it stands for.
    return pole == QLatin1String("CZANIK") ? QStringLiteral("DATZAN") : pole;
}

void TfrmRView::PripravIndexy()
{
    // Clearing first keeps repeated calls from adding the same definitions twice.
    setRes->IndexDefs().Clear();
    for (int i = 0; i < setRes->FieldCount(); ++i) {
        const QString pole = setRes->Fields(i)->FieldName();
        // For field NAZEV this defines idx_NAZEV_A and idx_NAZEV_D. The names must match the ones
        // built in SeradPodleSloupce.
        setRes->IndexDefs().Add(QStringLiteral("idx_%1_A").arg(pole), pole, ixCaseInsensitive, QString(), pole);
        setRes->IndexDefs().Add(QStringLiteral("idx_%1_D").arg(pole), pole, TIndexOptions(ixDescending | ixCaseInsensitive),
                                pole, pole);
    }
}

void TfrmRView::ZavriRes()
{
    // A closed dataset is left alone.
    if (!setRes->Active())
        return;
    setRes->Close();
    // The dataset is closed first, then its active index name is dropped, then the definitions.
    // This leaves nothing of the old order for the next PripravIndexy.
    setRes->SetIndexName(QString());
    setRes->IndexDefs().Clear();
}

void TfrmRView::SeradPodleSloupce(int pColumn, bool pPrepnout)
{
    const QString pole = PoleSloupce(pColumn);
    // With no field or a closed dataset, neither the order nor the grid header changes.
    if (pole.isEmpty() || !setRes->Active())
        return;
    const QString vzestupne = QStringLiteral("idx_%1_A").arg(pole);
    const QString sestupne = QStringLiteral("idx_%1_D").arg(pole);
    const QString aktualni = setRes->IndexName();
    bool az;
    // When toggling, any order other than this field's ascending index gives ascending. For
    // example, idx_NAZEV_A goes to descending, idx_NAZEV_D goes back to ascending, and idx_OBEC_D
    // goes to ascending on NAZEV. Without toggling, only this field's descending index stays
    // descending, so a reopened form keeps its direction.
    if (pPrepnout)
        az = aktualni.compare(vzestupne, Qt::CaseInsensitive) != 0;
    else
        az = aktualni.compare(sestupne, Qt::CaseInsensitive) != 0;
    setRes->SetIndexName(az ? vzestupne : sestupne);
    // The header colour and sort arrow follow the direction just chosen.
    grdRES->ColorTitle(pColumn);
    grdRES->SetSortIndicator(pColumn, az, true);
}

void TfrmRView::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // Reset on every show, so the result counts as a cancel until Vyber sets it.
    bCancel = true;
    const int sloupec = grdRES->SortIndex() >= 0 ? grdRES->SortIndex() : 1;
    SeradPodleSloupce(sloupec, false);
    // Incremental find searches the field the grid is sorted by; for CZANIK that is DATZAN.
    grdRES->SetFindField(PoleSloupce(sloupec));
    grdRES->setFocus();
}

bool TfrmRView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == grdRES && pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        // Both Return and keypad Enter accept. Returning true keeps the key from the grid.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Vyber(false);
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void TfrmRView::Vyber(bool pCancel)
{
    // bCancel is set before accept or reject, so it is already valid when the dialog's exec
    // returns.
    bCancel = pCancel;
    pCancel ? reject() : accept();
}
