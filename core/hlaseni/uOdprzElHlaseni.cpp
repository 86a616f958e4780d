// The electrical-equipment take-back report of every year (uOdprzElHlaseni.h).
#include "core/hlaseni/uOdprzElHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace OdprzElHlaseni {

namespace {

using H = THlaseniRoku;

const std::vector<QString>& SkupinyRoku(const TParametry& pParametry)
{
    return pParametry.Skupiny ? *pParametry.Skupiny : Skupiny();
}

// Section 2: ticks the checkbox of each group the file marks as selected, then fills the table 1
// variables. For group "4a" it reads element "skupina4a" and, when its "jeSkupinaVybrana" flag is
// set, shows object "chkBox4a". This code only makes a box visible and never hides one.
void VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2, const TParametry& pParametry)
{
    for (const QString& skupina : SkupinyRoku(pParametry))
        if (H::p_Ano(H::p_ChildElement(pSekce2, QStringLiteral("skupina") + skupina), QStringLiteral("jeSkupinaVybrana")))
            H::p_NastavViditelnost(pReport, QStringLiteral("chkBox") + skupina, true);
    // Grid precedence is the year's own table 1, then a grid built over the year's own groups,
    // then the static grid of the groups since 2020.
    const TMrizka tabulka1 = pParametry.Tabulka1 ? *pParametry.Tabulka1
                             : pParametry.Skupiny ? MrizkaTabulky1(*pParametry.Skupiny)
                                                  : MrizkaTabulky1();
    // The grid, carrying the year's decimals, writes its variables from the values under section
    // 2.
    tabulka1.SDesetinami(pParametry.Desetiny).VyplnPromenne(pReport, pSekce2);
}

// Section 3 builds two in-memory tables: tab2 with one record per "tabulka2a3Seq" element, and
// tab3 with one detail row per waste balance. They are linked master to detail through TAB2_ID,
// then attached to components 0 and 1.
void VyplnSekci3(IXMLNode* pSekce3, const std::vector<TfrxDBDataset*>& pDatasety, const TParametry& pParametry)
{
    // Applies the same decimals as table 1, so every amount of the form is rounded alike.
    const TMrizka tabulka2 = (pParametry.Tabulka2 ? *pParametry.Tabulka2 : MrizkaTabulky2()).SDesetinami(pParametry.Desetiny);
    TClientDataSet* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("SKUPINA"), ftString, 0);
    tab2->FieldDefs().Add(QStringLiteral("POCET_STRANEK_TAB3"), ftInteger);
    // The grid's amount fields go between the page count and the note, so the record's field order
    // is id, group, page count, amounts, note.
    tabulka2.PridejPole(tab2->FieldDefs());
    tab2->FieldDefs().Add(QStringLiteral("POZNAMKA"), ftString, 0);
    // TAB2_ID is the loop index below (0, 1, 2, …), so it is unique for each group and the primary
    // index holds.
    tab2->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkTAB2_ID"));

    TClientDataSet* tab3 = new TClientDataSet();
    // Every detail column is a string field declared with size 0, the same as tab2's string
    // fields.
    const std::pair<const char*, int> pole3[] = {{"SKUPINA", 0},    {"ODP_KATALOG", 0}, {"ODP_KATEGORIE", 0},
                                                 {"ODP_NAZEV", 0}, {"MNOZSTVI", 0},     {"ZPUSOBNAKL", 0},
                                                 {"PARTNER", 0},   {"UCEL_VYUZITI", 0}};
    tab3->FieldDefs().Add(QStringLiteral("TAB3_ID"), ftInteger);
    tab3->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab3->FieldDefs().Add(QStringLiteral("PORADI"), ftInteger);
    for (const auto& pole : pole3)
        tab3->FieldDefs().Add(QString::fromLatin1(pole.first), ftString, pole.second);
    tab3->IndexDefs().Add(QStringLiteral("pkTAB3_ID"), QStringLiteral("TAB3_ID"), TIndexOptions(ixPrimary | ixUnique));
    // The secondary index on TAB2_ID is made active, so detail rows are ordered by their group;
    // the master link set on TAB2_ID below works over it.
    tab3->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"));
    tab3->CreateDataSet();
    tab3->SetIndexName(QStringLiteral("pkTAB2_ID"));
    // The source belongs to the detail table: it goes with it whichever table is freed first.
    auto* zdroj = new TDataSource(tab3);
    zdroj->SetDataSet(tab2);

    // TAB3_ID runs across all groups starting at 1, so it stays unique for pkTAB3_ID. TAB2_ID, by
    // contrast, starts at 0.
    int cisloRadku = 1;
    // Partners listed once in section 3; balance rows refer to them by "partnerIndex".
    const PartneriHlaseni::TPartneri partneri(pSekce3, QStringLiteral("partnerSeq"));
    const std::vector<IXMLNode*> skupiny = H::p_Deti(pSekce3, QStringLiteral("tabulka2a3Seq"));
    for (int i = 0; i < int(skupiny.size()); ++i) {
        IXMLNode* t2 = H::p_ChildElement(skupiny[size_t(i)], QStringLiteral("tabulka2"));
        IXMLNode* t3 = H::p_ChildElement(skupiny[size_t(i)], QStringLiteral("tabulka3"));
        // A value such as "A_4A" gives "4a". Any value without exactly one "_" still gets a
        // record, with group "XXX".
        const QString klic = VratKodSkupiny(H::p_Hodnota(t2, QStringLiteral("skupinaElektrozarizeniVyberVycet")));
        // Row count for the page estimate: starts at 1 and grows by one per balance. A group with
        // 3 balances passes 4.
        int radky = 1;
        tab2->Append();
        tab2->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(i);
        tab2->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(klic);
        tabulka2.VyplnPole(tab2, t2);
        tab2->FieldByName(QStringLiteral("POZNAMKA"))->SetAsString(H::p_Hodnota(t2, QStringLiteral("poznamka")));

        // Starts a detail row with the next TAB3_ID and this group's TAB2_ID and key. It captures
        // i and klic by reference, so it is only called inside this iteration; the caller fills
        // the rest and posts.
        auto novyRadek3 = [&] {
            tab3->Append();
            tab3->FieldByName(QStringLiteral("TAB3_ID"))->SetAsInteger(cisloRadku++);
            tab3->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(i);
            tab3->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(klic);
        };
        const std::vector<IXMLNode*> odpady = H::p_Deti(t3, QStringLiteral("odpadList3Seq"));
        // Each waste gives one row per balance, and its catalogue data repeat in each of those
        // rows. A waste with no balance adds no row.
        for (IXMLNode* odpad : odpady) {
            const std::vector<IXMLNode*> bilance = H::p_Deti(odpad, QStringLiteral("bilanceSeq"));
            radky += int(bilance.size());
            IXMLNode* katalog = H::p_ChildElement(odpad, QStringLiteral("katalogoveCisloOdpadu"));
            for (IXMLNode* b : bilance) {
                novyRadek3();
                tab3->FieldByName(QStringLiteral("ODP_KATALOG"))->SetAsString(H::p_Hodnota(katalog, QStringLiteral("kod")));
                tab3->FieldByName(QStringLiteral("ODP_KATEGORIE"))
                    ->SetAsString(H::p_Hodnota(odpad, QStringLiteral("kategorieOdpaduVyberVycet")).replace(QLatin1Char('_'), QLatin1Char('/')));
                tab3->FieldByName(QStringLiteral("ODP_NAZEV"))->SetAsString(H::p_Hodnota(katalog, QStringLiteral("nazev")));
                tab3->FieldByName(QStringLiteral("MNOZSTVI"))
                    ->SetAsString(TMrizka::Hodnota(b, {}, {QString(), QStringLiteral("celkoveMnozstviOdpadu"), pParametry.Desetiny}));
                tab3->FieldByName(QStringLiteral("ZPUSOBNAKL"))
                    ->SetAsString(H::p_Hodnota(H::p_ChildElement(b, QStringLiteral("kodZpusobuNakladani")), QStringLiteral("kod")));
                const QString index = H::p_CeleCisloText(b, QStringLiteral("partnerIndex"));
                // Without a "partnerIndex" text the PARTNER field is left unset rather than looked
                // up.
                if (!index.isEmpty())
                    tab3->FieldByName(QStringLiteral("PARTNER"))->SetAsString(VratTextPartnera(partneri, index, pParametry.Popis));
                // The purpose is written only when the element exists, cut to its first four
                // characters.
                if (H::p_MaPotomka(b, QStringLiteral("ucelVyuziti")))
                    tab3->FieldByName(QStringLiteral("UCEL_VYUZITI"))
                        ->SetAsString(H::p_Hodnota(b, QStringLiteral("ucelVyuziti")).left(4));
                tab3->Post();
            }
        }
        // A group with no waste element at all still gets one row, holding only its ids and group
        // key.
        if (odpady.empty()) {
            novyRadek3();
            tab3->Post();
        }
        // First estimate of the sheets of this group's table 3, from the row count.
        // SpocitejListyTabulky3 may later replace it with the counted sheets.
        tab2->FieldByName(QStringLiteral("POCET_STRANEK_TAB3"))->SetAsInteger(H::p_SpocitejPocetStranek(radky, 5.0f, 1.3f));
        tab2->Post();
    }
    // The master link is set only after both tables are filled, so the appends above run without
    // the detail following tab2's current record.
    tab3->SetMasterSource(zdroj);
    tab3->SetMasterFields(QStringLiteral("TAB2_ID"));
    // Components 0 and 1 receive tables 2 and 3. VyplnSekce calls this only when both are
    // non-null.
    H::p_PripojTabulku(pDatasety[0], tab2, pDatasety);
    H::p_PripojTabulku(pDatasety[1], tab3, pDatasety);
}

// Table 4: one record per group, in group order. A group whose element has no content gets no
// record.
void VyplnSekci4(IXMLNode* pSekce4, const std::vector<TfrxDBDataset*>& pDatasety, const TParametry& pParametry)
{
    const TMrizka tabulka4 = (pParametry.Tabulka4 ? *pParametry.Tabulka4 : MrizkaTabulky4()).SDesetinami(pParametry.Desetiny);
    TClientDataSet* tab4 = new TClientDataSet();
    tab4->FieldDefs().Add(QStringLiteral("SKUPINA"), ftString, 0);
    tabulka4.PridejPole(tab4->FieldDefs());
    tab4->CreateDataSet();
    for (const QString& skupina : SkupinyRoku(pParametry)) {
        IXMLNode* prvek = H::p_ChildElement(pSekce4, QStringLiteral("skupina") + skupina);
        if (!H::p_MaObsah(prvek))
            continue;
        tab4->Append();
        tab4->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(skupina);
        tabulka4.VyplnPole(tab4, prvek);
        tab4->Post();
    }
    // Table 4 goes to component 2; VyplnSekce checks that it is non-null before calling.
    H::p_PripojTabulku(pDatasety[2], tab4, pDatasety);
}

// Table 5: when section 5 is absent, no annex variable is set.
void VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5)
{
    if (!pSekce5)
        return;
    const char* const prilohy[] = {"prilohaCestneProhlaseni", "prilohaSPopisemZmen",  "prilohaSUvedenimHospodareni",
                                   "prilohaDokladOZarukach",  "prilohaSPopisemZpusobu", "prilohaSeznamVyrobcu",
                                   "prilohaSeznamProvozovatelu", "prilohaJinePrilohy"};
    // The eight names above, in order, map to n = 1 to 8. For example, "prilohaSeznamVyrobcu", the
    // sixth, sets "Tab8_Priloha6_soubor" to its quoted "fileName".
    for (int n = 1; n <= 8; ++n) {
        IXMLNode* priloha = H::p_ChildElement(pSekce5, QString::fromLatin1(prilohy[n - 1]));
        pReport->Variables().Set(QStringLiteral("Tab8_Priloha%1_soubor").arg(n),
                                 H::QuotedStr(H::p_Hodnota(priloha, QStringLiteral("fileName"))));
    }
}

} // namespace

// Built once on first call. Its single row has an empty key and element, and the pattern "%2" uses
// only the column suffix, so a field is named "ODBER" and not prefixed by a row.
const TMrizka& MrizkaTabulky4()
{
    static const TMrizka mrizka(
        QStringLiteral("%2"), {{QString(), QString()}},
        {{QStringLiteral("ODBER"), QStringLiteral("celkoveMnozstviZpracovanychElektroodpadu")},
         {QStringLiteral("VYUZITI_P"), QStringLiteral("vyuzitiProcenta")},
         {QStringLiteral("VYUZITI_T"), QStringLiteral("vyuzitiTuny")},
         {QStringLiteral("POUZITI_P"), QStringLiteral("opetovnePouzitiProcenta")},
         {QStringLiteral("POUZITI_T"), QStringLiteral("opetovnePouzitiTuny")},
         {QStringLiteral("MATVYUZITI_P"), QStringLiteral("materialoveVyuzitiProcenta")},
         {QStringLiteral("MATVYUZITI_T"), QStringLiteral("materialoveVyuzitiTuny")}});
    return mrizka;
}

// Seven groups, built once and shared by reference.
const std::vector<QString>& Skupiny()
{
    static const std::vector<QString> skupiny = {QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("3"),
                                                 QStringLiteral("4a"), QStringLiteral("4b"), QStringLiteral("5"),
                                                 QStringLiteral("6")};
    return skupiny;
}

const TMrizka& MrizkaTabulky1()
{
    static const TMrizka mrizka = MrizkaTabulky1(Skupiny());
    return mrizka;
}

// One row per group, keyed by the group with element "skupina<group>". Four columns each get a "T"
// (path ".../tuny") and a "Ks" (path ".../ks") variant, eight in all. For group "4a", column
// "DovozKs" is named "Tab1Sk4aDovozKs" and has path "dovoz/ks".
TMrizka MrizkaTabulky1(const std::vector<QString>& pSkupiny)
{
    std::vector<TMrizkaRadek> radky;
    for (const QString& skupina : pSkupiny)
        radky.push_back({skupina, QStringLiteral("skupina") + skupina});
    std::vector<TMrizkaSloupec> sloupce;
    const char* const sloupceTabulky[][2] = {
        {"VlastniVyroba", "vlastniVyroba"}, {"Dovoz", "dovoz"}, {"Vyvoz", "vyvoz"}, {"Trh", "uvedenoNaTrhVCr"}};
    for (const auto& sloupec : sloupceTabulky) {
        sloupce.push_back({QString::fromLatin1(sloupec[0]) + QStringLiteral("T"),
                           QString::fromLatin1(sloupec[1]) + QStringLiteral("/tuny")});
        sloupce.push_back({QString::fromLatin1(sloupec[0]) + QStringLiteral("Ks"),
                           QString::fromLatin1(sloupec[1]) + QStringLiteral("/ks")});
    }
    return TMrizka(QStringLiteral("Tab1Sk%1%2"), std::move(radky), std::move(sloupce));
}

// Built once by the lambda: 23 rows, each giving a "_T" and a "_KS" field. NAKLADANI_POUZITI alone
// sits under "zpusobNakladaniSElektrozarizenimi" rather than the shared handling prefix.
const TMrizka& MrizkaTabulky2()
{
    static const TMrizka mrizka = [] {
        const char* const odber = "mnozstviZpetneOdebranychElektrozarizeni/";
        const char* const sber = "mnozstviOddeleneSebranychElektroodpadu/";
        const char* const nakl = "zpusobNakladaniSElektroodpady/";
        const std::pair<const char*, QString> radkyTabulky[] = {
            {"MNOZSTVI_POVINNOST", QStringLiteral("mnozstviElektrozarizeniProSkupinu")},
            {"ODBER_CELKEM", QLatin1String(odber) + QStringLiteral("celkem")},
            {"ODBER_DVORY", QLatin1String(odber) + QStringLiteral("naSbernychDvorech")},
            {"ODBER_PRODEJCI", QLatin1String(odber) + QStringLiteral("uPoslednichProdejcu")},
            {"ODBER_JINY", QLatin1String(odber) + QStringLiteral("jinyZpusob")},
            {"SBER_CELKEM", QLatin1String(sber) + QStringLiteral("celkem")},
            {"SBER_DVORY", QLatin1String(sber) + QStringLiteral("naSbernychDvorech")},
            {"SBER_PRODEJCI", QLatin1String(sber) + QStringLiteral("uPoslednichProdejcu")},
            {"SBER_UZIVATELE", QLatin1String(sber) + QStringLiteral("uKonecnychUzivatelu")},
            {"SBER_JINY", QLatin1String(sber) + QStringLiteral("jinyZpusob")},
            {"NAKLADANI_CELKEM", QLatin1String(nakl) + QStringLiteral("zpusobNakladaniSElektroodpadyCelkem")},
            {"NAKLADANI_POUZITI", QStringLiteral("zpusobNakladaniSElektrozarizenimi/opetovnePouziti")},
            {"NAKLADANI_MVYUZITI", QLatin1String(nakl) + QStringLiteral("materialoveVyuziti")},
            {"NAKLADANI_EVYUZITI", QLatin1String(nakl) + QStringLiteral("energetickeVyuziti")},
            {"NAKLADANI_ODSTRANENI", QLatin1String(nakl) + QStringLiteral("odstraneni")},
            {"NAKLADANI_SPALOVANI", QLatin1String(nakl) + QStringLiteral("odstraneniSpalovanim")},
            {"NAKLADANI_JINY", QLatin1String(nakl) + QStringLiteral("jinyZpusobNakladani")},
            {"NAKLADANI_SKLAD", QLatin1String(nakl) + QStringLiteral("mnozstviOdpaduPrevedeneZMinulehoRoku")},
            {"NAKLADANI_ZUSTATEK",
             QLatin1String(nakl) + QStringLiteral("zustatekNaSkladuKeDni31ProsinceVykazovanehoRoku")},
            {"NAKLADANI_VYVOZEU_MAT", QLatin1String(nakl) + QStringLiteral("vyvozDoEuMaterialoveVyuziti")},
            {"NAKLADANI_VYVOZEU_OPET", QLatin1String(nakl) + QStringLiteral("vyvozDoEuOpetovnePouziti")},
            {"NAKLADANI_VYVOZNEEU_MAT", QLatin1String(nakl) + QStringLiteral("vyvozMimoEuMaterialoveVyuziti")},
            {"NAKLADANI_VYVOZNEEU_OPET", QLatin1String(nakl) + QStringLiteral("vyvozMimoEuOpetovnePouziti")},
        };
        std::vector<TMrizkaRadek> radky;
        for (const auto& radek : radkyTabulky)
            radky.push_back({QString::fromLatin1(radek.first), radek.second});
        return MrizkaTabulky2(std::move(radky));
    }();
    return mrizka;
}

TMrizka MrizkaTabulky2(std::vector<TMrizkaRadek> pRadky)
{
    // A missing tonnage prints as nought, a missing piece count as nothing.
    std::vector<TMrizkaSloupec> sloupce = {{QStringLiteral("_T"), QStringLiteral("tuny"), 4, QStringLiteral("0.0")},
                                           {QStringLiteral("_KS"), QStringLiteral("kusy"), 4, QString()}};
    // The pattern "%1%2" joins row key and column suffix, so row "ODBER_CELKEM" gives
    // "ODBER_CELKEM_T" and "ODBER_CELKEM_KS".
    return TMrizka(QStringLiteral("%1%2"), std::move(pRadky), std::move(sloupce));
}


// Twelve groups, built once.
const std::vector<QString>& SkupinyDo2018()
{
    static const std::vector<QString> skupiny{QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),
                                              QStringLiteral("4a"), QStringLiteral("4b"), QStringLiteral("5"),
                                              QStringLiteral("5a"), QStringLiteral("6"),  QStringLiteral("7"),
                                              QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10")};
    return skupiny;
}

// Built once from the current table 2 rows: 23 rows minus the four starting with
// "NAKLADANI_VYVOZ", plus the two older ones, gives 21 rows. The first call also builds
// MrizkaTabulky2's static grid.
const std::vector<TMrizkaRadek>& RadkyTabulky2Do2018()
{
    static const std::vector<TMrizkaRadek> radky = [] {
        // The rows of the later years up to the stock at the year's end, then the two exports.
        std::vector<TMrizkaRadek> r;
        for (const TMrizkaRadek& radek : MrizkaTabulky2().Radky())
            if (!radek.Klic.startsWith(QLatin1String("NAKLADANI_VYVOZ")))
                r.push_back(radek);
        r.push_back({QStringLiteral("NAKLADANI_VYVOZEU"), QStringLiteral("zpusobNakladaniSElektroodpady/VyvozDoZemiEvropskeUnie")});
        r.push_back(
            {QStringLiteral("NAKLADANI_VYVOZNEEU"), QStringLiteral("zpusobNakladaniSElektroodpady/VyvozMimoZemeEvropskeUnie")});
        return r;
    }();
    return radky;
}

QString VratKodSkupiny(const QString& pText)
{
    const QStringList casti = pText.split(QLatin1Char('_'));
    // Example: "X_5" gives "5". "5", or "X_5_Y", gives "XXX".
    return casti.size() == 2 ? casti.at(1).toLower() : QStringLiteral("XXX");
}

QString VratTextPartnera(const PartneriHlaseni::TPartneri& pPartneri, const QString& pPartnerIndex,
                         const PartneriHlaseni::TPopisPartneru* pPopis)
{
    // Without a year's own description, the take-back partner description is used.
    return PartneriHlaseni::Popis(pPartneri, pPartnerIndex, pPopis ? *pPopis : PartneriHlaseni::PopisZpetnehoOdberu());
}

void VyplnHlavicku(TfrxReport* pReport, IXMLNode* pProvozovna, IXMLNode* pOhlasovatelOstatni, IXMLNode* pZaSpravnost,
                   const TParametry& pParametry)
{
    TfrxVariables& v = pReport->Variables();
    IXMLNode* cislo = H::p_ChildElement(pProvozovna, QStringLiteral("evidencniCislo"));
    const QString vyrobce = H::p_Hodnota(cislo, QStringLiteral("evidencniCisloVyrobce"));
    // The label follows the number present. With a producer number it is the producer's; otherwise
    // the operator's number is printed under the collective-system label, even if that number is
    // empty too.
    if (!vyrobce.isEmpty()) {
        v.Set(QStringLiteral("p1_TypVyrobce"), H::QuotedStr(QStringLiteral("Evidenční číslo výrobce - Seznam:")));
        v.Set(QStringLiteral("p1_VyrobceEvidCislo"), H::QuotedStr(vyrobce));
    } else {
        v.Set(QStringLiteral("p1_TypVyrobce"),
              H::QuotedStr(QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:")));
        v.Set(QStringLiteral("p1_VyrobceEvidCislo"), H::QuotedStr(H::p_Hodnota(cislo, QStringLiteral("evidencniCisloProvozovatele"))));
    }
    v.Set(QStringLiteral("p1_VyrobceOrp"), H::QuotedStr(H::p_CeleCisloText(pOhlasovatelOstatni, QStringLiteral("orp"))));
    // Without ZaSpravnost these two variables are not set here, whatever pZaSpravnost holds.
    if (pParametry.ZaSpravnost) {
        v.Set(QStringLiteral("p1_VyrobceCzNace"), H::QuotedStr(H::p_Hodnota(pOhlasovatelOstatni, QStringLiteral("cznace"))));
        v.Set(QStringLiteral("p1_ZaSpravnost"),
              H::QuotedStr(QStringLiteral("%1 %2").arg(H::p_Hodnota(pZaSpravnost, QStringLiteral("jmeno")),
                                                    H::p_Hodnota(pZaSpravnost, QStringLiteral("prijmeni")))));
    }
}


// Returns early when the report, table 2 or either title object is missing, or when table 2 is
// inactive or empty. In that case the estimates written by VyplnSekci3 stay.
void SpocitejListyTabulky3(TfrxReport* pReport, TfrxDBDataset* pTab2DataSet)
{
    TDataSet* tab2 = pTab2DataSet ? pTab2DataSet->DataSet() : nullptr;
    if (!pReport || !tab2 || !tab2->Active() || tab2->RecordCount() == 0
        || !pReport->FindObjectIfAny(QLatin1String(kNadpisTabulky2)) || !pReport->FindObjectIfAny(QLatin1String(kNadpisTabulky3)))
        return;
    // Prepares the whole report once, with the current data and estimates, just to count printed
    // titles.
    pReport->PrepareReport(true);
    std::vector<int> listy;
    bool tabulka3 = false;
    for (const TPreparedPage& list : pReport->PreparedPages().pages) {
        for (const TPreparedItem& polozka : list.items) {
            // Each table 2 title opens a new group count, and each table 3 title after it adds a
            // sheet. For example, titles T2, T3, T3, T2, T3 give counts [2, 1]. A table 3 title
            // before any table 2 title is ignored.
            if (polozka.name.compare(QLatin1String(kNadpisTabulky2), Qt::CaseInsensitive) == 0) {
                listy.push_back(0);
            } else if (!listy.empty() && polozka.name.compare(QLatin1String(kNadpisTabulky3), Qt::CaseInsensitive) == 0) {
                ++listy.back();
                tabulka3 = true;
            }
        }
    }
    // Counts are written only when some table 3 title printed and there is exactly one count per
    // table 2 record.
    if (!tabulka3 || int(listy.size()) != tab2->RecordCount())
        return;
    // The counts are written in record order from the first record. That order is TAB2_ID
    // (pkTAB2_ID), which matches the order the groups are appended.
    tab2->First();
    for (int pocet : listy) {
        tab2->Edit();
        tab2->FieldByName(QStringLiteral("POCET_STRANEK_TAB3"))->SetAsInteger(pocet);
        tab2->Post();
        tab2->Next();
    }
    // Leaves the cursor on the first record, so the report reads table 2 from its start.
    tab2->First();
}

// pDatasety is indexed 0 to 2 without a size check, so it must hold three entries. Each entry may
// be null, which skips its section.
void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, const std::vector<TfrxDBDataset*>& pDatasety,
                const TParametry& pParametry)
{
    VyplnSekci2(pReport, H::p_ChildElement(pKoren, QStringLiteral("sekce2")), pParametry);
    if (pDatasety[0] && pDatasety[1])
        VyplnSekci3(H::p_ChildElement(pKoren, QStringLiteral("sekce3")), pDatasety, pParametry);
    if (pDatasety[2]) {
        VyplnSekci4(H::p_ChildElement(pKoren, QStringLiteral("sekce4")), pDatasety, pParametry);
        // The page count of table 4 is estimated from its records and stored quoted as a report
        // variable.
        pReport->Variables().Set(QStringLiteral("tab4_totalpages"),
                                 H::QuotedStr(QString::number(H::p_SpocitejPocetStranekDatasetu(pDatasety[2], 4.7f, 0.5f))));
    }
    VyplnSekci5(pReport, H::p_ChildElement(pKoren, QStringLiteral("sekce5")));
    // Runs last, because preparing the report to count sheets needs every section's variables and
    // tables already filled.
    SpocitejListyTabulky3(pReport, pDatasety[0]);
}

} // namespace OdprzElHlaseni
