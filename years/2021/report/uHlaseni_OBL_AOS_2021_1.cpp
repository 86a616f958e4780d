// The 2021 report of an authorised packaging company: the quarterly attachment and the
// annual data, what the form since 2021 has beyond the shared material tables.
//
// The bag counts and weights come from the file: they are formatted here and handed to the
// template as quoted texts, never as expressions for the report engine to evaluate. A count
// the file leaves out prints empty.
#include "years/2021/report/uHlaseni_OBL_AOS_2021_1.h"

#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

namespace {

enum Strana { StranaRocni = 6, StranaKvartalni = 7 };

} // namespace

void THlaseni_F_OBL_AOS_2021::p_VyplnSekci2Roku(TfrxReport* pReport, IXMLNode* pSekce2)
{
    TfrxVariables& v = pReport->Variables();
    if (p_MaObsah(p_ChildElement(pSekce2, QStringLiteral("mnozstviObaluKvartalni")))) {
        IXMLNode* a = p_Cesta(pSekce2, QStringLiteral("mnozstviObaluKvartalni/prilohaSeznamOsobPismA"));
        p_NastavStranu(pReport, StranaKvartalni, true);
        v.Set(QStringLiteral("p7_SeznamOsobA"),
              QuotedStr(p_Hodnota(p_ChildElement(a, QStringLiteral("soubor")), QStringLiteral("fileName"))));
        v.Set(QStringLiteral("p7_SeznamOsobADatum"), QuotedStr(p_PrevratDatum(p_Hodnota(a, QStringLiteral("datum")), false)));
        v.Set(QStringLiteral("p7_Poznamka"), QuotedStr(p_Hodnota(pSekce2, QStringLiteral("poznamka"))));
    }
    if (p_MaObsah(p_ChildElement(pSekce2, QStringLiteral("mnozstviObaluRocni"))))
        p_VyplnRocniUdaje(pReport, pSekce2);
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
