// The 2016 vehicle take-back report (uHlaseni_F_ODPRZ_VOZ_2016_1.h).
#include "years/2016/report/uHlaseni_F_ODPRZ_VOZ_2016_1.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"

namespace {

using H = THlaseniRoku;

// Table 2's amount and the three ways of use, as the file writes them.
void PridejRadek2(TClientDataSet* pTabulka, int pId, int pBlok, const QString& pZeme, IXMLNode* pRadek)
{
    // Appends one table-2 row and posts it. The caller supplies its TAB2_ID, the owning block's
    // TAB1_ID and the country text, and the amounts come from pRadek.
    pTabulka->Append();
    pTabulka->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(pId);
    pTabulka->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(pBlok);
    pTabulka->FieldByName(QStringLiteral("ZEME"))->SetAsString(pZeme);
    pTabulka->FieldByName(QStringLiteral("HMOTNOST"))
        ->SetAsString(THlaseni2016::p_VratMnozstviText(pRadek, QStringLiteral("celkovaHmotnost"), false, QString(), true));
    // The three ways of use are copied as the file writes them, with no number formatting, unlike
    // the total weight above.
    pTabulka->FieldByName(QStringLiteral("MVYUZITI"))->SetAsString(H::p_Hodnota(pRadek, QStringLiteral("materialoveVyuziti")));
    pTabulka->FieldByName(QStringLiteral("EVYUZITI"))->SetAsString(H::p_Hodnota(pRadek, QStringLiteral("energetickeVyuziti")));
    pTabulka->FieldByName(QStringLiteral("ODSTRANENI"))->SetAsString(H::p_Hodnota(pRadek, QStringLiteral("odstraneni")));
    pTabulka->Post();
}

} // namespace

// The pattern "%1%2" joins a row key to a column suffix. The five counts each get a pieces column
// (_KS) and a tonnes column (_T).
const TMrizka& THlaseni_F_ODPRZ_VOZ_2016::MrizkaMnozstvi()
{
    static const TMrizka mrizka(QStringLiteral("%1%2"),
                                {{QStringLiteral("MNOZSTVITRH"), QStringLiteral("mnozstviVybranychVozidelUvedenychNaTrh")},
                                 {QStringLiteral("SBERCELKEM"), QStringLiteral("zTohoCelkem")},
                                 {QStringLiteral("SBERCR"), QStringLiteral("zTohoZpracovanoVCR")},
                                 {QStringLiteral("SBEREU"), QStringLiteral("zTohoPrepravenoDoClenskehoStatuEUzCR")},
                                 {QStringLiteral("SBERNEEU"), QStringLiteral("zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU")}},
                                {{QStringLiteral("_KS"), QStringLiteral("ks"), 3}, {QStringLiteral("_T"), QStringLiteral("t"), 3}});
    return mrizka;
}

const TMrizka& THlaseni_F_ODPRZ_VOZ_2016::MrizkaNakladani()
{
    // There is one row with an empty key and path, so only the column key fills %2 and every
    // column reads straight under the block's table 1. PridejPole and VyplnPole both use this same
    // static grid, so the defined fields and the filled fields always match.
    static const TMrizka mrizka =
        TMrizka(QStringLiteral("NAKLADANI%2"), {{QString(), QString()}},
                TMrizka::Sloupce({{"SKLAD_T", "prevodZeSkladu"},
                                  {"POUZITI_T", "opetovnePouziti"},
                                  {"MATERIAL_T", "materialoveVyuziti"},
                                  {"ENERGIE_T", "energetickeVyuziti"},
                                  {"ODSTRANENI_T", "odstraneni"},
                                  {"ZUSTATEK_T", "zustatekNaSkladuK31ProsinciVykazovanehoRoku"}}))
            .SDesetinami(3);
    return mrizka;
}

// Variables are cleared and the datasets set up before the sections fill. Section 2 runs only with
// a root and both datasets, because it attaches its two tables to Dataset(0) and Dataset(1).
void THlaseni_F_ODPRZ_VOZ_2016::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({Dataset(0), Dataset(1)}, nullptr);
    p_VyplnSekci1(pReport);
    if (FKoren && Dataset(0) && Dataset(1))
        p_VyplnSekci2(p_Dite(FKoren, QStringLiteral("sekce2")));
}

void THlaseni_F_ODPRZ_VOZ_2016::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2016_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODPRZ_VOZ_2016* s = Sekce1();
    // Only the exact value "VYROBCE" counts as a producer. A missing section 1, a missing value or
    // any other text shows the representative box.
    const bool vyrobce =
        s && p_Hodnota(s->FOhlasovatelOstatni, QStringLiteral("vyrobceNeboAkreditovanyZastupceVyberVycet")) == QLatin1String("VYROBCE");
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxVyrobce"), vyrobce);
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxZastupce"), !vyrobce);
}

void THlaseni_F_ODPRZ_VOZ_2016::p_VyplnSekci2(IXMLNode* pSekce2)
{
    // tab1 is the master table with one row per make block. Its primary unique index on TAB1_ID
    // makes each block number distinct.
    auto* tab1 = new TClientDataSet();
    tab1->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    for (const char* pole : {"PORADOVE_CISLO", "ZNACKA", "DALSISDELENI"})
        tab1->FieldDefs().Add(QString::fromLatin1(pole), ftString, 0);
    MrizkaMnozstvi().PridejPole(tab1->FieldDefs());
    MrizkaNakladani().PridejPole(tab1->FieldDefs());
    tab1->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab1->CreateDataSet();
    tab1->SetIndexName(QStringLiteral("pkTAB1_ID"));

    // tab2 holds the detail rows. TAB2_ID is unique across all blocks, and the active index on
    // TAB1_ID orders the rows by their owning block for the master link set below.
    auto* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    for (const char* pole : {"ZEME", "HMOTNOST", "MVYUZITI", "EVYUZITI", "ODSTRANENI"})
        tab2->FieldDefs().Add(QString::fromLatin1(pole), ftString, 0);
    tab2->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkTAB1_ID"));
    // The source belongs to the detail table: it goes with it whichever table is freed first.
    auto* zdroj = new TDataSource(tab2);
    zdroj->SetDataSet(tab1);

    // blok numbers the make blocks from 0 and becomes both the TAB1_ID and the link. radek runs on
    // across blocks, so TAB2_ID never repeats. For example, if the first make has two exports,
    // rows 0 and 1 are its exports and row 2 its total, and the second block starts at row 3.
    int blok = 0;
    int radek = 0;
    for (IXMLNode* polozka : p_Deti(pSekce2, QStringLiteral("tabulka1a2Seq"))) {
        IXMLNode* t1 = p_Dite(polozka, QStringLiteral("tabulka1"));
        IXMLNode* t2 = p_Dite(polozka, QStringLiteral("tabulka2"));
        tab1->Append();
        tab1->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(blok);
        tab1->FieldByName(QStringLiteral("PORADOVE_CISLO"))->SetAsString(p_CeleCisloText(t1, QStringLiteral("poradoveCislo")));
        tab1->FieldByName(QStringLiteral("ZNACKA"))->SetAsString(p_Hodnota(t1, QStringLiteral("vyrobniZnackaAuta")));
        tab1->FieldByName(QStringLiteral("DALSISDELENI"))->SetAsString(p_Hodnota(t1, QStringLiteral("dalsiSdeleni")));
        MrizkaMnozstvi().VyplnPole(tab1, t1);
        MrizkaNakladani().VyplnPole(tab1, t1);
        tab1->Post();
        // Each export row gets the country name from its own element.
        for (IXMLNode* vyvoz : p_Deti(t2, QStringLiteral("tabulka2Seq")))
            PridejRadek2(tab2, radek++, blok, p_Hodnota(vyvoz, QStringLiteral("zemeVyvozuNazev")), vyvoz);
        // A "Celkem" total row is added to every block, even one with no export rows.
        PridejRadek2(tab2, radek++, blok, QStringLiteral("Celkem"), p_Dite(t2, QStringLiteral("tabulka2Celkem")));
        ++blok;
    }
    // The master link is set only after both tables are filled. From then on tab2 shows the rows
    // whose TAB1_ID equals the current tab1 row's.
    tab2->SetMasterSource(zdroj);
    tab2->SetMasterFields(QStringLiteral("TAB1_ID"));
    // The master table goes to the report's first dataset and the detail table to its second.
    p_PripojTabulku(Dataset(0), tab1, Datasety());
    p_PripojTabulku(Dataset(1), tab2, Datasety());
}
