// Reading, form and table helpers shared by the report-data classes of every schema year.
#include "core/hlaseni/uHlaseniRoku.h"

#include "core/report/DAFastReportTisk.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlValue.h"

THlaseniRoku::THlaseniRoku(const QString& pXmlSouborCesta)
    : THlaseni(pXmlSouborCesta)
{
}

THlaseniRoku::~THlaseniRoku()
{
    // The bound root belongs to one of the documents kept by p_NactiKoren, so the pointer to it is
    // cleared here rather than left pointing into them.
    FXmlObjekt = nullptr;
}

IXMLNode* THlaseniRoku::p_NactiKoren(const QString& pXmlSouborCesta, const QString& pRootTag,
                                     const TXMLNodeClass& pRootClass)
{
    // An empty path makes no document and binds nothing.
    if (pXmlSouborCesta.isEmpty())
        return nullptr;
    auto dokument = std::make_unique<TXMLDocument>(pXmlSouborCesta);
    IXMLNode* root = dokument->GetDocBinding(pRootTag, pRootClass);
    // The document is kept even when the binding gave no root, and each call adds one more. Nodes
    // from earlier bindings, such as those the section-1 object keeps, stay valid because earlier
    // documents are never dropped.
    FDokumenty.push_back(std::move(dokument));
    // FXmlObjekt always follows the latest binding, including a failed one that gave nullptr.
    FXmlObjekt = root;
    return root;
}

IXMLNode* THlaseniRoku::p_Cesta(IXMLNode* pNode, const QString& pCesta)
{
    IXMLNode* uzel = pNode;
    if (!uzel)
        return nullptr;
    // Steps are split at "/" with empty steps skipped, so "a//b/" walks like "a/b" and an empty
    // path returns pNode itself. A missing step yields nullptr, which ends the walk at the next
    // step.
    for (const QString& krok : pCesta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!uzel)
            return nullptr;
        uzel = p_Dite(uzel, krok);
    }
    return uzel;
}

bool THlaseniRoku::p_MaObsah(IXMLNode* pNode)
{
    return pNode && pNode->HasChildNodes();
}

QString THlaseniRoku::p_Text(IXMLNode* pNode)
{
    if (!pNode)
        return QString();
    // A node whose text cannot be read counts as having no text.
    try {
        return pNode->Text();
    } catch (const EXMLDocError&) {
        return QString();
    }
}

QString THlaseniRoku::p_CeleCisloText(IXMLNode* pParentNode, const QString& pNazevNode)
{
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false).trimmed();
    if (text.isEmpty())
        return text;
    try {
        // A value that converts is rewritten by QString::number; a value that fails to convert is
        // returned as it was trimmed.
        return QString::number(XmlValueToInt64(TXMLValue(text)));
    } catch (const EVariantTypeCastError&) {
        return text;
    }
}

QString THlaseniRoku::p_AnoNe(IXMLNode* pParentNode, const QString& pNazevNode)
{
    // Missing or unconvertible values give the empty text, so p_Ano reads them as false.
    const QString text = p_VratHodnotuProReport(pParentNode, pNazevNode, false).trimmed();
    if (text.isEmpty())
        return QString();
    try {
        return XmlValueToBool(TXMLValue(text)) ? QStringLiteral("ANO") : QStringLiteral("NE");
    } catch (const EVariantTypeCastError&) {
        return QString();
    }
}

bool THlaseniRoku::p_Ano(IXMLNode* pParentNode, const QString& pNazevNode)
{
    return p_AnoNe(pParentNode, pNazevNode) == QLatin1String("ANO");
}

TAdresaIszr THlaseniRoku::p_NactiAdresuIszr(IXMLNode* pAdresaVyber)
{
    TAdresaIszr adresa;
    IXMLNode* iszr = p_Dite(pAdresaVyber, QStringLiteral("adresaIszr"));
    // Without content under "adresaIszr", the default address is returned untouched.
    if (!p_MaObsah(iszr))
        return adresa;
    auto text = [](IXMLNode* pParent, const char* pNazev) {
        return p_VratHodnotuProReport(pParent, QString::fromLatin1(pNazev), false).trimmed();
    };
    IXMLNode* polozkova = p_Dite(iszr, QStringLiteral("adresaPolozkova"));
    IXMLNode* radkova = p_Dite(iszr, QStringLiteral("adresaRadkova"));
    // The item address wins over the line address. A missing street name falls back to the
    // part-of-town name, and the orientation number carries its letter. For example, "Dlouhá",
    // "12", "3" and "a" become "Dlouhá 12/3a".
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

QString THlaseniRoku::p_VratSouradniceText(IXMLNode* pSouradnice)
{
    // Each missing part becomes "0". For example, degrees 49, no minutes and seconds 12.5 give 49°
    // 0' 12.5'', which quotes to '49° 0'' 12.5'''''.
    auto cast = [pSouradnice](const QString& pNazev) {
        const QString text = p_VratHodnotuProReport(pSouradnice, pNazev, false);
        return text.isEmpty() ? QStringLiteral("0") : text;
    };
    return QuotedStr(QStringLiteral("%1° %2' %3''")
                         .arg(cast(QStringLiteral("degrees")), cast(QStringLiteral("minutes")),
                              cast(QStringLiteral("seconds"))));
}

void THlaseniRoku::p_NastavViditelnost(TfrxReport* pReport, const QString& pName, bool pVisible)
{
    if (!pReport)
        return;
    // A name the report lacks is ignored.
    if (TfrxComponent* object = pReport->FindObject(pName))
        object->SetVisible(pVisible);
}

void THlaseniRoku::p_NastavStranu(TfrxReport* pReport, int pIndex, bool pVisible)
{
    // An index outside the pages is ignored.
    if (pReport && pIndex >= 0 && pIndex < pReport->PagesCount())
        pReport->Pages(pIndex)->SetVisible(pVisible);
}

void THlaseniRoku::p_NastavCiziAdresu(TfrxReport* pReport, const TObjektyAdresy& pObjekty, bool pCizi)
{
    if (!pReport)
        return;
    // Every box of a row, however many the template has.
    for (const char* boxy : {pObjekty.BoxyPsc, pObjekty.BoxyZuj})
        for (int i = 1; TfrxComponent* box = pReport->FindObjectIfAny(QString::fromLatin1(boxy) + QString::number(i)); ++i)
            box->SetVisible(!pCizi);
    TFastReportTisk::SetMemoVisibility(pReport, QString::fromLatin1(pObjekty.Zip), pCizi);
    TFastReportTisk::SetMemoVisibility(pReport, QString::fromLatin1(pObjekty.Stat), pCizi);
    // The labels are changed only for a foreign address and are not set back for a domestic one.
    if (pCizi) {
        TFastReportTisk::SetMemoLabel(pReport, QString::fromLatin1(pObjekty.PopisPsc), QStringLiteral("ZIP kód:"));
        TFastReportTisk::SetMemoLabel(pReport, QString::fromLatin1(pObjekty.PopisZuj), QStringLiteral("Název státu:"));
    }
}

TClientDataSet* THlaseniRoku::p_NovaTabulka(const QStringList& pPole)
{
    // The caller owns the new table. Every field is a string defined with size 0.
    auto* tabulka = new TClientDataSet();
    for (const QString& nazev : pPole)
        tabulka->FieldDefs().Add(nazev, ftString, 0);
    tabulka->CreateDataSet();
    return tabulka;
}

void THlaseniRoku::p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka,
                                   std::initializer_list<TfrxDBDataset*> pOstatni)
{
    // Forwards to the vector overload.
    p_PripojTabulku(pCil, pTabulka, std::vector<TfrxDBDataset*>(pOstatni));
}

void THlaseniRoku::p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka, const std::vector<TfrxDBDataset*>& pOstatni)
{
    if (!pCil)
        return;
    // The previous table is deleted only when it is not the new one and no component in pOstatni
    // other than pCil still shows it. pOstatni must therefore name every component that may share
    // a table.
    TDataSet* predtim = pCil->DataSet();
    pCil->SetDataSet(pTabulka);
    if (!predtim || predtim == pTabulka)
        return;
    for (TfrxDBDataset* jiny : pOstatni)
        if (jiny && jiny != pCil && jiny->DataSet() == predtim)
            return;
    delete predtim;
}
