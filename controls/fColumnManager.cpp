/*
 * Lets the user choose and order a grid's visible columns. The left list holds every field of the
 * grid's dataset and the right one the visible columns; buttons and double-clicks copy, delete and
 * move right-list entries. Each entry carries its field name in an item role, and only those names
 * and the right list's order matter when accepting rebuilds the columns in done. The default
 * button sets the flag read through Default() and rejects, leaving the columns untouched. Without
 * a grid or dataset the lists stay empty and the dialog rejects itself once shown.
 */
#include "controls/fColumnManager.h"

#include "controls/ADBGrid.h"
#include "platform/dataset/DataSet.h"
#include "platform/ui/MessageService.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace MessageBoxFlags;

namespace {
// Item roles for the shown name and the field name; RebuildColumns reads only the field name.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
}

TACol TACol::FromField(const TField& pField)
{
    return {pField.FieldName(), pField.DisplayLabel()};
}

TACol TACol::FromColumn(const TGridColumn& pColumn)
{
    return {pColumn.FieldName, pColumn.Caption};
}

QString TACol::ListText() const
{
    // The field name is added only when it differs, e.g. caption "Cena" of field CENA lists as
    // "Cena (CENA)".
    return DisplayName == FieldName ? DisplayName : DisplayName + QStringLiteral(" (%1)").arg(FieldName);
}

TfrmColumnManager::TfrmColumnManager(QWidget* pOwner, TADBGrid* pGrid) : QDialog(pOwner), fvGrid(pGrid)
{
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(314, 424);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorToQColor(clInfoBk, p));
    setPalette(p);
    setAutoFillBackground(true);

    listAll = new QListWidget(this);
    listAll->setGeometry(8, 8, 121, 373);
    listVis = new QListWidget(this);
    listVis->setGeometry(156, 8, 121, 373);
    const auto tool = [this](int x, int y, const char* picture) {
        auto* b = new QToolButton(this);
        b->setGeometry(x, y, 23, 22);
        b->setIcon(QIcon(QString::fromLatin1(picture)));
        b->setAutoRaise(true);
        return b;
    };
    btnRem = tool(131, 169, ":/grid/arrow-left.png");
    btnAdd = tool(131, 197, ":/grid/arrow-right.png");
    btnUp = tool(279, 169, ":/grid/arrow-up.png");
    btnDown = tool(279, 197, ":/grid/arrow-down.png");
    const int panelTop = 424 - 34;
    btnOK = new QPushButton(QIcon(QStringLiteral(":/grid/ok.png")), QStringLiteral("OK (F12)"), this);
    btnOK->setGeometry(143, panelTop + 5, 80, 25);
    btnStorno = new QPushButton(QIcon(QStringLiteral(":/grid/cancel.png")), QStringLiteral("Storno"), this);
    btnStorno->setGeometry(231, panelTop + 5, 75, 25);
    btnDefault = new QPushButton(QStringLiteral("Defaultní nastavení"), this);
    btnDefault->setGeometry(8, panelTop + 5, 109, 25);
    // No button becomes default on focus, so Enter presses none of them; OK is reached by click or
    // F12.
    btnOK->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    btnDefault->setAutoDefault(false);

    connect(btnAdd, &QToolButton::clicked, this, &TfrmColumnManager::btnAddClick);
    connect(listAll, &QListWidget::itemDoubleClicked, this, &TfrmColumnManager::btnAddClick);
    connect(btnRem, &QToolButton::clicked, this, &TfrmColumnManager::btnRemClick);
    connect(listVis, &QListWidget::itemDoubleClicked, this, &TfrmColumnManager::btnRemClick);
    connect(btnUp, &QToolButton::clicked, this, &TfrmColumnManager::btnUpClick);
    connect(btnDown, &QToolButton::clicked, this, &TfrmColumnManager::btnDownClick);
    connect(btnDefault, &QPushButton::clicked, this, &TfrmColumnManager::btnDefaultClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Filling the lists here also sets FNothingToShow, which showEvent acts on.
    FormShow();
}

TfrmColumnManager::~TfrmColumnManager() = default;

void TfrmColumnManager::Append(QListWidget* pList, const TACol& pCol)
{
    auto* item = new QListWidgetItem(pCol.ListText(), pList);
    item->setData(kEntryRole, pCol.DisplayName);
    item->setData(kNameRole, pCol.FieldName);
}

void TfrmColumnManager::FormShow()
{
    listAll->clear();
    listVis->clear();
    TDataSet* ds = fvGrid ? fvGrid->DataSet() : nullptr;
    FNothingToShow = !ds;
    if (!ds)
        return;
    for (int f = 0; f < ds->FieldCount(); ++f)
        Append(listAll, TACol::FromField(*ds->Fields(f)));
    for (const TGridColumn& c : fvGrid->Columns())
        if (c.Visible)
            Append(listVis, TACol::FromColumn(c));
}

void TfrmColumnManager::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (FNothingToShow)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TfrmColumnManager::btnAddClick()
{
    QListWidgetItem* item = listAll->currentItem();
    if (!item)
        return;
    // A clone, so the left list keeps the field and the same field may be added again; the new
    // entry becomes current.
    listVis->addItem(item->clone());
    listVis->setCurrentRow(listVis->count() - 1);
}

void TfrmColumnManager::btnRemClick()
{
    const int row = listVis->currentRow();
    if (row < 0)
        return;
    delete listVis->takeItem(row);
    // Selection moves to the entry above; removing the first entry leaves none selected.
    listVis->setCurrentRow(row > 0 ? row - 1 : -1);
}

void TfrmColumnManager::btnUpClick()
{
    const int row = listVis->currentRow();
    if (row <= 0)
        return;
    // The entry is taken out and reinserted one row up with its data, and the selection follows
    // it.
    listVis->insertItem(row - 1, listVis->takeItem(row));
    listVis->setCurrentRow(row - 1);
}

void TfrmColumnManager::btnDownClick()
{
    const int row = listVis->currentRow();
    if (row < 0 || row >= listVis->count() - 1)
        return;
    listVis->insertItem(row + 1, listVis->takeItem(row));
    listVis->setCurrentRow(row + 1);
}

void TfrmColumnManager::btnDefaultClick()
{
    // No is the default answer. Only Yes sets the flag, and the dialog then closes as rejected, so
    // done does not rebuild.
    const int answer = MessageService().MessageBox(
        QStringLiteral("Pro nastavení defaultního rozvržení sloupců je třeba znovu otevřít grid!\r\n\r\n"
                       "Chcete provést defaultní rozvržení sloupců?"),
        QStringLiteral("Dotaz"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer != MessageBoxResults::IDYES)
        return;
    fvDefault = true;
    reject();
}

void TfrmColumnManager::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape)
        reject();
    else if (pEvent->key() == Qt::Key_F12 && btnOK->isEnabled())
        accept();
    else
        QDialog::keyPressEvent(pEvent);
}

void TfrmColumnManager::done(int pResult)
{
    // accept() and reject() both end here; only Accepted with a dataset still present rebuilds.
    if (pResult == QDialog::Accepted && fvGrid && fvGrid->DataSet())
        RebuildColumns();
    QDialog::done(pResult);
}

void TfrmColumnManager::RebuildColumns()
{
    TDataSet* ds = fvGrid->DataSet();
    QList<TGridColumn> copies;
    // Snapshot of the current columns, taken because the grid's column list is replaced below.
    for (const TGridColumn& c : fvGrid->Columns()) {
        TGridColumn copy;  // only the six settings the manager keeps
        copy.FieldName = c.FieldName;
        copy.Alignment = c.Alignment;
        copy.Width = c.Width;
        copy.Caption = c.Caption;
        copy.TitleAlignment = c.TitleAlignment;
        copy.Visible = c.Visible;
        copies.append(copy);
    }
    QList<TGridColumn> columns;
    // Right-list order becomes column order. An entry reuses the first existing column of its
    // field when that column is visible and wider than 0, so a field listed twice gets two equal
    // columns. Otherwise a fresh column is built from the field, and a name the dataset no longer
    // has is dropped.
    for (int k = 0; k < listVis->count(); ++k) {
        const QString name = listVis->item(k)->data(kNameRole).toString();
        const TGridColumn* copy = nullptr;
        for (const TGridColumn& c : copies) {
            if (c.FieldName == name) {
                copy = &c;
                break;
            }
        }
        if (copy && copy->Visible && copy->Width > 0) {
            columns.append(*copy);
        } else if (TField* field = ds->FindField(name)) {
            TGridColumn c;
            c.FieldName = field->FieldName();
            c.Caption = field->DisplayLabel();
            // a field's display width is its size in characters (10 for other kinds),
            // taken as pixels; numbers stand to the right
            c.Width = field->Size() > 0 ? field->Size() : 10;
            const TFieldStorage storage = FieldStorageOf(field->DataType());
            c.Alignment = storage == TFieldStorage::Integer || storage == TFieldStorage::Float ? taRightJustify : taLeftJustify;
            c.TitleAlignment = c.Alignment;
            columns.append(c);
        }
    }
    // Hidden columns keep their settings and follow the shown ones.
    for (const TGridColumn& c : copies)
        if (!c.Visible)
            columns.append(c);
    // ColumnsChanged lets the grid take up the new list; the default flag is cleared since a
    // layout was just set.
    fvGrid->Columns() = columns;
    fvGrid->ColumnsChanged();
    fvDefault = false;
}
