/*
 * Searches the local RES register copy and hands the result to the module. DA_ResNajdiSubjekt asks
 * for filters through TfrmRFiltr when the given values are too short. It then builds the condition
 * with DA_ResPodminka, connects through DA_ResOtevrit and opens the rows in the single TfrmRView
 * form, whose list lets the user pick one of several hits. The module reaches the search through
 * ResService, which is TResSearchService unless SetResService has installed another service, such
 * as RecordingResService.
 */
#include "ds2012/module/DAres.h"

#include "controls/ACheckBox.h"
#include "controls/AEdit.h"
#include "core/ui/fDAWait.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/fHlavickaDialog.h"
#include "ds2012/module/fResFilt.h"
#include "ds2012/module/fResView.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/firebird/FIBDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

namespace {

const QString kNeocekavanaChyba = QStringLiteral("Nastala neočekávaná chyba provázená chybovým hlášením: ");

// One search form for the run, kept with its last sort.
QPointer<TfrmRView> gResView;

// The form is made on first use, with the main window as parent, and is deleted at quit. The
// QPointer turns null if the form is destroyed, so the next call makes a new one.
TfrmRView* ResView()
{
    if (!gResView) {
        gResView = new TfrmRView(HlavniOkno());
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, gResView.data(), &QObject::deleteLater);
    }
    return gResView;
}

class TResSearchService : public IResService
{
public:
    bool NajdiSubjekt(TFIBDatabase* pDbRes, TResSubjekt& s, bool pTichyRezim) override
    {
        // The subject's own fields are passed as the in/out arguments, so the found values
        // overwrite them; a cancelled list leaves "CANCEL" in s.Ico.
        return DA_ResNajdiSubjekt(pDbRes, false, s.Ico, s.Nazev, s.Obec, s.Ulice, s.Psc, s.Zuj, s.Okec, s.Forma, false,
                                  false, pTichyRezim, false);
    }
};

TResSearchService gSearch;
// Null means the register search itself; only SetResService changes it.
IResService* gService = nullptr;

} // namespace

bool DA_ResOtevrit(TFIBDatabase* pDbRes, bool pTichyRezim)
{
    if (!pDbRes)
        return false;
    try {
        if (!pDbRes->Connected())
            pDbRes->Open();
        return true;
    } catch (const EFIBError& e) {
        if (!pTichyRezim)
            ShowMessageBoxStr(kNeocekavanaChyba + QStringLiteral("\n\r") + e.Message(), QStringLiteral("Chyba!"), 16);
        return false;
    }
}

QString DA_ResPodminka(QString& pIco, const QString& pNazev, const QString& pObec, const QString& pUlice,
                       bool pFulltext, bool pJenForma801, TDASqlParams& pParams)
{
    // Values go as parameters: an apostrophe or a crafted text stays a value.
    const QString porovnani = pFulltext ? QStringLiteral("containing") : QStringLiteral("starting with");
    QStringList casti;
    pParams.clear();
    // An IČO takes precedence: when one is given, the name, municipality and street are ignored.
    if (!pIco.isEmpty()) {
        if (!pFulltext)
            pIco = PadLeft(QLatin1Char('0'), pIco, 8);
        casti << QStringLiteral("AND ICO %1 :pIco").arg(porovnani);
        pParams.append({QStringLiteral("pIco"), pIco});
    } else {
        const struct
        {
            const char* sloupec;
            const char* parametr;
            const QString& hodnota;
        } hodnoty[] = {{"NAZEV", "pNazev", pNazev}, {"OBEC", "pObec", pObec}, {"ULICE", "pUlice", pUlice}};
        for (const auto& c : hodnoty) {
            if (c.hodnota.isEmpty())
                continue;
            // Both the column and the value are upper-cased, so letter case does not matter.
            // Example: pNazev "abc" gives "AND upper(NAZEV) starting with :pNazev" bound to "ABC".
            casti << QStringLiteral("AND upper(%1) %2 :%3").arg(QLatin1String(c.sloupec), porovnani,
                                                                    QLatin1String(c.parametr));
            pParams.append({QString::fromLatin1(c.parametr), c.hodnota.toUpper()});
        }
    }
    if (pJenForma801)
        casti << QStringLiteral("AND FORMA = '801'");
    // A parameter name needs a blank after it, where a quoted value needed none.
    QString podminka = casti.join(QLatin1Char(' ')).trimmed();
    // With no conditions the text stays empty, and the select reads the whole table.
    if (podminka.size() > 4 && podminka.left(4).compare(QLatin1String("AND "), Qt::CaseInsensitive) == 0)
        podminka = QStringLiteral("WHERE ") + podminka.mid(4);
    return podminka;
}

bool DA_ResNajdiSubjekt(TFIBDatabase* pDbRes, bool, QString& pIco, QString& pNazev, QString& pObec, QString& pUlice,
                        QString& pPsc, QString& pZuj, QString& pOkec, QString& pForma, bool pJenForma801,
                        bool pZobrazitSeznamVzdy, bool pTichyRezim, bool)
{
    bool fulltext = false;
    // The dialog opens only when nothing is specific enough: an IČO of at most 2 characters and a
    // name, street and municipality each under 3. Example: name "Ab" opens the dialog, while name
    // "Abc" searches directly. Full text can only be chosen in this dialog.
    if (pIco.size() <= 2 && pNazev.size() < 3 && pUlice.size() < 3 && pObec.size() < 3) {
        TfrmRFiltr filtr(HlavniOkno());
        filtr.edtIco->setText(pIco);
        filtr.edtNazev->setText(pNazev);
        filtr.edtObec->setText(pObec);
        filtr.edtUlice->setText(pUlice);
        filtr.lblResPro->setText(QStringLiteral("Vytříděním se výrazně urychlí práce s databází RES."));
        // A cancelled filter returns False and also closes any rows left from an earlier search.
        if (RunDialog(filtr) != mrOk) {
            if (gResView)
                gResView->ZavriRes();
            return false;
        }
        pIco = filtr.edtIco->text().trimmed();
        pNazev = filtr.edtNazev->text().trimmed();
        pObec = filtr.edtObec->text().trimmed();
        pUlice = filtr.edtUlice->text().trimmed();
        fulltext = filtr.boxFulltext->isChecked();
    }

    TDASqlParams params;
    const QString podminka = DA_ResPodminka(pIco, pNazev, pObec, pUlice, fulltext, pJenForma801, params);
    // The connection is opened with silent mode off, so a failure shows its box whatever
    // pTichyRezim says.
    if (!DA_ResOtevrit(pDbRes, false))
        return false;

    TfrmRView* view = ResView();
    // The rows are closed however the search ends, also when an error passes to the caller.
    const auto zavrit = qScopeGuard([view] { view->ZavriRes(); });
    bool vysledek = false;
    try {
        TFIBDataSet* ds = view->setRes;
        // The data set is closed before it takes the database, transaction and new statement.
        view->ZavriRes();
        ds->SetDatabase(pDbRes);
        ds->SetTransaction(pDbRes->DefaultTransaction());
        // The rows are read in the default transaction, which is started here if it is inactive.
        if (!pDbRes->DefaultTransaction()->Active())
            pDbRes->DefaultTransaction()->StartTransaction();
        // The mark of dissolution comes with the rows, so the grid can sort and show it.
        ds->SelectSQL() = QStringList{QStringLiteral("SELECT RES.*, iif(DATZAN is null, '', '!') as CZANIK FROM RES"),
                                      podminka};
        // Parameters are bound after SelectSQL is set, under the names DA_ResPodminka chose.
        for (const auto& [name, value] : params)
            ds->ParamByName(name).SetValue(value);
        if (!pTichyRezim)
            ShowWait(QStringLiteral("Probíhá vyhledávání subjektů v databázi RES ..."), QString(), 0);
        try {
            ds->Open();
        } catch (...) {
            if (!pTichyRezim)
                HideWait(false);
            throw;
        }
        if (!pTichyRezim)
            HideWait(false);
        view->PripravIndexy();

        if (ds->RecordCount() == 0) {
            if (!pTichyRezim)
                ShowMessageBoxStr(QStringLiteral("Subjekt nebyl v databázi RES nalezen."), QStringLiteral("Informace"),
                                  0);
        } else {
            bool zruseno = false;
            // A single hit with no forced list is taken without asking; several hits always show
            // the list.
            if (pZobrazitSeznamVzdy || ds->RecordCount() > 1) {
                RunDialog(*view);
                zruseno = view->bCancel;
            }
            if (zruseno) {
                // The other values keep what the search used, and the result stays False.
                pIco = QStringLiteral("CANCEL");
            } else {
                auto pole = [ds](const char* pNazevPole) {
                    return ds->FieldByName(QString::fromLatin1(pNazevPole))->AsString();
                };
                pIco = pole("ICO");
                pNazev = pole("NAZEV");
                pUlice = pole("ULICE");
                pObec = pole("OBEC");
                pPsc = pole("PSC");
                pZuj = pole("ZUJ");
                pOkec = pole("OKEC6A");
                pForma = pole("FORMA");
                vysledek = true;
            }
        }
    } catch (const EFIBError& e) {
        ShowError(kNeocekavanaChyba + QStringLiteral("\n\r") + e.Message());
        vysledek = false;
    }
    return vysledek;
}

bool VyhledejVRes(TFIBDatabase* pDbRes, bool pJenForma801, bool pZobrazitSeznamVzdy, bool pTichyRezim, QString& pIco,
                  QString& pNazev, QString& pObec, QString& pUlice, QString& pForma, QString& pOkec, QString& pZuj,
                  QString& pPsc)
{
    return DA_ResNajdiSubjekt(pDbRes, false, pIco, pNazev, pObec, pUlice, pPsc, pZuj, pOkec, pForma, pJenForma801,
                              pZobrazitSeznamVzdy, pTichyRezim, false);
}

IResService& ResService()
{
    return gService ? *gService : gSearch;
}

IResService* SetResService(IResService* pService)
{
    // The replaced service is returned so that a test can put it back.
    IResService* previous = gService;
    gService = pService;
    return previous;
}

// Records each IČO asked for, then answers with the first stored subject whose IČO SameIco
// accepts. The whole stored subject replaces the question. An unknown IČO gives False and leaves
// pSubjekt unchanged.
bool RecordingResService::NajdiSubjekt(TFIBDatabase*, TResSubjekt& pSubjekt, bool)
{
    dotazy.push_back(pSubjekt.Ico);
    for (const TResSubjekt& s : subjekty) {
        if (SameIco(s.Ico, pSubjekt.Ico)) {
            pSubjekt = s;
            return true;
        }
    }
    return false;
}
