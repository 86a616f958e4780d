// The 2015 vehicle take-back report.
#include "years/2015/report/uHlaseniOdpadyVOZ2015.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"

// FVyrobce is true only when the choice reads exactly "VYROBCE". A missing "ohlasovatelOstatni"
// element or any other value leaves it false, which later shows the representative box.
bool TSekce1OdpadyVoz::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    FVyrobce = THlaseniRoku::p_Hodnota(THlaseniRoku::p_Dite(pXmlSekce1Node, QStringLiteral("ohlasovatelOstatni")),
                                       QStringLiteral("vyrobceNeboAkreditovanyZastupceVyberVycet"))
               == QLatin1String("VYROBCE");
    return vysledek;
}

// The grid is a function-local static, built once. Each pair maps a field name to a path below a
// block's "tabulka1"; a slash reaches a nested element, so MNOZSTVITRH_KS reads
// "mnozstviVybranychVozidelUvedenychNaTrh/ks".
const TMrizka& THlaseniOdpadyVOZ2015::MrizkaTabulky1()
{
    static const TMrizka mrizka(QStringLiteral("%2"), {{QString(), QString()}},
                                TMrizka::SloupceTextu({{"PORADOVE_CISLO", "poradoveCislo"},
                                                       {"ZNACKA", "vyrobniZnackaAuta"},
                                                       {"MNOZSTVITRH_KS", "mnozstviVybranychVozidelUvedenychNaTrh/ks"},
                                                       {"MNOZSTVITRH_T", "mnozstviVybranychVozidelUvedenychNaTrh/t"},
                                                       {"SBERCELKEM_KS", "zTohoCelkem/ks"},
                                                       {"SBERCELKEM_T", "zTohoCelkem/t"},
                                                       {"SBERCR_KS", "zTohoZpracovanoVCR/ks"},
                                                       {"SBERCR_T", "zTohoZpracovanoVCR/t"},
                                                       {"SBEREU_KS", "zTohoPrepravenoDoClenskehoStatuEUzCR/ks"},
                                                       {"SBEREU_T", "zTohoPrepravenoDoClenskehoStatuEUzCR/t"},
                                                       {"SBERNEEU_KS", "zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU/ks"},
                                                       {"SBERNEEU_T", "zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU/t"},
                                                       {"NAKLADANISKLAD_T", "prevodZeSkladu"},
                                                       {"NAKLADANIPOUZITI_T", "opetovnePouziti"},
                                                       {"NAKLADANIMATERIAL_T", "materialoveVyuziti"},
                                                       {"NAKLADANIENERGIE_T", "energetickeVyuziti"},
                                                       {"NAKLADANIODSTRANENI_T", "odstraneni"},
                                                       {"NAKLADANIZUSTATEK_T", "zustatekNaSkladuK31ProsinciVykazovanehoRoku"},
                                                       {"DALSISDELENI", "dalsiSdeleni"}}));
    return mrizka;
}

// These are the four text fields of a table-2 row. They are read from an export row or from the
// block's total element.
const TMrizka& THlaseniOdpadyVOZ2015::MrizkaTabulky2()
{
    static const TMrizka mrizka(QStringLiteral("%2"), {{QString(), QString()}},
                                TMrizka::SloupceTextu({{"HMOTNOST", "celkovaHmotnost"},
                                                       {"MVYUZITI", "materialoveVyuziti"},
                                                       {"EVYUZITI", "energetickeVyuziti"},
                                                       {"ODSTRANENI", "odstraneni"}}));
    return mrizka;
}

void THlaseniOdpadyVOZ2015::p_VyplnReport(TfrxReport* pReport)
{
    p_ZacniVyplneni(pReport, {FSetTab1, FSetTab2});
    if (!pReport)
        return;
    p_VyplnHlavicku(pReport, TNazvyHlavicky2015{});
    // A missing section 1 counts as "not producer", so exactly one of the two boxes is always
    // visible.
    const bool vyrobce = Sekce1() && Sekce1()->FVyrobce;
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxVyrobce"), vyrobce);
    p_NastavViditelnost(pReport, QStringLiteral("chkBoxZastupce"), !vyrobce);
    p_VyplnSekci2(p_Dite(FKoren, QStringLiteral("sekce2")));
}

void THlaseniOdpadyVOZ2015::p_VyplnSekci2(IXMLNode* pSekce2)
{
    // Table 2 is the detail of table 1, so both components are needed before either table is
    // built.
    if (!FSetTab1 || !FSetTab2)
        return;
    // TAB1_ID is the block number, and the primary unique index keeps the blocks in file order.
    auto* tab1 = new TClientDataSet();
    tab1->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    MrizkaTabulky1().PridejPole(tab1->FieldDefs());
    tab1->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab1->CreateDataSet();
    tab1->SetIndexName(QStringLiteral("pkTAB1_ID"));
    // TAB2_ID is unique across all blocks. The selected index on TAB1_ID orders the detail rows by
    // the master key they are linked through.
    auto* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("ZEME"), ftString, 0);
    MrizkaTabulky2().PridejPole(tab2->FieldDefs());
    tab2->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkTAB1_ID"));
    // The source belongs to the detail table: it goes with it whichever table is freed first.
    auto* zdroj = new TDataSource(tab2);
    // The source points at the master table; this is what tab2's master link goes through.
    zdroj->SetDataSet(tab1);

    // A block's rows are linked to it by its position, so that two makes that the file
    // numbers alike still print each with its own exports.
    int blok = 0;
    // This is a running row number over all blocks, not reset per block, so the unique TAB2_ID
    // index never sees a duplicate.
    int radek = 0;
    auto pridejRadek2 = [&](const QString& pZeme, IXMLNode* pHodnoty) {
        tab2->Append();
        tab2->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(radek++);
        tab2->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(blok);
        tab2->FieldByName(QStringLiteral("ZEME"))->SetAsString(pZeme);
        MrizkaTabulky2().VyplnPole(tab2, pHodnoty);
        tab2->Post();
    };
    // Take two makes, where the first has two exports and the second has none. Table 1 gets blocks
    // 0 and 1. Table 2 gets rows 0 and 1 (exports, TAB1_ID 0), row 2 ("Celkem", TAB1_ID 0) and row
    // 3 ("Celkem", TAB1_ID 1).
    for (IXMLNode* seq : p_Deti(pSekce2, QStringLiteral("tabulka1a2Seq"))) {
        tab1->Append();
        tab1->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(blok);
        MrizkaTabulky1().VyplnPole(tab1, p_Dite(seq, QStringLiteral("tabulka1")));
        tab1->Post();
        IXMLNode* tabulka2 = p_Dite(seq, QStringLiteral("tabulka2"));
        for (IXMLNode* vyvoz : p_Deti(tabulka2, QStringLiteral("tabulka2Seq")))
            pridejRadek2(p_Hodnota(vyvoz, QStringLiteral("zemeVyvozuNazev")), vyvoz);
        // A total row is added for every block, even when it has no exports. Its values come from
        // "tabulka2Celkem".
        pridejRadek2(QStringLiteral("Celkem"), p_Dite(tabulka2, QStringLiteral("tabulka2Celkem")));
        ++blok;
    }
    // Once linked, tab2 shows only the rows whose TAB1_ID equals that of the current tab1 row.
    tab2->SetMasterSource(zdroj);
    tab2->SetMasterFields(QStringLiteral("TAB1_ID"));
    p_PripojTabulku(FSetTab1, tab1, {FSetTab1, FSetTab2});
    p_PripojTabulku(FSetTab2, tab2, {FSetTab1, FSetTab2});
}
