// The 2021 report of an authorised packaging company.
//
// The bag counts and weights come from the file: they are formatted here and handed to the
// template as quoted texts, never as expressions for the report engine to evaluate. A period,
// year or count the file leaves out prints empty.
#include "years/2021/report/uHlaseni_OBL_AOS_2021_1.h"

#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"
#include "years/2021/report/uHlaseni_OBL_RV_2021.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

using namespace F_OBL_AOS_2021_1;

namespace {

enum Strana { StranaSpotrebiteli = 2, StranaObalu = 4, StranaRocni = 6, StranaKvartalni = 7 };

const char* const Obdobi[] = {"rocni", "q1", "q2", "q3", "q4"};

std::vector<TMrizkaRadek> RadkyMaterialu()
{
    const char* const radky[][2] = {
        {"Sklo", "sklo"},
        {"PlastyPET", "plasty/pet"},
        {"PlastyPVC", "plasty/pvc"},
        {"PlastyPE", "plasty/pe"},
        {"PlastyPP", "plasty/pp"},
        {"PlastyPS", "plasty/ps"},
        {"PlastyJINE", "plasty/jine"},
        {"PlastyCELKEM", "plasty/celkem"},
        {"Papir", "papirALepenka"},
        {"KovyFE", "kovy/fe"},
        {"KovyFEZeSkvary", "kovy/feZeSkvaryASpalovani"},
        {"KovyFECelkem", "kovy/feCelkem"},
        {"KovyAL", "kovy/al"},
        {"KovyALZeSkvary", "kovy/alZeSkvaryASpalovani"},
        {"KovyALCelkem", "kovy/alCelkem"},
        {"KovyCELKEM", "kovy/celkem"},
        {"Drevo", "drevo"},
        {"Ostatni", "jine"},
        {"Celkem", "celkem"}};
    std::vector<TMrizkaRadek> r;
    for (const auto& radek : radky)
        r.push_back({QString::fromLatin1(radek[0]), QString::fromLatin1(radek[1])});
    return r;
}

std::vector<TMrizkaSloupec> PrvniSloupce()
{
    const char* const s[][2] = {{"VyrobaJednocestne", "vyrobaCRJednoc"},   {"VyrobaOpakovane", "vyrobaCROpPouz"},
                                {"DovozJednocestne", "dovozCRJednoc"},     {"DovozOpakovane", "dovozCROpPouz"},
                                {"VyvozJednocestne", "vyvozCRJednoc"},     {"VyvozOpakovane", "vyvozCROpPouz"},
                                {"VznikJednocestne", "uvedenoCRJednoc"},   {"VznikOpakovane", "uvedenoCROpPouz"},
                                {"Vyrazene", "vyrazeneOpakPouzitelne"},    {"VznikCelkem", "celkemVzniklyObalovyOdpad"}};
    std::vector<TMrizkaSloupec> sloupce;
    for (const auto& sloupec : s)
        sloupce.push_back({QString::fromLatin1(sloupec[0]), QString::fromLatin1(sloupec[1])});
    return sloupce;
}

std::vector<TMrizkaSloupec> DruheSloupce()
{
    const char* const s[][2] = {{"JednocestneRecyklaceCR", "recyklaceCRJednoc"},
                                {"JednocestneRecyklaceMimoCR", "recyklaceEUJednoc"},
                                {"JednocestneRecyklaceMimoEU", "recyklaceMimoEUJednoc"},
                                {"OpakovaneRecyklaceCR", "recyklaceCROpPouz"},
                                {"OpakovaneRecyklaceMimoCR", "recyklaceEUOpPouz"},
                                {"OpakovaneRecyklaceMimoEU", "recyklaceMimoEUOpPouz"},
                                {"RecyklaceCelkem", "recyklaceCelkem"},
                                {"DrevoOpravy", "opravyDrevenychObalu"},
                                {"JednocestneEnerVyuziti", "energetickeVyuzitiJednoc"},
                                {"OpakovaneEnerVyuziti", "energetickeVyuzitiOpPouz"},
                                {"SpalovaniOpakovane", "energetickeVyuzitiCelkem"},
                                {"JineVyuziti", "jineVyuziti"},
                                {"RecyklaceProc", "recyklaceProcent"},
                                {"RecyklaceEnerProc", "recyklaceEnergetickeVyuzitiProcent"}};
    std::vector<TMrizkaSloupec> sloupce;
    for (const auto& sloupec : s)
        sloupce.push_back({QString::fromLatin1(sloupec[0]), QString::fromLatin1(sloupec[1])});
    return sloupce;
}

bool MaObsah(IXMLNode* pRodic, const char* pNazev)
{
    return THlaseni2021::p_MaObsah(THlaseni::p_ChildElement(pRodic, QString::fromLatin1(pNazev)));
}

} // namespace

int THlaseni_F_OBL_AOS_2021::p_Obdobi(IXMLNode* pOhlasovaneObdobi)
{
    for (int i = 0; i < 5; ++i)
        if (MaObsah(pOhlasovaneObdobi, Obdobi[i]))
            return i;
    return -1;
}

bool TSekce1_OBL_AOS_2021::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    auto* sekce = XmlCast<IXMLSekce1Typ>(pXmlSekce1Node);
    if (!sekce)
        return false;
    FRadneDoplneneHlaseni = sekce->Get_RadneDoplneneHlaseni();
    FOhlasovatel = sekce->Get_Ohlasovatel();
    FHlaseniVyplnil = sekce->Get_HlaseniVyplnil();
    FIdentifikatorAOS = THlaseni2021::p_Hodnota(sekce, QStringLiteral("identifikatorAOS"));
    FZaSpravnostOdpovida = THlaseni::p_NormalizovatRetezec(THlaseni2021::p_Hodnota(sekce, QStringLiteral("zaSpravnostOdpovida")));
    IXMLNode* oo = THlaseni::p_ChildElement(sekce, QStringLiteral("ohlasovaneObdobi"));
    const int obdobi = THlaseni_F_OBL_AOS_2021::p_Obdobi(oo);
    if (obdobi >= 0) {
        FOhlasovaneObdobi = TTypHlaseni(obdobi);
        FRok = THlaseni2021::p_CeleCisloText(THlaseni::p_ChildElement(oo, QString::fromLatin1(Obdobi[obdobi])),
                                             QStringLiteral("rok"))
                   .toUInt();
    }
    return true;
}

const TMrizka& THlaseni_F_OBL_AOS_2021::MrizkaSpotrebiteli()
{
    static const TMrizka mrizka(QStringLiteral("p2_%1%2"), RadkyMaterialu(), PrvniSloupce());
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_AOS_2021::MrizkaSpotrebiteliPokracovani()
{
    static const TMrizka mrizka(QStringLiteral("p3_%1%2"), RadkyMaterialu(), DruheSloupce());
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_AOS_2021::MrizkaObalu()
{
    static const TMrizka mrizka(QStringLiteral("p4_%1%2"), RadkyMaterialu(), PrvniSloupce());
    return mrizka;
}

const TMrizka& THlaseni_F_OBL_AOS_2021::MrizkaObaluPokracovani()
{
    static const TMrizka mrizka(QStringLiteral("p5_%1%2"), RadkyMaterialu(), DruheSloupce());
    return mrizka;
}

void THlaseni_F_OBL_AOS_2021::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_VymazPromenneReportu(pReport);
    p_VyplnSekci1(pReport);
    if (FKoren)
        p_VyplnSekci2(pReport);
}

void THlaseni_F_OBL_AOS_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport || !FKoren)
        return;
    TfrxVariables& v = pReport->Variables();
    IXMLNode* s1 = p_ChildElement(FKoren, QStringLiteral("sekce1"));
    HlavickaHlaseni::VyplnObaly(pReport, s1);

    IXMLNode* oo = p_ChildElement(s1, QStringLiteral("ohlasovaneObdobi"));
    const int obdobi = p_Obdobi(oo);
    const QString rok =
        obdobi < 0 ? QString()
                   : p_CeleCisloText(p_ChildElement(oo, QString::fromLatin1(Obdobi[obdobi])), QStringLiteral("rok"));
    v.Set(QStringLiteral("p1_ZaRok"), QuotedStr(rok));

    v.Set(QStringLiteral("p1_ZaSpravnostOdpovida"), QuotedStr(p_Hodnota(s1, QStringLiteral("zaSpravnostOdpovida"))));
    v.Set(QStringLiteral("p1_IdentifikatorAOS"), QuotedStr(p_Hodnota(s1, QStringLiteral("identifikatorAOS"))));
    const QString obdobiText = obdobi < 0 ? QString() : obdobi == 0 ? QStringLiteral("Roční") : QStringLiteral("Q%1").arg(obdobi);
    v.Set(QStringLiteral("p1_OhlasovaneObdobi"), QuotedStr(obdobiText));
}

void THlaseni_F_OBL_AOS_2021::p_VyplnSekci2(TfrxReport* pReport)
{
    IXMLNode* s2 = p_ChildElement(FKoren, QStringLiteral("sekce2"));
    TfrxVariables& v = pReport->Variables();
    if (MaObsah(s2, "mnozstviObalu")) {
        IXMLNode* tabulka = p_ChildElement(s2, QStringLiteral("mnozstviObalu"));
        p_NastavStranu(pReport, StranaObalu, true);
        p_NastavStranu(pReport, StranaObalu + 1, true);
        MrizkaObalu().VyplnPromenne(pReport, tabulka);
        MrizkaObaluPokracovani().VyplnPromenne(pReport, tabulka);
    }
    if (MaObsah(s2, "mnozstviObaluKvartalni")) {
        IXMLNode* a = p_Cesta(s2, QStringLiteral("mnozstviObaluKvartalni/prilohaSeznamOsobPismA"));
        p_NastavStranu(pReport, StranaKvartalni, true);
        v.Set(QStringLiteral("p7_SeznamOsobA"),
              QuotedStr(p_Hodnota(p_ChildElement(a, QStringLiteral("soubor")), QStringLiteral("fileName"))));
        v.Set(QStringLiteral("p7_SeznamOsobADatum"), QuotedStr(p_PrevratDatum(p_Hodnota(a, QStringLiteral("datum")), false)));
        v.Set(QStringLiteral("p7_Poznamka"), QuotedStr(p_Hodnota(s2, QStringLiteral("poznamka"))));
    }
    if (MaObsah(s2, "mnozstviObaluRocni"))
        p_VyplnRocniUdaje(pReport, s2);
    if (MaObsah(s2, "mnozstviSpotrebiteli")) {
        IXMLNode* tabulka = p_ChildElement(s2, QStringLiteral("mnozstviSpotrebiteli"));
        p_NastavStranu(pReport, StranaSpotrebiteli, true);
        p_NastavStranu(pReport, StranaSpotrebiteli + 1, true);
        MrizkaSpotrebiteli().VyplnPromenne(pReport, tabulka);
        MrizkaSpotrebiteliPokracovani().VyplnPromenne(pReport, tabulka);
    }
}

void THlaseni_F_OBL_AOS_2021::p_VyplnRocniUdaje(TfrxReport* pReport, IXMLNode* pSekce2)
{
    TfrxVariables& v = pReport->Variables();
    IXMLNode* y = p_ChildElement(pSekce2, QStringLiteral("mnozstviObaluRocni"));
    IXMLNode* l = p_ChildElement(y, QStringLiteral("lehkePlastoveTasky"));
    p_NastavStranu(pReport, StranaRocni, true);
    // Counts with grouped digits, weights as amounts: texts, whatever the file holds.
    const char* const tasky[][3] = {
        {"p6_PocetLehkychPlastovychTasek", "pocetTasekCelkem", "p6_HmotnostLehkyPlastovychTasek"},
        {"p6_ZTohoTaskyMensi15Mikronu", "pocetTasekDo15Mikronu", "p6_HmotnostZTohoTaskyMensi15Mikronu"},
        {"p6_ZTohoTaskyMezi15A20Mikronu", "pocetTasekOd15Do50Mikronu", "p6_HmotnostZTohoTaskyMezi15A20Mikronu"}};
    const char* const hmotnosti[] = {"hmotnostTasekCelkem", "hmotnostTasekDo15Mikronu", "hmotnostTasekOd15Do50Mikronu"};
    for (int i = 0; i < 3; ++i) {
        v.Set(QString::fromLatin1(tasky[i][0]), p_VratCisloText(l, QString::fromLatin1(tasky[i][1]), true, QString(), true, 0));
        v.Set(QString::fromLatin1(tasky[i][2]), p_VratMnozstviText(l, QString::fromLatin1(hmotnosti[i]), true, QString(), true));
    }
    IXMLNode* projekt = p_ChildElement(y, QStringLiteral("poradenskaCinnostAVyzkumneProjekty"));
    v.Set(QStringLiteral("p6_NazevProjektu"), QuotedStr(p_Hodnota(projekt, QStringLiteral("nazevProjektu"))));
    v.Set(QStringLiteral("p6_CelkoveNakladyProjektu"), QuotedStr(p_Hodnota(projekt, QStringLiteral("celkoveNakladyProjektu"))));
    IXMLNode* c = p_ChildElement(y, QStringLiteral("prilohaSeznamOsobPismC"));
    v.Set(QStringLiteral("p6_SeznamOsobC"), QuotedStr(p_Hodnota(p_ChildElement(c, QStringLiteral("soubor")), QStringLiteral("fileName"))));
    v.Set(QStringLiteral("p6_SeznamOsobCDatum"), QuotedStr(p_PrevratDatum(p_Hodnota(c, QStringLiteral("datum")), false)));
    v.Set(QStringLiteral("p6_SeznamOsobCVykaz"),
          QuotedStr(p_Hodnota(p_ChildElement(y, QStringLiteral("prilohaSeznamOsobPismD")), QStringLiteral("fileName"))));
    v.Set(QStringLiteral("p6_Poznamka"), QuotedStr(p_Hodnota(pSekce2, QStringLiteral("poznamka"))));
}
