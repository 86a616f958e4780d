// The 2021 report-data bases and the take-back page-1 header.
#include "years/2021/report/uHlaseni2021.h"

#include "core/report/DAFastReportTisk.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlValue.h"
#include "years/2021/bindings/F_ODP_common_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"

namespace {

const QString kAdresaCr = QStringLiteral("adresaCr");
const QString kAddressNonCr = QStringLiteral("addressNonCr");

const THlaseni2021::TObjektyAdresy kObjektyOhlasovatele{"memPsc", "memZuj", "memZipOhlasovatel", "memStatOhlasovatel",
                                                        "memPscOhlasovatel", "memIcZujOhlasovatel"};

// "predvolba cislo" of a telephone or fax element, control characters as blanks.
QString Telefon(IXMLNode* pTelefon)
{
    const QString predvolba = THlaseni::p_VratHodnotuProReport(pTelefon, QStringLiteral("predvolba"), false);
    const QString cislo = THlaseni::p_VratHodnotuProReport(pTelefon, QStringLiteral("cislo"), false);
    return THlaseni::StripString(predvolba + QLatin1Char(' ') + cislo, true);
}

} // namespace

// --- section 1 ---------------------------------------------------------------------------

TSekce1_2021::~TSekce1_2021() = default;

void TSekce1_2021::Init(IXMLNode* pXmlSekce1Node)
{
    FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
}

bool TSekce1_ODPRZ_2021::p_GetDoplneneHlaseni() const
{
    if (!THlaseni2021::p_MaObsah(FRadneDoplneneHlaseni))
        return false;
    return THlaseni2021::p_MaObsah(FRadneDoplneneHlaseni->ChildNodes().FindNode(QStringLiteral("doplnene")));
}

QString TSekce1_ODPRZ_2021::p_GetEvidCisloRadnehoHlaseni() const
{
    if (!THlaseni2021::p_MaObsah(FRadneDoplneneHlaseni))
        return QString();
    IXMLNode* doplnene = FRadneDoplneneHlaseni->ChildNodes().FindNode(QStringLiteral("doplnene"));
    if (!doplnene)
        return QString();
    return THlaseni2021::p_Text(doplnene->ChildNodes().FindNode(QStringLiteral("evidencniCislo")));
}

// --- the year base -----------------------------------------------------------------------

THlaseni2021::THlaseni2021(const QString& pXmlSouborCesta)
    : THlaseni(pXmlSouborCesta)
{
}

THlaseni2021::~THlaseni2021()
{
    // The section-1 object holds nodes of the documents: it goes first.
    FSekce1.reset();
    FXmlObjekt = nullptr;
    FDokumenty.clear();
}

TSekce1_2021* THlaseni2021::p_GetSekce1()
{
    return FSekce1.get();
}

IXMLNode* THlaseni2021::p_NactiKoren(const QString& pXmlSouborCesta, const QString& pRootTag,
                                     const TXMLNodeClass& pRootClass)
{
    if (pXmlSouborCesta.isEmpty())
        return nullptr;
    auto dokument = std::make_unique<TXMLDocument>(pXmlSouborCesta);
    IXMLNode* root = dokument->GetDocBinding(pRootTag, pRootClass);
    FDokumenty.push_back(std::move(dokument));
    FXmlObjekt = root;
    return root;
}

QString THlaseni2021::p_VratSouradniceText(IXMLNode* pSouradnice)
{
    auto cast = [pSouradnice](const QString& pNazev) {
        const QString text = p_VratHodnotuProReport(pSouradnice, pNazev, false);
        return text.isEmpty() ? QStringLiteral("0") : text;
    };
    return QuotedStr(QStringLiteral("%1° %2' %3''")
                         .arg(cast(QStringLiteral("degrees")), cast(QStringLiteral("minutes")),
                              cast(QStringLiteral("seconds"))));
}

QString THlaseni2021::p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                         const QString& pDefaultHodnota, bool pOddelujRady)
{
    return p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota, pOddelujRady, 4);
}

bool THlaseni2021::p_MaPotomka(IXMLNode* pNode, const QString& pNazev)
{
    return pNode && pNode->ChildNodes().FindNode(pNazev) != nullptr;
}

bool THlaseni2021::p_MaObsah(IXMLNode* pNode)
{
    return pNode && pNode->HasChildNodes();
}

QString THlaseni2021::p_Text(IXMLNode* pNode)
{
    if (!pNode)
        return QString();
    try {
        return pNode->Text();
    } catch (const EXMLDocError&) {
        return QString();
    }
}

QString THlaseni2021::p_CeleCisloText(IXMLNode* pParentNode, const QString& pNazevNode)
{
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false).trimmed();
    if (text.isEmpty())
        return text;
    try {
        return QString::number(XmlValueToInt64(TXMLValue(text)));
    } catch (const EVariantTypeCastError&) {
        return text;
    }
}

QString THlaseni2021::p_AnoNe(IXMLNode* pParentNode, const QString& pNazevNode)
{
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false).trimmed();
    if (text.isEmpty())
        return QString();
    try {
        return XmlValueToBool(TXMLValue(text)) ? QStringLiteral("ANO") : QStringLiteral("NE");
    } catch (const EVariantTypeCastError&) {
        return QString();
    }
}

bool THlaseni2021::p_Ano(IXMLNode* pParentNode, const QString& pNazevNode)
{
    return p_AnoNe(pParentNode, pNazevNode) == QLatin1String("ANO");
}

TAdresaIszr2021 THlaseni2021::p_NactiAdresuIszr(IXMLNode* pAdresaVyber)
{
    TAdresaIszr2021 adresa;
    IXMLNode* iszr = pAdresaVyber ? pAdresaVyber->ChildNodes().FindNode(QStringLiteral("adresaIszr")) : nullptr;
    if (!p_MaObsah(iszr))
        return adresa;
    auto text = [](IXMLNode* pParent, const char* pNazev) {
        return p_VratHodnotuProReport(pParent, QString::fromLatin1(pNazev), false).trimmed();
    };
    IXMLNode* polozkova = iszr->ChildNodes().FindNode(QStringLiteral("adresaPolozkova"));
    IXMLNode* radkova = iszr->ChildNodes().FindNode(QStringLiteral("adresaRadkova"));
    if (p_MaObsah(polozkova)) {
        QString ulice = text(polozkova, "uliceNazev");
        if (ulice.isEmpty())
            ulice = text(polozkova, "castObceNazev");
        const QString orientacni = text(polozkova, "cisloOrientacni") + text(polozkova, "cisloOrientacniPismeno");
        const QString cisla = SlozCisloPopisne(text(polozkova, "cisloDomovni"), orientacni);
        adresa.Ulice = cisla.isEmpty() ? ulice : (ulice + QLatin1Char(' ') + cisla).trimmed();
        adresa.Obec = text(polozkova, "obecNazev");
        adresa.Psc = text(polozkova, "postaKod");
        adresa.Zuj = text(polozkova, "obecKod");
        adresa.Nalezena = true;
    } else if (p_MaObsah(radkova)) {
        adresa.Ulice = text(radkova, "radekAdresy1");
        QStringList obec;
        for (const char* radek : {"radekAdresy2", "radekAdresy3"})
            if (!text(radkova, radek).isEmpty())
                obec << text(radkova, radek);
        adresa.Obec = obec.join(QStringLiteral(", "));
        adresa.Nalezena = true;
    }
    return adresa;
}

void THlaseni2021::p_NastavCiziAdresu(TfrxReport* pReport, const TObjektyAdresy& pObjekty, bool pCizi)
{
    if (!pReport)
        return;
    // Every box of a row, however many the template has.
    for (const char* boxy : {pObjekty.BoxyPsc, pObjekty.BoxyZuj})
        for (int i = 1; TfrxComponent* box = pReport->FindObject(QString::fromLatin1(boxy) + QString::number(i)); ++i)
            box->SetVisible(!pCizi);
    TFastReportTisk::SetMemoVisibility(pReport, QString::fromLatin1(pObjekty.Zip), pCizi);
    TFastReportTisk::SetMemoVisibility(pReport, QString::fromLatin1(pObjekty.Stat), pCizi);
    if (pCizi) {
        TFastReportTisk::SetMemoLabel(pReport, QString::fromLatin1(pObjekty.PopisPsc), QStringLiteral("ZIP kód:"));
        TFastReportTisk::SetMemoLabel(pReport, QString::fromLatin1(pObjekty.PopisZuj), QStringLiteral("Název státu:"));
    }
}

void THlaseni2021::p_NastavViditelnost(TfrxReport* pReport, const QString& pName, bool pVisible)
{
    if (!pReport)
        return;
    if (TfrxComponent* object = pReport->FindObject(pName))
        object->SetVisible(pVisible);
}

void THlaseni2021::p_NastavStranu(TfrxReport* pReport, int pIndex, bool pVisible)
{
    if (pReport && pIndex >= 0 && pIndex < pReport->PagesCount())
        pReport->Pages(pIndex)->SetVisible(pVisible);
}

void THlaseni2021::p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka,
                                   std::initializer_list<TfrxDBDataset*> pOstatni)
{
    if (!pCil)
        return;
    TDataSet* predtim = pCil->DataSet();
    pCil->SetDataSet(pTabulka);
    if (!predtim || predtim == pTabulka)
        return;
    for (TfrxDBDataset* jiny : pOstatni)
        if (jiny && jiny != pCil && jiny->DataSet() == predtim)
            return;
    delete predtim;
}

// --- family bases ------------------------------------------------------------------------

TSekce1_ODP_2021* THlaseni2021_ODP_PROD::Sekce1()
{
    return Sekce1Jako<TSekce1_ODP_2021>();
}

void THlaseni2021_ODPRZ::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    TSekce1_2021* s = p_GetSekce1();
    if (!s)
        return;
    TfrxVariables& v = pReport->Variables();

    // 1. Year.
    v.Set(QStringLiteral("p1_Rok"), QuotedStr(s->FRok ? QString::number(s->FRok) : QString()));

    // 2. Reporter: the first variant with content decides.
    IXMLNode* vyber = s->FOhlasovatel ? s->FOhlasovatel->ChildNodes().FindNode(QStringLiteral("spolecnostVyber"))
                                      : nullptr;
    struct Varianta
    {
        const char* tag;
        const char* ico;
        bool normalizuj;
    };
    static const Varianta varianty[] = {
        {"pravnickaOsoba", "ic", true},
        {"fyzickaOsobaPodnikajici", "ic", false},
        {"zahranicniOsoba", "identifikacniCislo", false},
        {"pravnickaOsobaBezIc", "identifikacniCislo", false},
    };
    if (vyber) {
        for (const Varianta& varianta : varianty) {
            IXMLNode* osoba = vyber->ChildNodes().FindNode(QString::fromLatin1(varianta.tag));
            if (!p_MaObsah(osoba))
                continue;
            const QString ico = QString::fromLatin1(varianta.ico);
            v.Set(QStringLiteral("p1_VyrobceIco"),
                  varianta.normalizuj ? QuotedStr(p_NormalizujIco(p_VratHodnotuProReport(osoba, ico, false)))
                                      : p_VratHodnotuProReport(osoba, ico, true));
            v.Set(QStringLiteral("p1_VyrobceNazev"), p_VratHodnotuProReport(osoba, QStringLiteral("nazev"), true));
            break;
        }
    }

    // 3. Address: Czech or foreign outside the register, or from the basic registers.
    IXMLNode* a = nullptr;
    IXMLNode* adresaVyber = nullptr;
    if (s->FOhlasovatel) {
        IXMLNode* adresa = s->FOhlasovatel->ChildNodes().FindNode(QStringLiteral("adresa"));
        adresaVyber = adresa ? adresa->ChildNodes().FindNode(QStringLiteral("adresaVyber")) : nullptr;
        a = adresaVyber ? adresaVyber->ChildNodes().FindNode(QStringLiteral("adresaNonIszr")) : nullptr;
    }
    // A register address is as much the reporter's address as one written out; the form
    // has the same lines for it.
    const TAdresaIszr2021 iszr = p_NactiAdresuIszr(adresaVyber);
    if (iszr.Nalezena) {
        v.Set(QStringLiteral("p1_VyrobceUlice"), QuotedStr(iszr.Ulice));
        v.Set(QStringLiteral("p1_VyrobceObec"), QuotedStr(iszr.Obec));
        v.Set(QStringLiteral("p1_VyrobcePsc"), QuotedStr(iszr.Psc));
        v.Set(QStringLiteral("p1_VyrobceZuj"), QuotedStr(iszr.Zuj));
    }
    if (a) {
        IXMLNode* cr = a->ChildNodes().FindNode(kAdresaCr);
        if (p_MaObsah(cr)) {
            p_NastavCiziAdresu(pReport, kObjektyOhlasovatele, false);
            const QString cp = p_VratHodnotuProReport(cr, QStringLiteral("cisloPopisne"), false);
            const QString co = p_VratHodnotuProReport(cr, QStringLiteral("cisloOrientacni"), false);
            const QString u = p_VratHodnotuProReport(cr, QStringLiteral("ulice"), false);
            QString ulice;
            if (!cp.isEmpty() && !co.isEmpty())
                ulice = StripString(u + QLatin1Char(' ') + cp + QLatin1Char('/') + co, true);
            else if (!cp.isEmpty())
                ulice = StripString(u + QLatin1Char(' ') + cp, true);
            else if (!co.isEmpty())
                ulice = StripString(u + QLatin1Char(' ') + co, true);
            else
                ulice = p_VratHodnotuProReport(cr, QStringLiteral("ulice"), true);
            v.Set(QStringLiteral("p1_VyrobceUlice"), ulice);
            v.Set(QStringLiteral("p1_VyrobceObec"), p_VratHodnotuProReport(cr, QStringLiteral("zujNazev"), true));
            v.Set(QStringLiteral("p1_VyrobcePsc"), p_VratHodnotuProReport(cr, QStringLiteral("psc"), true));
            v.Set(QStringLiteral("p1_VyrobceZuj"), p_VratHodnotuProReport(cr, QStringLiteral("zujKod"), true));
        }
        IXMLNode* ciz = a->ChildNodes().FindNode(kAddressNonCr);
        if (p_MaObsah(ciz)) {
            p_NastavCiziAdresu(pReport, kObjektyOhlasovatele, true);
            v.Set(QStringLiteral("p1_VyrobceUlice"), p_VratHodnotuProReport(ciz, QStringLiteral("addressLine1"), true));
            v.Set(QStringLiteral("p1_VyrobceObec"), p_VratHodnotuProReport(ciz, QStringLiteral("addressLine2"), true));
            v.Set(QStringLiteral("p1_VyrobcePsc"), p_VratHodnotuProReport(ciz, QStringLiteral("zipCode"), true));
            v.Set(QStringLiteral("p1_VyrobceZuj"), p_VratHodnotuProReport(ciz, QStringLiteral("countryName"), true));
        }
    }

    // 4. Filled in by.
    IXMLNode* z = s->FHlaseniVyplnil;
    const QString jmeno = p_VratHodnotuProReport(z, QStringLiteral("jmeno"), false);
    const QString prijmeni = p_VratHodnotuProReport(z, QStringLiteral("prijmeni"), false);
    v.Set(QStringLiteral("p1_ZpracovatelVyplnil"), StripString(jmeno + QLatin1Char(' ') + prijmeni, true));
    IXMLNode* k = p_ChildElement(z, QStringLiteral("kontakt"));
    v.Set(QStringLiteral("p1_ZpracovatelTel"), Telefon(p_ChildElement(k, QStringLiteral("telefon"))));
    v.Set(QStringLiteral("p1_ZpracovatelFax"), Telefon(p_ChildElement(k, QStringLiteral("fax"))));
    v.Set(QStringLiteral("p1_ZpracovatelMail"), p_VratHodnotuProReport(k, QStringLiteral("email"), true));
    v.Set(QStringLiteral("p1_DatumVyhotoveni"),
          p_PrevratDatum(p_VratHodnotuProReport(z, QStringLiteral("datumVyplneni"), false), true));
}

quint32 TSekce1_2021::p_NactiRok(IXMLNode* pXmlSekce1Node)
{
    const QString text = THlaseni::p_VratHodnotuProReport(pXmlSekce1Node, QStringLiteral("rok"), false).trimmed();
    if (text.isEmpty())
        return 0;
    try {
        const qint64 rok = XmlValueToInt64(TXMLValue(text));
        return rok > 0 && rok <= 0xFFFFFFFFLL ? quint32(rok) : 0;
    } catch (const EVariantTypeCastError&) {
        return 0;
    }
}
