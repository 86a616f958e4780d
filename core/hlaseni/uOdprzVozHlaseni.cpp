// The vehicle take-back report of every year (uOdprzVozHlaseni.h).
#include "core/hlaseni/uOdprzVozHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace OdprzVozHlaseni {

namespace {

using H = THlaseniRoku;

// A text field that holds the whole value.
void PridejText(TClientDataSet* pTabulka, const char* pNazev)
{
    // Size 0 sets no fixed length, so the field holds the whole value.
    pTabulka->FieldDefs().Add(QString::fromLatin1(pNazev), ftString, 0);
}

// Sets a string field by its name; the dataset must be in the middle of an Append for the value to
// reach the new row.
void Nastav(TClientDataSet* pTabulka, const char* pPole, const QString& pHodnota)
{
    pTabulka->FieldByName(QString::fromLatin1(pPole))->SetAsString(pHodnota);
}

} // namespace

// Uses pattern "%1%2" with five row prefixes and the columns "_KS"/"_T". For example, the field
// "SBERCR_T" reads "zTohoZpracovanoVCR/t", assuming the columns' "ks"/"t" are appended as path
// steps under each row element.
const TMrizka& MrizkaTabulky1()
{
    // Pieces are whole numbers and print without decimals; tonnes with four.
    static const TMrizka mrizka(QStringLiteral("%1%2"),
                                {{QStringLiteral("MNOZSTVITRH"), QStringLiteral("mnozstviVybranychVozidelUvedenychNaTrh")},
                                 {QStringLiteral("SBERCELKEM"), QStringLiteral("zTohoCelkem")},
                                 {QStringLiteral("SBERCR"), QStringLiteral("zTohoZpracovanoVCR")},
                                 {QStringLiteral("SBEREU"), QStringLiteral("zTohoPrepravenoDoClenskehoStatuEUzCR")},
                                 {QStringLiteral("SBERNEEU"), QStringLiteral("zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU")}},
                                TMrizka::Sloupce({{"_KS", "ks"}, {"_T", "t"}}));
    return mrizka;
}

// Uses pattern "%2" over one unnamed row, so each field is exactly the column name. For example,
// "NAKLADANISKLAD_T" reads "prevodZeSkladu".
const TMrizka& MrizkaNakladani()
{
    static const TMrizka mrizka(QStringLiteral("%2"), {{QString(), QString()}},
                                TMrizka::Sloupce({{"NAKLADANISKLAD_T", "prevodZeSkladu"},
                                                  {"NAKLADANIPOUZITI_T", "opetovnePouziti"},
                                                  {"NAKLADANIMATERIAL_T", "materialoveVyuziti"},
                                                  {"NAKLADANIENERGIE_T", "energetickeVyuziti"},
                                                  {"NAKLADANIODSTRANENI_T", "odstraneni"},
                                                  {"NAKLADANIZUSTATEK_T", "zustatekNaSkladuK31ProsinciVykazovanehoRoku"}}));
    return mrizka;
}

// Again one unnamed row and pattern "%2"; the third value of each column sets its decimals.
const TMrizka& MrizkaTabulky2()
{
    // The export rows have three decimals.
    static const TMrizka mrizka(QStringLiteral("%2"), {{QString(), QString()}},
                                {{QStringLiteral("HMOTNOST"), QStringLiteral("celkovaHmotnost"), 3},
                                 {QStringLiteral("MVYUZITI"), QStringLiteral("materialoveVyuziti"), 3},
                                 {QStringLiteral("EVYUZITI"), QStringLiteral("energetickeVyuziti"), 3},
                                 {QStringLiteral("ODSTRANENI"), QStringLiteral("odstraneni"), 3}});
    return mrizka;
}

// The comparison is exact and case-sensitive, so only "VYROBCE" ticks the producer box. Only the
// chosen box is made visible, and the other box is left as it is.
void VyplnRoli(TfrxReport* pReport, IXMLNode* pOhlasovatelOstatni)
{
    const QString role = H::p_Hodnota(pOhlasovatelOstatni, QStringLiteral("vyrobceNeboAkreditovanyZastupceVyberVycet"));
    if (role.isEmpty())
        return;
    H::p_NastavViditelnost(pReport, role == QLatin1String("VYROBCE") ? QStringLiteral("chkBoxVyrobce")
                                                                      : QStringLiteral("chkBoxZastupce"),
                           true);
}

// Builds the master table of makes and the detail table of country rows, fills both from every
// "tabulka1a2Seq" item, and then links them and attaches them to their components.
void VyplnSekci2(IXMLNode* pSekce2, TfrxDBDataset* pTab1DataSet, TfrxDBDataset* pTab2DataSet)
{
    // Table 1: a make per row, keyed by its position.
    auto* tab1 = new TClientDataSet();
    tab1->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    PridejText(tab1, "PORADOVE_CISLO");
    PridejText(tab1, "ZNACKA");
    MrizkaTabulky1().PridejPole(tab1->FieldDefs());
    MrizkaNakladani().PridejPole(tab1->FieldDefs());
    PridejText(tab1, "DALSISDELENI");
    tab1->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab1->CreateDataSet();
    tab1->SetIndexName(QStringLiteral("pkTAB1_ID"));

    // Table 2: the country rows and the total of each make, linked to its row of table 1.
    auto* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    PridejText(tab2, "ZEME");
    MrizkaTabulky2().PridejPole(tab2->FieldDefs());
    tab2->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), TIndexOptions(ixPrimary | ixUnique));
    // A non-unique index on TAB1_ID becomes the active index, so each make's country rows lie
    // together in the order the link needs.
    tab2->IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkTAB1_ID"));
    // The source belongs to the detail table: it goes with it whichever table is freed first.
    auto* zdroj = new TDataSource(tab2);
    zdroj->SetDataSet(tab1);

    // This counter runs across all makes rather than per make, so TAB2_ID stays unique in the
    // whole table. For example, makes with 2 and 1 countries use IDs 0 to 4, counting their total
    // rows.
    int radek2 = 0;
    const std::vector<IXMLNode*> znacky = H::p_Deti(pSekce2, QStringLiteral("tabulka1a2Seq"));
    // The make's position i is both its TAB1_ID and the key its country rows carry.
    for (int i = 0; i < int(znacky.size()); ++i) {
        IXMLNode* t1 = H::p_Dite(znacky[size_t(i)], QStringLiteral("tabulka1"));
        IXMLNode* t2 = H::p_Dite(znacky[size_t(i)], QStringLiteral("tabulka2"));
        tab1->Append();
        tab1->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(i);
        Nastav(tab1, "PORADOVE_CISLO", H::p_CeleCisloText(t1, QStringLiteral("poradoveCislo")));
        Nastav(tab1, "ZNACKA", H::p_Hodnota(t1, QStringLiteral("vyrobniZnackaAuta")));
        MrizkaTabulky1().VyplnPole(tab1, t1);
        MrizkaNakladani().VyplnPole(tab1, t1);
        Nastav(tab1, "DALSISDELENI", H::p_Hodnota(t1, QStringLiteral("dalsiSdeleni")));
        tab1->Post();

        // The lambda captures i and radek2 by reference, so every row it adds gets the current
        // make and the next free ID.
        auto pridejRadek2 = [&](IXMLNode* pRadek, const QString& pZeme) {
            tab2->Append();
            tab2->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(radek2++);
            tab2->FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(i);
            Nastav(tab2, "ZEME", pZeme);
            MrizkaTabulky2().VyplnPole(tab2, pRadek);
            tab2->Post();
        };
        // Country rows keep the order of the file and are named by "zemeVyvozuNazev".
        for (IXMLNode* zeme : H::p_Deti(t2, QStringLiteral("tabulka2Seq")))
            pridejRadek2(zeme, H::p_Hodnota(zeme, QStringLiteral("zemeVyvozuNazev")));
        // Every make closes with the file's total, also without a country.
        pridejRadek2(H::p_Dite(t2, QStringLiteral("tabulka2Celkem")), QStringLiteral("Celkem"));
    }
    // The link is set only after both tables are filled; from then on, table 2 shows the rows
    // whose TAB1_ID equals that of the current table 1 row.
    tab2->SetMasterSource(zdroj);
    tab2->SetMasterFields(QStringLiteral("TAB1_ID"));
    // Both components are passed with each table, so each attach is told about the pair.
    H::p_PripojTabulku(pTab1DataSet, tab1, {pTab1DataSet, pTab2DataSet});
    H::p_PripojTabulku(pTab2DataSet, tab2, {pTab1DataSet, pTab2DataSet});
}

} // namespace OdprzVozHlaseni
