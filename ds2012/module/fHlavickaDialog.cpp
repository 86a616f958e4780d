/*
 * Builds the shared header dialog at fixed pixel positions, group by group, using TRozlozeni to
 * place label-and-edit rows inside each group. Its modal runs go through a replaceable runner.
 * Closing goes through done: Cancel always closes, OK asks OnValidate first, and other results are
 * held back while a validator is set. While OhlasovatelJeSidlo is set, the seat-address edits turn
 * read-only on show, and each focus loss in an establishment-address edit copies all six
 * establishment values into the seat.
 */
#include "ds2012/module/fHlavickaDialog.h"

#include "controls/ABitBtn.h"
#include "controls/AComboBox.h"
#include "controls/AEdit.h"
#include "controls/dVulImgList.h"
#include "core/util/DAfunc.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QGroupBox>
#include <QLabel>

namespace {

// While empty, RunDialog falls back to exec().
TDialogRunner gRunner;

constexpr int kVyskaPole = 21;

// Layout inside one group: labels and edits placed on rows in the group's own coordinates.
class TRozlozeni
{
public:
    explicit TRozlozeni(QGroupBox* pGroup) : FGroup(pGroup) {}

    // The label sits 3 pixels below the row's top so its text lines up with the 21-pixel edit. It
    // starts at 200 by 15 and is then shrunk or grown to its text by adjustSize.
    QLabel* Popisek(const QString& pText, int pX, int pY)
    {
        auto* label = new QLabel(pText, FGroup);
        label->setGeometry(pX, pY + 3, 200, 15);
        label->adjustSize();
        return label;
    }

    // Enter moves to the next field, and a given label becomes the edit's buddy so its mnemonic
    // focuses the edit.
    TAEdit* Pole(int pX, int pY, int pW, bool pJenProCteni, QLabel* pPopisek = nullptr)
    {
        auto* edit = new TAEdit(FGroup);
        edit->setGeometry(pX, pY, pW, kVyskaPole);
        edit->SetEnterIsTab(true);
        if (pJenProCteni)
            NastavJenProCteni(edit);
        if (pPopisek)
            pPopisek->setBuddy(edit);
        return edit;
    }

    TAEdit* Radek(const QString& pText, int pXPopisek, int pXPole, int pY, int pW, bool pJenProCteni)
    {
        return Pole(pXPole, pY, pW, pJenProCteni, Popisek(pText, pXPopisek, pY));
    }

private:
    QGroupBox* FGroup;
};

QGroupBox* Skupina(QWidget* pParent, const QString& pCaption, int pX, int pY, int pW, int pH)
{
    auto* group = new QGroupBox(pCaption, pParent);
    group->setGeometry(pX, pY, pW, pH);
    return group;
}

void Cislice(TAEdit* pEdit, int pMaxLength)
{
    pEdit->SetCharType(ctIntegerUnsigned);
    pEdit->setMaxLength(pMaxLength);
}

// Street, descriptive and orientation number, municipality, postcode and ZÚJ of one address.
void Adresa(QGroupBox* pGroup, TAEdit*& pUlice, TAEdit*& pCp, TAEdit*& pCo, TAEdit*& pObec, TAEdit*& pPsc,
            TAEdit*& pZuj)
{
    TRozlozeni r(pGroup);
    pUlice = r.Radek(QStringLiteral("Ulice"), 8, 48, 20, 168, false);
    pCp = r.Radek(QStringLiteral("Č.p."), 224, 258, 20, 44, false);
    pCo = r.Radek(QStringLiteral("Č.o."), 308, 340, 20, 37, false);
    pObec = r.Radek(QStringLiteral("Obec"), 8, 48, 48, 168, false);
    pPsc = r.Radek(QStringLiteral("PSČ"), 224, 258, 48, 44, false);
    pZuj = r.Radek(QStringLiteral("ZÚJ"), 8, 48, 76, 64, false);
    // The postcode takes up to 5 unsigned digits and the ZÚJ up to 6.
    Cislice(pPsc, 5);
    Cislice(pZuj, 6);
}

TABitBtn* Tlacitko(QWidget* pParent, const QString& pCaption, int pImageIndex, int pX, int pW)
{
    auto* button = new TABitBtn(pParent);
    button->setText(pCaption);
    // The image list is attached only when its module exists; the image index is set in either
    // case.
    if (dmVulImgList)
        button->SetImages(dmVulImgList->imgList16);
    button->SetImageIndex(pImageIndex);
    // All buttons share one row, 27 pixels high, at y 538.
    button->setGeometry(pX, 538, pW, 27);
    return button;
}

} // namespace

TDialogRunner SetDialogRunner(TDialogRunner pRunner)
{
    // The runner is swapped by moving, and the previous one is returned so that a test can put it
    // back.
    TDialogRunner previous = std::move(gRunner);
    gRunner = std::move(pRunner);
    return previous;
}

int RunDialog(QDialog& pDialog)
{
    return gRunner ? gRunner(pDialog) : pDialog.exec();
}

QWidget* HlavniOkno()
{
    // The first QMainWindow in the order topLevelWidgets gives is taken.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget))
            return widget;
    return nullptr;
}

void NastavJenProCteni(TAEdit* pEdit)
{
    pEdit->SetReadOnly(true);
    ApplyFieldColor(pEdit, clMenuBar);
}

THlavickaDialog::THlavickaDialog(QWidget* pOwner, const QString& pCaption, const THlavickaVolby& pVolby)
    : QDialog(pOwner)
{
    setWindowTitle(pCaption);
    setFixedSize(794, 572);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    grpInformace = Skupina(this, QStringLiteral(" Informace pro příjemce hlášení (ověřovatele)"), 8, 8, 778, 201);
    {
        TRozlozeni r(grpInformace);
        edtVerze = r.Radek(QStringLiteral("Verze datového standardu MŽP"), 8, 216, 20, 90, true);
        edtOrpKod = r.Radek(QStringLiteral("Určeno pro ORP/SOP"), 8, 216, 48, 90, true);
        edtOrpNazev = r.Pole(312, 48, 456, true);
        edtKodHlaseni = r.Radek(QStringLiteral("Kód hlášení"), 8, 216, 76, 90, true);
        edtPopisHlaseni = r.Pole(312, 76, 456, true);
        edtRok = r.Radek(QStringLiteral("Rok"), 8, 216, 104, 90, true);
        edtDatum = r.Radek(QStringLiteral("Datum vytvoření"), 324, 432, 104, 90, true);
        // edtRes is created only when asked for; otherwise it keeps the nullptr from its
        // declaration.
        if (pVolby.VerzeRes)
            edtRes = r.Radek(QStringLiteral("Verze RES"), 540, 620, 104, 90, true);
        edtOznaceni = r.Radek(QStringLiteral("Označení"), 8, 216, 132, 90, true);
        edtEvidencniCislo = r.Radek(QStringLiteral("Evidenční číslo"), 324, 432, 132, 150, true);
        edtPoznamka = r.Radek(QStringLiteral("Poznámka"), 8, 216, 160, 552, false);
    }

    grpOhlasovatel = Skupina(this, QStringLiteral(" Ohlašovatel (odesílatel)"), 8, 216, 491, 199);
    {
        TRozlozeni r(grpOhlasovatel);
        int y = 20;
        // The label and combo take one row at the current y, and y then moves on by 26. With
        // tsPrvni they stand above the IČO and push every row down by 26; with tsPosledni they
        // stand below the establishment name. With tsZadny, cmbTypSubjektu stays nullptr.
        auto typSubjektu = [&] {
            QLabel* label = r.Popisek(QStringLiteral("Typ subjektu"), 8, y);
            cmbTypSubjektu = new TAComboBox(grpOhlasovatel);
            cmbTypSubjektu->setGeometry(120, y, 361, kVyskaPole);
            cmbTypSubjektu->SetStyle(csDropDownList);
            cmbTypSubjektu->SetReadOnly(false);
            cmbTypSubjektu->SetEnterIsTab(true);
            label->setBuddy(cmbTypSubjektu);
            y += 26;
        };
        if (pVolby.TypSubjektu == THlavickaVolby::tsPrvni)
            typSubjektu();
        edtIc = r.Radek(QStringLiteral("IČO"), 8, 120, y, 100, true);
        // y += 26 is evaluated before each call, so without the choice the rows fall at y 20, 46,
        // 72, 98 and 124.
        edtProvoz = r.Radek(QStringLiteral("Kód provozovny"), 8, 120, y += 26, 150, true);
        edtZeme = r.Radek(QStringLiteral("Země"), 8, 120, y += 26, 50, true);
        edtNazevSidla = r.Radek(QStringLiteral("Název subjektu"), 8, 120, y += 26, 361, true);
        edtNazevProvozovny = r.Radek(QStringLiteral("Název provozovny"), 8, 120, y += 26, 361, true);
        // y is moved past the last row, so a trailing subject-type choice lands at 150.
        y += 26;
        if (pVolby.TypSubjektu == THlavickaVolby::tsPosledni)
            typSubjektu();
    }

    grpHlaseniVyplnil = Skupina(this, QStringLiteral("Hlášení vyplnil"), 512, 215, 274, 200);
    {
        TRozlozeni r(grpHlaseniVyplnil);
        edtJmeno = r.Radek(QStringLiteral("Jméno"), 8, 72, 20, 192, false);
        edtPrijmeni = r.Radek(QStringLiteral("Příjmení"), 8, 72, 48, 192, false);
        edtTelefonPredvolba = r.Radek(QStringLiteral("Telefon"), 8, 72, 76, 56, false);
        edtTelefon = r.Pole(132, 76, 132, false);
        edtEmail = r.Radek(QStringLiteral("E-mail"), 8, 72, 104, 192, false);
    }

    grpAdresaSidla = Skupina(this, QStringLiteral(" Adresa sídla ohlašovatele"), 8, 421, 385, 109);
    // The seat edits exist only when asked for; otherwise they stay nullptr, which
    // SetReadOnlyEdits and the address copy both check for.
    if (pVolby.AdresaSidla)
        Adresa(grpAdresaSidla, edtSidloUlice, edtSidloCp, edtSidloCo, edtSidloObec, edtSidloPsc, edtSidloZuj);
    grpAdresaProvozovny = Skupina(this, QStringLiteral(" Adresa provozovny ohlašovatele"), 401, 421, 385, 109);
    Adresa(grpAdresaProvozovny, edtProvozovnaUlice, edtProvozovnaCp, edtProvozovnaCo, edtProvozovnaObec,
           edtProvozovnaPsc, edtProvozovnaZuj);
    // Only the establishment edits are watched, and eventFilter passes every event on, so watching
    // never blocks input.
    for (TAEdit* edit : {edtProvozovnaUlice, edtProvozovnaCp, edtProvozovnaCo, edtProvozovnaObec, edtProvozovnaPsc,
                         edtProvozovnaZuj})
        edit->installEventFilter(this);

    btnPokracovat = Tlacitko(this, QStringLiteral("Pokračovat"), 43, 590, 100);
    btnPokracovat->setDefault(true);
    btnClose = Tlacitko(this, QStringLiteral("Zpět"), 44, 696, 90);
    // Both buttons close through the overridden done, so OK is validated.
    connect(btnPokracovat, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    if (pVolby.TlacitkoOpravit) {
        btnOpravit = Tlacitko(this, QStringLiteral("Upravit údaje o hlášení"), -1, 8, 180);
        // The button starts hidden. Its result, mrRetry, closes the dialog only while OnValidate
        // is unset.
        btnOpravit->setVisible(false);
        connect(btnOpravit, &QPushButton::clicked, this, [this] { done(mrRetry); });
    }
}

void THlavickaDialog::SetTypySubjektu(const QStringList& pPovoleneTypySubjektu)
{
    if (!cmbTypSubjektu)
        return;
    cmbTypSubjektu->clear();
    cmbTypSubjektu->addItems(pPovoleneTypySubjektu);
}

void THlavickaDialog::done(int pResult)
{
    // For example, mrRetry with a validator set is ignored, mrOk closes only if the validator
    // leaves canClose true, and mrCancel always closes.
    if (pResult != mrCancel && OnValidate) {
        if (pResult != mrOk)
            return;
        bool canClose = true;
        OnValidate(this, canClose);
        if (!canClose)
            return;
    }
    QDialog::done(pResult);
}

void THlavickaDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // The seat edits are made read-only on each show while the flag is set, and nothing here makes
    // them editable again.
    if (OhlasovatelJeSidlo)
        SetReadOnlyEdits();
    // Focus goes to Pokračovat after the show, so Enter continues at once.
    TrySetFocus(btnPokracovat);
}

void THlavickaDialog::SetReadOnlyEdits()
{
    for (TAEdit* edit : {edtSidloUlice, edtSidloCp, edtSidloCo, edtSidloObec, edtSidloPsc, edtSidloZuj})
        if (edit)
            NastavJenProCteni(edit);
}

bool THlavickaDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusOut && OhlasovatelJeSidlo)
        ZkopirujAdresuProvozovnyDoSidla();
    return QDialog::eventFilter(pWatched, pEvent);
}

void THlavickaDialog::ZkopirujAdresuProvozovnyDoSidla()
{
    // The establishment and seat edits are paired by position. Only existing seat edits are
    // filled, so a dialog without a seat address copies nothing.
    const TAEdit* zdroj[6] = {edtProvozovnaUlice, edtProvozovnaCp,  edtProvozovnaCo,
                              edtProvozovnaObec,  edtProvozovnaPsc, edtProvozovnaZuj};
    TAEdit* cil[6] = {edtSidloUlice, edtSidloCp, edtSidloCo, edtSidloObec, edtSidloPsc, edtSidloZuj};
    for (int i = 0; i < 6; ++i)
        if (cil[i])
            cil[i]->setText(zdroj[i]->text());
}
