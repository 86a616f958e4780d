// The lists of the waste production and handling report.
#include "core/hlaseni/uOdpProdHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "core/hlaseni/uRadkyOdpadu.h"
#include "core/util/DAfunc.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlNode.h"

namespace OdpProdHlaseni {

namespace {

using H = THlaseniRoku;

} // namespace

// Looks up the printed description of a subject-type code by an exact, case-sensitive comparison
// against the seven codes of the table. A code that is not in the table, including an empty one,
// gives an empty QString. VyplnKaly relies on that empty result to decide whether to print the raw
// code instead.
QString PopisTypuSubjektu(const QString& pKod)
{
    // Code and description pairs. The descriptions contain non-ASCII letters and are decoded with
    // fromUtf8 when returned. The codes are ASCII and are compared through QLatin1String without
    // building a QString.
    static const char* const popisy[][2] = {
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který neprovádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona"},
        {"PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů, který neprovádí úpravu ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU",
         "Provozovatel zařízení ke sběru a skladování kalů ve smyslu § 33 odst. 2 zákona"},
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU",
         "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU",
         "Provozovatel zařízení ke sběru kalů neurčených k použití na zemědělskou půdu"},
    };
    // The seven codes are distinct, so at most one pair can match and the order of the table does
    // not change the result.
    for (const auto& popis : popisy)
        if (pKod == QLatin1String(popis[0]))
            return QString::fromUtf8(popis[1]);
    return QString();
}

// Shows an information box with an OK button and nothing else. It neither throws nor returns a
// status, so whatever called it goes on filling the report afterwards.
void ChybaOhlasovatele()
{
    ShowMessageBoxStr(QStringLiteral("Při zpracování dat ohlašovatele došlo k chybě. Doporučujeme data zkontrolovat "
                                     "např. otevřením souboru hlášení v aplikaci Internet Explorer"),
                      QStringLiteral("Informace"), MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONINFORMATION);
}

// Sets proZapojeni and proKody from the records under zapojeniDoSystemuSberuKomunOdpadu/odpady.
// With a null report or a null node it returns without touching any variable.
void VyplnZapojeni(TfrxReport* pReport, IXMLNode* pProvozovnaOstatni)
{
    if (!pReport || !pProvozovnaOstatni)
        return;
    TfrxVariables& v = pReport->Variables();
    // "NE" is written before the try block, so a missing path or an exception inside the block
    // still leaves a defined answer on the page.
    v.Set(QStringLiteral("proZapojeni"), H::QuotedStr(QStringLiteral("NE")));
    try {
        IXMLNode* odpady = H::p_Cesta(pProvozovnaOstatni, QStringLiteral("zapojeniDoSystemuSberuKomunOdpadu/odpady"));
        // When the odpady element is missing, proKody is not set by this call at all and keeps
        // whatever value it already had.
        if (odpady) {
            QStringList kody;
            // Each odpadySeq record appends one entry, even one whose kod gives an empty text, so
            // the number of records alone decides the answer.
            for (IXMLNode* zaznam : H::p_Deti(odpady, QStringLiteral("odpadySeq")))
                kody << H::p_VratHodnotuProReport(zaznam, QStringLiteral("kod"), false);
            // "ANO" is set only when at least one record exists. An odpady element without records
            // gives "NE" with an empty proKody. With two records coded A and B, proKody becomes
            // the quoted text "A, B".
            if (!kody.isEmpty())
                v.Set(QStringLiteral("proZapojeni"), H::QuotedStr(QStringLiteral("ANO")));
            v.Set(QStringLiteral("proKody"), H::QuotedStr(kody.join(QStringLiteral(", "))));
        }
    } catch (...) {
        // The line keeps what it had; the rest of the page is filled.
    }
}

void VyplnOdpady(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet, TfrxDBDataset* pDruhy,
                 const PartneriHlaseni::TPopisPartneru* pPopis)
{
    // Nine columns for the waste list. The table is attached to pDataSet, with pDruhy passed
    // alongside, before the content check. That way the report's dataset gets this table even when
    // the page is hidden; the table is then simply empty.
    TClientDataSet* t = H::p_NovaTabulka({QStringLiteral("TAB2_ID"), QStringLiteral("ODP_KATALOG"),
                                          QStringLiteral("ODP_KATEGORIE"), QStringLiteral("ODP_NAZEV"),
                                          QStringLiteral("MNOZSTVI_CELKEM"), QStringLiteral("MNOZSTVI_MINUS"),
                                          QStringLiteral("ZPUSOBNAKL"), QStringLiteral("PARTNER"),
                                          QStringLiteral("CISLO_OSVEDCENI")});
    H::p_PripojTabulku(pDataSet, t, {pDruhy});
    if (!H::p_MaObsah(pSekce2)) {
        H::p_NastavStranu(pReport, StranaOdpady, false);
        return;
    }
    // Static, so the rules are built once. Compared with VyplnOdpadyEl, they use the element
    // "zTohoDleSloupce7" and the column MNOZSTVI_CELKEM where that function uses
    // "zTohoPodleSloupce8" and MNOZSTVI_PLUS, and they add no waste-group column.
    static const RadkyOdpadu::TPravidlaRadku pravidla{"TAB2_ID", "celkem", "MNOZSTVI_CELKEM", "zTohoDleSloupce7",
                                                      "MNOZSTVI_MINUS", 6, "CISLO_OSVEDCENI"};
    // Rows come from the odpadSeq children of section 2. The partners are read from the partnerSeq
    // children of the same section, and pPopis is passed on unchanged.
    RadkyOdpadu::PridejRadky(t, pSekce2, QStringLiteral("odpadSeq"),
                             PartneriHlaseni::TPartneri(pSekce2, QStringLiteral("partnerSeq")), pravidla, pPopis);
}

// Adds one row per tabulkaSekce3Seq record. With a null dataset or a section without content, the
// page is hidden and no table is built. Unlike VyplnOdpady, the table is attached only when there
// is content, and the page is then shown explicitly.
void VyplnKaly(TfrxReport* pReport, IXMLNode* pSekce3, TfrxDBDataset* pDataSet, TfrxDBDataset* pDruhy,
               const TParametryKalu& pParametry)
{
    if (!pDataSet || !H::p_MaObsah(pSekce3)) {
        H::p_NastavStranu(pReport, StranaKaly, false);
        return;
    }
    H::p_NastavStranu(pReport, StranaKaly, true);
    // The list holds 22 fixed columns, plus volbaMikroBio when SVolbou is set. The loop writes
    // volbaMikroBio under the same flag, so the column always exists whenever it is written.
    QStringList pole{QStringLiteral("KodOdp"), QStringLiteral("typSubjektu")};
    for (const char* nazev : {"kalSusina", "kalPh", "kalCd", "kalCu", "kalHg", "kalPb", "kalZn", "kalAs", "kalCr", "kalNi",
                              "kalAox", "kalPcb", "kalPau", "typMikroBioUkazatelu", "kalMikroBioMin", "kalMikroBioMax",
                              "kalTermoMin", "kalTermoMax", "kalSalmPoz", "kalSalmNeg"})
        pole << QString::fromLatin1(nazev);
    if (pParametry.SVolbou)
        pole << QStringLiteral("volbaMikroBio");
    TClientDataSet* t = H::p_NovaTabulka(pole);
    H::p_PripojTabulku(pDataSet, t, {pDruhy});
    // Numbers are read with 6 as the last argument. The third argument is false here, where the
    // value goes into a dataset field; VyplnKalyPromenne passes true where the value becomes a
    // report variable.
    auto cislo = [](IXMLNode* pNode, const QString& pNazev) {
        return H::p_VratCisloText(pNode, pNazev, false, QString(), true, 6);
    };
    // Pairs a column name with the element name read for it: 13 pairs here, while
    // VyplnKalyPromenne uses 12 pairs without pau.
    static const char* const hodnoty[][2] = {{"kalSusina", "susina"}, {"kalPh", "ph"}, {"kalCd", "cd"},
                                             {"kalCu", "cu"},         {"kalHg", "hg"}, {"kalPb", "pb"},
                                             {"kalZn", "zn"},         {"kalAs", "as"}, {"kalCr", "cr"},
                                             {"kalNi", "ni"},         {"kalAox", "aox"}, {"kalPcb", "pcb"},
                                             {"kalPau", "pau"}};
    for (IXMLNode* r : H::p_Deti(H::p_Dite(pSekce3, QStringLiteral("tabulkySekce3")), QStringLiteral("tabulkaSekce3Seq"))) {
        t->Append();
        t->FieldByName(QStringLiteral("KodOdp"))->SetAsString(H::p_VratHodnotuProReport(r, QStringLiteral("uvedenyKod"), false));
        // Trimming lets a code surrounded by whitespace in the file still match an entry of the
        // description table.
        const QString typ = H::p_VratHodnotuProReport(r, QStringLiteral("typSubjektu"), false).trimmed();
        const QString popis = PopisTypuSubjektu(typ);
        t->FieldByName(QStringLiteral("typSubjektu"))
            ->SetAsString(popis.isEmpty() && pParametry.NeznamyTypJakJeZapsan ? typ : popis);
        for (const auto& h : hodnoty)
            t->FieldByName(QString::fromLatin1(h[0]))->SetAsString(cislo(r, QString::fromLatin1(h[1])));
        IXMLNode* mikro = H::p_ChildElement(r, QStringLiteral("MikrobiologickeUkazateleKalu"));
        // Enterococci win over E. coli, but an empty element beside a filled one must not hide
        // the filled one's values: the first indicator with content is printed, and only when
        // neither has any, the first one the file names.
        static const char* const druhy[][2] = {{"Enterokoky", "Enterokoky"}, {"EscherichiaColi", "Escherichia coli"}};
        // Trace of the loop. With an empty Enterokoky and a filled EscherichiaColi, the first pass
        // takes Enterokoky only because nothing is chosen yet; the second pass replaces it with E.
        // coli and breaks. With both empty, Enterokoky stays chosen. With only EscherichiaColi
        // present, E. coli is chosen.
        IXMLNode* ukazatel = nullptr;
        const char* nazevUkazatele = nullptr;
        for (const auto& druh : druhy) {
            IXMLNode* u = H::p_ChildElement(mikro, QString::fromLatin1(druh[0]));
            if (!u)
                continue;
            const bool sObsahem = H::p_MaObsah(u);
            if (!ukazatel || sObsahem) {
                ukazatel = u;
                nazevUkazatele = druh[1];
            }
            if (sObsahem)
                break;
        }
        // When neither element exists, the three indicator columns of the row stay unset.
        if (ukazatel) {
            t->FieldByName(QStringLiteral("typMikroBioUkazatelu"))->SetAsString(QString::fromLatin1(nazevUkazatele));
            t->FieldByName(QStringLiteral("kalMikroBioMin"))->SetAsString(cislo(ukazatel, QStringLiteral("minHodnota")));
            t->FieldByName(QStringLiteral("kalMikroBioMax"))->SetAsString(cislo(ukazatel, QStringLiteral("maxHodnota")));
        }
        if (IXMLNode* u = H::p_ChildElement(r, QStringLiteral("TermotolerantniKoliformnBakterie"))) {
            t->FieldByName(QStringLiteral("kalTermoMin"))->SetAsString(cislo(u, QStringLiteral("minHodnota")));
            t->FieldByName(QStringLiteral("kalTermoMax"))->SetAsString(cislo(u, QStringLiteral("maxHodnota")));
        }
        if (IXMLNode* u = H::p_ChildElement(r, QStringLiteral("SalmonellaSP"))) {
            t->FieldByName(QStringLiteral("kalSalmPoz"))->SetAsString(cislo(u, QStringLiteral("pozitivni")));
            t->FieldByName(QStringLiteral("kalSalmNeg"))->SetAsString(cislo(u, QStringLiteral("negativni")));
        }
        if (pParametry.SVolbou)
            t->FieldByName(QStringLiteral("volbaMikroBio"))
                ->SetAsString(H::p_VratHodnotuProReport(r, QStringLiteral("volbaProMikrobiologickeUkazatele"), false));
        // Each record is posted on its own. A row therefore exists for every record, even one
        // whose elements are all missing.
        t->Post();
    }
}

// Writes section 3 as a single set of report variables instead of table rows. An empty section
// hides the page, but unlike VyplnKaly this function does not show the page when there is content.
void VyplnKalyPromenne(TfrxReport* pReport, IXMLNode* pSekce3)
{
    if (!H::p_MaObsah(pSekce3)) {
        H::p_NastavStranu(pReport, StranaKaly, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    auto cislo = [](IXMLNode* pNode, const char* pNazev) {
        return H::p_VratCisloText(pNode, QString::fromLatin1(pNazev), true, QString(), true, 6);
    };
    static const char* const hodnoty[][2] = {{"kalSusina", "susina"}, {"kalPh", "ph"}, {"kalCd", "cd"},
                                             {"kalCu", "cu"},         {"kalHg", "hg"}, {"kalPb", "pb"},
                                             {"kalZn", "zn"},         {"kalAs", "as"}, {"kalCr", "cr"},
                                             {"kalNi", "ni"},         {"kalAox", "aox"}, {"kalPcb", "pcb"}};
    // The 12 values are read directly from the section element, not from records.
    for (const auto& h : hodnoty)
        v.Set(QString::fromLatin1(h[0]), cislo(pSekce3, h[1]));
    // The element, its two values and their variables.
    static const char* const dvojice[][5] = {
        {"enterokoky", "minHodnota", "maxHodnota", "kalEnterMin", "kalEnterMax"},
        {"termotolerantniKoliformnBakterie", "minHodnota", "maxHodnota", "kalTermoMin", "kalTermoMax"},
        {"salmonellaSP", "pozitivni", "negativni", "kalSalmPoz", "kalSalmNeg"}};
    // Both variables of each pair are set on every call, whether or not the element exists, so no
    // value left over from earlier survives.
    for (const auto& d : dvojice) {
        IXMLNode* u = H::p_Dite(pSekce3, QString::fromLatin1(d[0]));
        v.Set(QString::fromLatin1(d[3]), cislo(u, d[1]));
        v.Set(QString::fromLatin1(d[4]), cislo(u, d[2]));
    }
}

// Returns false, after hiding the page, only when section 4 has no content. It returns true even
// when neither landfill kind has content; in that case the choice and capacity variables stay
// unset, while the reserve and the copy are still written.
bool VyplnSkladku(TfrxReport* pReport, IXMLNode* pSekce4)
{
    if (!H::p_MaObsah(pSekce4)) {
        H::p_NastavStranu(pReport, StranaSkladka, false);
        return false;
    }
    TfrxVariables& v = pReport->Variables();
    auto cislo = [](IXMLNode* pNode, const char* pNazev) {
        return H::p_VratCisloText(pNode, QString::fromLatin1(pNazev), true, QString(), true, 6);
    };
    IXMLNode* t = H::p_ChildElement(pSekce4, QStringLiteral("tabulka1"));
    IXMLNode* vyber = H::p_Cesta(t, QStringLiteral("skladky/skladkaOdpVyber"));
    IXMLNode* sd = H::p_Dite(vyber, QStringLiteral("standardni"));
    IXMLNode* vs = H::p_Dite(vyber, QStringLiteral("viceskupinova"));
    // A standard landfill with content wins over a multi-group one, so when both have content only
    // the standard capacities are printed.
    if (H::p_MaObsah(sd)) {
        v.Set(QStringLiteral("skaJedVybrana"), H::QuotedStr(QStringLiteral("Ano")));
        v.Set(QStringLiteral("skaViceVybrana"), H::QuotedStr(QStringLiteral("Ne")));
        v.Set(QStringLiteral("skaOzn"),
              H::QuotedStr(H::p_VratHodnotuProReport(sd, QStringLiteral("skladkaStandardniVyberVycet"), false)));
        IXMLNode* k = H::p_ChildElement(sd, QStringLiteral("skladkaOdpKapacita"));
        v.Set(QStringLiteral("skaJedKapM3"), cislo(k, "volnaKapacitaM3"));
        v.Set(QStringLiteral("skaJedKapT"), cislo(k, "volnaKapacitaT"));
    } else if (H::p_MaObsah(vs)) {
        v.Set(QStringLiteral("skaJedVybrana"), H::QuotedStr(QStringLiteral("Ne")));
        v.Set(QStringLiteral("skaViceVybrana"), H::QuotedStr(QStringLiteral("Ano")));
        // Each group is read from "<group>/je/kapacita", and its name is upper-cased into the
        // variable names: "sio" gives skaSIOKapM3 and skaSIOKapT.
        for (const char* skupina : {"sio", "sno", "soo"}) {
            IXMLNode* c = H::p_Cesta(vs, QString::fromLatin1(skupina) + QStringLiteral("/je/kapacita"));
            const QString s = QString::fromLatin1(skupina).toUpper();
            v.Set(QStringLiteral("ska%1KapM3").arg(s), cislo(c, "volnaKapacitaM3"));
            v.Set(QStringLiteral("ska%1KapT").arg(s), cislo(c, "volnaKapacitaT"));
        }
    }
    v.Set(QStringLiteral("skaFinRez"), cislo(t, "stavFinancniRezervy"));
    v.Set(QStringLiteral("skaKopieVypisu"),
          H::p_VratHodnotuProReport(H::p_ChildElement(t, QStringLiteral("kopieVypisu")), QStringLiteral("fileName"), true));
    return true;
}

// Writes the number of waste producers as read, and three answers turned into ANO or NE by
// p_VratBooleanText. An empty section only hides the page.
void VyplnObecniSystem(TfrxReport* pReport, IXMLNode* pSekce5)
{
    if (!H::p_MaObsah(pSekce5)) {
        H::p_NastavStranu(pReport, StranaObec, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    IXMLNode* y = H::p_ChildElement(pSekce5, QStringLiteral("systemNakladaniSOdpadyVObci"));
    v.Set(QStringLiteral("list5PocetPuvodcu"), H::p_VratHodnotuProReport(y, QStringLiteral("pocetPuvodcu"), true));
    auto anoNe = [y](const char* pNazev) {
        return H::p_VratBooleanText(y, QString::fromLatin1(pNazev), QStringLiteral("ANO"), QStringLiteral("NE"), true);
    };
    v.Set(QStringLiteral("list5PlatbaObcanu"), anoNe("platbaObcanuPodleMnozstvi"));
    v.Set(QStringLiteral("list5StavebniOdpady"), anoNe("nastavenSystemNakladani"));
    v.Set(QStringLiteral("list5SberTextilu"), anoNe("sberTextilu"));
}

// The grid is a function-local static, so it is built once on the first call; C++11 makes that
// initialisation thread-safe. It pairs four key-and-element rows with four columns, and each
// column carries 6.
const TMrizka& MrizkaPoplatku()
{
    static const TMrizka mrizka(QStringLiteral("ska%1%2"),
                                {{QStringLiteral("Uloz"), QStringLiteral("mnozstviUlozenychOdpadu")},
                                 {QStringLiteral("Zpopl"), QStringLiteral("zspMnozstviZpoplatnenychOdpadu")},
                                 {QStringLiteral("Pred"), QStringLiteral("zspPoplatkyPredepsane")},
                                 {QStringLiteral("Uhra"), QStringLiteral("zspUhrazenePoplatky")}},
                                {{QStringLiteral("Celkem"), QStringLiteral("celkem"), 6},
                                 {QStringLiteral("Nebezpecne"), QStringLiteral("nebezpecnych"), 6},
                                 {QStringLiteral("Ostatni"), QStringLiteral("ostatnich"), 6},
                                 {QStringLiteral("Komunalni"), QStringLiteral("komunalnich"), 6}});
    return mrizka;
}

// Uses the same "ska%1%2" pattern as MrizkaPoplatku. Its row keys all start with "Riz", which
// keeps its names apart from the first grid's names. Only the Celkem and Nebezpecne columns exist
// here.
const TMrizka& MrizkaRizikovehoPoplatku()
{
    static const TMrizka mrizka(QStringLiteral("ska%1%2"),
                                {{QStringLiteral("RizZpopl"), QStringLiteral("rspMnozstviZpoplatnenychOdpadu")},
                                 {QStringLiteral("RizPred"), QStringLiteral("rspPoplatkyPredepsane")},
                                 {QStringLiteral("RizUhra"), QStringLiteral("rspUhrazenePoplatky")}},
                                {{QStringLiteral("Celkem"), QStringLiteral("celkem"), 6},
                                 {QStringLiteral("Nebezpecne"), QStringLiteral("nebezpecnych"), 6}});
    return mrizka;
}

// Both grids read the same tabulka2 element. There is no content check here, so hiding the page is
// left to whatever decides whether to call this function.
void VyplnPoplatkySkladky(TfrxReport* pReport, IXMLNode* pSekce4)
{
    IXMLNode* tabulka2 = H::p_Dite(pSekce4, QStringLiteral("tabulka2"));
    MrizkaPoplatku().VyplnPromenne(pReport, tabulka2);
    MrizkaRizikovehoPoplatku().VyplnPromenne(pReport, tabulka2);
}

namespace {

// Lists 2 and 3 of the vehicle report share these nine columns, which is why both can be filled by
// PridejRadky with rules naming the same columns.
TClientDataSet* NovaTabulkaAv()
{
    return H::p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                             QStringLiteral("ODP_NAZEV"), QStringLiteral("MNOZSTVI_PLUS"), QStringLiteral("MNOZSTVI_MINUS"),
                             QStringLiteral("ZPUSOBNAKL"), QStringLiteral("PARTNER"), QStringLiteral("SLOUPEC9")});
}

// Amounts of lists 4 and 5 of the vehicle report: three decimals, digit groups, quoted.
QString Mnozstvi3(IXMLNode* pNode, const char* pNazev)
{
    return H::p_VratCisloText(pNode, QString::fromLatin1(pNazev), true, QString(), true, 3);
}

} // namespace

void VyplnAutovraky(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet, TfrxDBDataset* pAvDataSet,
                    const PartneriHlaseni::TPopisPartneru* pPopis)
{
    // Both pages are hidden together, and no table is attached to either dataset.
    if (!H::p_MaObsah(pSekce2)) {
        H::p_NastavStranu(pReport, StranaAutovraky, false);
        H::p_NastavStranu(pReport, StranaOstatni, false);
        return;
    }
    // The partners are read once and shared by both lists.
    const PartneriHlaseni::TPartneri partneri(pSekce2, QStringLiteral("partnerSeq"));
    TClientDataSet* list2 = NovaTabulkaAv();
    TClientDataSet* list3 = NovaTabulkaAv();
    // The list 2 rules extend the list 3 rules with true, nullptr and true. Everything before
    // those extra arguments is the same in both.
    static const RadkyOdpadu::TPravidlaRadku pravidla2{"ID", "plus", "MNOZSTVI_PLUS", "minus", "MNOZSTVI_MINUS", 3,
                                                       "SLOUPEC9", true, nullptr, true};
    static const RadkyOdpadu::TPravidlaRadku pravidla3{"ID", "plus", "MNOZSTVI_PLUS", "minus", "MNOZSTVI_MINUS", 3,
                                                       "SLOUPEC9"};
    RadkyOdpadu::PridejRadky(list2, pSekce2, QStringLiteral("odpadList2Seq"), partneri, pravidla2, pPopis);
    // Each table is attached right after its rows are added. List 2 goes to pAvDataSet and list 3
    // to pDataSet, and each call passes the other dataset of the pair.
    H::p_PripojTabulku(pAvDataSet, list2, {pDataSet});
    RadkyOdpadu::PridejRadky(list3, pSekce2, QStringLiteral("odpadList3Seq"), partneri, pravidla3, pPopis);
    H::p_PripojTabulku(pDataSet, list3, {pAvDataSet});
}

void VyplnMaterialyAutovraku(TfrxReport* pReport, IXMLNode* pSekce4)
{
    if (!H::p_MaObsah(pSekce4)) {
        H::p_NastavStranu(pReport, StranaMaterialy, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    // One counter numbers all the variables: 7 counts, then 2×3 handling amounts, then 2 targets,
    // giving p4_radek1 to p4_radek15. For example, naSredru/materialoveVyuziti becomes p4_radek8,
    // so reordering any of the lists shifts the form's rows.
    int radek = 0;
    IXMLNode* pocet = H::p_ChildElement(pSekce4, QStringLiteral("pocetAHmotnost"));
    for (const char* nazev : {"pocetVybranychAutovraku", "celkovaHmotnost", "skutecnaCelkovaHmotnost",
                              "primeOpetovnePouziti", "opetovnePouziti", "prevodZeSkladu", "zustatekNaSkladu"})
        v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(pocet, nazev));
    IXMLNode* zpusob = H::p_ChildElement(pSekce4, QStringLiteral("zpusobNakladani"));
    for (const char* cast : {"naSredru", "mimoSredr"}) {
        IXMLNode* c = H::p_ChildElement(zpusob, QString::fromLatin1(cast));
        for (const char* nazev : {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"})
            v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(c, nazev));
    }
    IXMLNode* cile = H::p_ChildElement(pSekce4, QStringLiteral("plneniCilu"));
    for (const char* nazev : {"opetovnePouzitiAVyuziti", "opetovnePouzitiARecyklace"})
        v.Set(QStringLiteral("p4_radek%1").arg(++radek), Mnozstvi3(cile, nazev));
}

void VyplnSredr(TfrxReport* pReport, IXMLNode* pSekce5)
{
    if (!H::p_MaObsah(pSekce5)) {
        H::p_NastavStranu(pReport, StranaSredr, false);
        return;
    }
    TfrxVariables& v = pReport->Variables();
    // Masses fill p5_radek1 to p5_radek5. The fractions then take rows 6 to 10, with columns _1 to
    // _3. For example, tezkaFrakce/odstraneni becomes p5_radek9_3, and celkem fills row 10.
    int radek = 0;
    IXMLNode* hmotnost = H::p_ChildElement(pSekce5, QStringLiteral("hmotnostOdpadu"));
    for (const char* nazev : {"celkovaHmotnost", "zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce"})
        v.Set(QStringLiteral("p5_radek%1").arg(++radek), Mnozstvi3(hmotnost, nazev));
    IXMLNode* zpusob = H::p_ChildElement(pSekce5, QStringLiteral("zpusobNakladani"));
    for (const char* frakce : {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce", "celkem"}) {
        ++radek;
        IXMLNode* f = H::p_ChildElement(zpusob, QString::fromLatin1(frakce));
        int sloupec = 0;
        for (const char* nazev : {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"})
            v.Set(QStringLiteral("p5_radek%1_%2").arg(radek).arg(++sloupec), Mnozstvi3(f, nazev));
    }
}

// Works like VyplnOdpady, with an extra ODP_ELSKUP column. Here the table is built and attached
// only when the section has content, and it is attached after its rows are added, with an empty
// list of other datasets.
void VyplnOdpadyEl(TfrxReport* pReport, IXMLNode* pSekce2, TfrxDBDataset* pDataSet,
                   const PartneriHlaseni::TPopisPartneru* pPopis)
{
    if (!H::p_MaObsah(pSekce2)) {
        H::p_NastavStranu(pReport, StranaOdpady, false);
        return;
    }
    TClientDataSet* t = H::p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ODP_KATALOG"), QStringLiteral("ODP_KATEGORIE"),
                                          QStringLiteral("ODP_NAZEV"), QStringLiteral("ODP_ELSKUP"),
                                          QStringLiteral("MNOZSTVI_PLUS"), QStringLiteral("MNOZSTVI_MINUS"),
                                          QStringLiteral("ZPUSOBNAKL"), QStringLiteral("PARTNER"),
                                          QStringLiteral("CISLO_OSVEDCENI")});
    // The rules name "ODP_ELSKUP", so that column has to exist in the table built above. Removing
    // it from the column list while keeping it in the rules would break the filling.
    static const RadkyOdpadu::TPravidlaRadku pravidla{"ID", "celkem", "MNOZSTVI_PLUS", "zTohoPodleSloupce8",
                                                      "MNOZSTVI_MINUS", 6, "CISLO_OSVEDCENI", true, "ODP_ELSKUP"};
    RadkyOdpadu::PridejRadky(t, pSekce2, QStringLiteral("odpadSeq"), PartneriHlaseni::TPartneri(pSekce2, QStringLiteral("partnerSeq")),
                             pravidla, pPopis);
    H::p_PripojTabulku(pDataSet, t, {});
}

} // namespace OdpProdHlaseni
