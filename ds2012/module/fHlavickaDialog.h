// The layout and behaviour that the report header dialogs of the DS2012 module share: the
// header of a report file (production family) and the header of a 2011 envelope show the
// same groups in the same rectangles, close by the same rule and copy the establishment's
// address into the seat's the same way. Each dialog says which of the optional controls it
// has; the controls are the in-house edit and combo box.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class TAEdit;
class TAComboBox;
class TABitBtn;

// Modal results as the dialogs return them.
enum : int { mrNone = -1, mrCancel = QDialog::Rejected, mrOk = QDialog::Accepted, mrRetry = 4 };

// Asked before a dialog closes with OK: (sender, may it close).
using TCloseQueryEvent = std::function<void(QObject* pSender, bool& pCanClose)>;

// How the module's dialogs are run modally (exec() unless replaced); returns the previous
// runner. Tests answer the dialogs through it; nothing waits for a person.
using TDialogRunner = std::function<int(QDialog&)>;
TDialogRunner SetDialogRunner(TDialogRunner pRunner);
int RunDialog(QDialog& pDialog);

struct THlavickaVolby
{
    enum TTypSubjektu { tsZadny, tsPrvni, tsPosledni };
    TTypSubjektu TypSubjektu = tsZadny; // where the subject-type choice stands in its group
    bool VerzeRes = false;               // "Verze RES" beside the date
    bool AdresaSidla = false;            // the seat-address edits
    bool TlacitkoOpravit = false;        // the hidden "Upravit údaje o hlášení"
};

class THlavickaDialog : public QDialog
{
    Q_OBJECT

public:
    THlavickaDialog(QWidget* pOwner, const QString& pCaption, const THlavickaVolby& pVolby);

    TCloseQueryEvent OnValidate;
    bool OhlasovatelJeSidlo = false;

    // Replaces the subject-type choices by the texts given, in order.
    void SetTypySubjektu(const QStringList& pPovoleneTypySubjektu);

    // The controls, named as the dialogs name them; those a dialog lacks are nullptr.
    QGroupBox *grpInformace, *grpOhlasovatel, *grpHlaseniVyplnil, *grpAdresaSidla, *grpAdresaProvozovny;
    TAEdit *edtVerze, *edtOrpKod, *edtOrpNazev, *edtKodHlaseni, *edtPopisHlaseni, *edtRok, *edtDatum,
        *edtRes = nullptr, *edtOznaceni, *edtEvidencniCislo, *edtPoznamka;
    TAComboBox* cmbTypSubjektu = nullptr;
    TAEdit *edtIc, *edtProvoz, *edtZeme, *edtNazevSidla, *edtNazevProvozovny;
    TAEdit *edtJmeno, *edtPrijmeni, *edtTelefonPredvolba, *edtTelefon, *edtEmail;
    TAEdit *edtSidloUlice = nullptr, *edtSidloCp = nullptr, *edtSidloCo = nullptr, *edtSidloObec = nullptr,
           *edtSidloPsc = nullptr, *edtSidloZuj = nullptr;
    TAEdit *edtProvozovnaUlice, *edtProvozovnaCp, *edtProvozovnaCo, *edtProvozovnaObec, *edtProvozovnaPsc,
        *edtProvozovnaZuj;
    TABitBtn *btnClose, *btnPokracovat, *btnOpravit = nullptr;

    // Closes with OK or Cancel at once, any other result only when OnValidate is unset;
    // OK asks OnValidate first.
    void done(int pResult) override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Run on showing while the seat is the establishment: the seat-address edits, where
    // the dialog has them, become read-only.
    virtual void SetReadOnlyEdits();

private:
    void ZkopirujAdresuProvozovnyDoSidla();
};

// The application's main window (the first top-level main window), the owner of the
// module's dialogs; nullptr when there is none.
QWidget* HlavniOkno();

// A read-only edit in the menu-bar colour.
void NastavJenProCteni(TAEdit* pEdit);
