// The 2021 community composting report.
#include "years/2021/report/uHlaseni_F_ODP_KOMPOST_2021_1.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODP_KOMPOST_2021_1.h"
#include "core/hlaseni/uHlavickaHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "core/hlaseni/uRadkyOdpadu.h"

using namespace F_ODP_KOMPOST_2021_1;
using namespace HlavickaHlaseni;
using namespace PartneriHlaseni;
using namespace RadkyOdpadu;

namespace {

// The page passed to p_NastavStranu to turn the amounts list off when its section has no content.
constexpr int StranaMnozstvi = 2;

// Used both for the empty table attached first and for the filled one, so both carry the same
// columns.
TClientDataSet* TabulkaMnozstvi()
{
    return THlaseni2021::p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("MNOZSTVI"), QStringLiteral("PARTNER")});
}

TClientDataSet* TabulkaObci()
{
    return THlaseni2021::p_NovaTabulka({QStringLiteral("NAZEV"), QStringLiteral("ICO"), QStringLiteral("ZUJ")});
}

} // namespace

// Stores the form's own typed nodes; p_VyplnSekci1 reads FOhlasovatelOstatni for the ORP and
// FProvozovna for the composting site.
void TSekce1_F_ODP_KOMPOST_2021_1::p_NactiFormular(IXMLSekceZakladniUdajeTyp* pSekce)
{
    FOverovatel = pSekce->Get_Overovatel();
    FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    FProvozovna = pSekce->Get_Provozovna();
    FPoznamka = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamka"), false);
}

void THlaseni_F_ODP_KOMPOST_2021_1::p_VyplnReport(TfrxReport* pReport)
{
    p_VymazPromenneReportu(pReport);
    // Both tables are attached, empty, before anything is read: a file without amounts or
    // without municipalities is then shown with empty lists instead of failing to prepare.
    p_PripojTabulku(FSetMnozstvi, TabulkaMnozstvi(), {});
    p_PripojTabulku(FSetObce, TabulkaObci(), {});
    p_VyplnSekci1(pReport);
    // Section 1 is filled before this check; the lists need the root and both datasets.
    if (!pReport || !FKoren || !FSetMnozstvi || !FSetObce)
        return;
    IXMLNode* root = FKoren;
    p_VyplnMnozstvi(pReport, p_Dite(root, QStringLiteral("sekceHlaseniMnozstvi")), FSetMnozstvi);
    p_VyplnObce(pReport, p_Cesta(root, QStringLiteral("sekceZakladniUdaje/proObce")), FSetObce);
}

void THlaseni_F_ODP_KOMPOST_2021_1::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    // The base class fills the shared fields first; the ORP and site set below come after it.
    THlaseni2021_ODP_PROD::p_VyplnSekci1(pReport);
    TSekce1_F_ODP_KOMPOST_2021_1* s = Sekce1();
    if (!s)
        return;
    // The operator's ORP stands in the form's own variant of "ohlasovatelOstatni"; page 1
    // has its place, so it is printed.
    if (s->FOhlasovatelOstatni)
        pReport->Variables().Set(QStringLiteral("puvOrp"),
                                 p_VratHodnotuProReport(s->FOhlasovatelOstatni, QStringLiteral("orp"), true));
    VyplnProvozovnu(pReport, s->FProvozovna, QStringLiteral("icp"), false);
}

// An empty section only turns page 2 off and keeps the empty table attached in p_VyplnReport.
// Otherwise partners are indexed once from partnerSeq, and each mnozstviSeq row looks up its
// municipality by partnerIndex. A row with no index leaves PARTNER empty.
void THlaseni_F_ODP_KOMPOST_2021_1::p_VyplnMnozstvi(TfrxReport* pReport, IXMLNode* pSekce, TfrxDBDataset* pDataSet)
{
    if (!p_MaObsah(pSekce)) {
        p_NastavStranu(pReport, StranaMnozstvi, false);
        return;
    }
    TClientDataSet* t = TabulkaMnozstvi();
    const TPartneri partneri(pSekce, QStringLiteral("partnerSeq"));
    // Field pointers are looked up once, outside the row loop.
    TField* fId = t->FieldByName(QStringLiteral("ID"));
    TField* fMnozstvi = t->FieldByName(QStringLiteral("MNOZSTVI"));
    TField* fPartner = t->FieldByName(QStringLiteral("PARTNER"));
    for (IXMLNode* e : p_Deti(pSekce, QStringLiteral("mnozstviSeq"))) {
        t->Append();
        fId->SetAsString(p_VratCisloText(e, QStringLiteral("poradoveCislo"), false, QString(), true, 6));
        fMnozstvi->SetAsString(p_VratCisloText(e, QStringLiteral("mnozstvi"), false, QString(), true, 6));
        const QString index = p_VratHodnotuProReport(e, QStringLiteral("partnerIndex"), false);
        if (!index.isEmpty())
            fPartner->SetAsString(Popis(partneri, index, PopisObce()));
        t->Post();
    }
    p_PripojTabulku(pDataSet, t, {});
}

// The report parameter is not used. An empty or absent list keeps the empty table attached
// earlier.
void THlaseni_F_ODP_KOMPOST_2021_1::p_VyplnObce(TfrxReport*, IXMLNode* pObce, TfrxDBDataset* pDataSet)
{
    if (!p_MaObsah(pObce))
        return;
    TClientDataSet* t = TabulkaObci();
    for (IXMLNode* o : p_Deti(pObce, QStringLiteral("obec"))) {
        t->Append();
        t->FieldByName(QStringLiteral("ICO"))->SetAsString(p_VratHodnotuProReport(o, QStringLiteral("ic"), false));
        t->FieldByName(QStringLiteral("ZUJ"))->SetAsString(p_VratHodnotuProReport(o, QStringLiteral("ZujKod"), false));
        t->FieldByName(QStringLiteral("NAZEV"))->SetAsString(p_VratHodnotuProReport(o, QStringLiteral("ZujNazev"), false));
        t->Post();
    }
    p_PripojTabulku(pDataSet, t, {});
}
