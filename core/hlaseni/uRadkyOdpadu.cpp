// List-2 rows of the production-family forms.
#include "core/hlaseni/uRadkyOdpadu.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"

namespace RadkyOdpadu {

namespace {

using H = THlaseniRoku;

// Text of the child pNazev under pNode for a table field, not quoted (the false argument).
QString Hodnota(IXMLNode* pNode, const char* pNazev)
{
    return H::p_VratHodnotuProReport(pNode, QString::fromLatin1(pNazev), false);
}

} // namespace

// The field pointers are looked up once. Then each pOdpadNazev entry is walked, and each of its
// bilanceSeq entries is appended and posted as one row. Waste-level values (code, category, name,
// group) are read once per waste and repeated on each of its rows.
void PridejRadky(TClientDataSet* pTabulka, IXMLNode* pSekce, const QString& pOdpadNazev,
                 const PartneriHlaseni::TPartneri& pPartneri, const TPravidlaRadku& pPravidla,
                 const PartneriHlaseni::TPopisPartneru* pPopis)
{
    // A null pPopis falls back to PopisVyroby, so forms that pass none describe partners the
    // production family's way.
    const PartneriHlaseni::TPopisPartneru& popis = pPopis ? *pPopis : PartneriHlaseni::PopisVyroby();
    // A null name gives a null field, so optional rules such as PoleSkupiny (nullptr by default)
    // are passed over by their checks below. The fields written without a check must exist in the
    // table: the row number, the amounts, the certificate, and the fixed ODP_*, ZPUSOBNAKL and
    // PARTNER names.
    auto pole = [pTabulka](const char* pNazev) {
        return pNazev ? pTabulka->FieldByName(QString::fromLatin1(pNazev)) : nullptr;
    };
    TField* fId = pole(pPravidla.CisloRadku);
    TField* fKatalog = pole("ODP_KATALOG");
    TField* fKategorie = pole("ODP_KATEGORIE");
    TField* fNazev = pole("ODP_NAZEV");
    TField* fPlus = pole(pPravidla.PolePlus);
    TField* fMinus = pole(pPravidla.PoleMinus);
    TField* fZpusob = pole("ZPUSOBNAKL");
    TField* fPartner = pole("PARTNER");
    TField* fOsvedceni = pole(pPravidla.PoleOsvedceni);
    TField* fSkupina = pole(pPravidla.PoleSkupiny);
    const QString plus = QString::fromLatin1(pPravidla.Plus);
    const QString minus = QString::fromLatin1(pPravidla.Minus);
    // Numbering goes on after the rows already in the table, so several sections can append to one
    // table: with 3 rows there, the first new row gets 4 (++radek before use).
    int radek = pTabulka->RecordCount();
    for (IXMLNode* odpad : H::p_Deti(pSekce, pOdpadNazev)) {
        IXMLNode* katalog = H::p_Dite(odpad, QStringLiteral("katalogoveCisloOdpadu"));
        const QString kod = Hodnota(katalog, "kod");
        // With ZnackaJakoNazev the vehicle make names the row; an empty or missing make falls back
        // to the catalogue name.
        QString nazev = pPravidla.ZnackaJakoNazev ? Hodnota(odpad, "tovarniZnackaAutovraku") : QString();
        if (nazev.isEmpty())
            nazev = Hodnota(katalog, "nazev");
        // Underscores in the category value print as slashes, e.g. "A_B" becomes "A/B".
        const QString kategorie = Hodnota(odpad, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        // The group is read only when the form's table has a group field.
        const QString skupina = fSkupina ? Hodnota(odpad, "oznaceniSkupiny") : QString();
        // A waste entry without bilanceSeq children adds no row.
        for (IXMLNode* bilance : H::p_Deti(odpad, QStringLiteral("bilanceSeq"))) {
            pTabulka->Append();
            fId->SetAsString(QString::number(++radek));
            fKatalog->SetAsString(kod);
            fKategorie->SetAsString(kategorie);
            fNazev->SetAsString(nazev);
            if (fSkupina)
                fSkupina->SetAsString(skupina);
            IXMLNode* m = H::p_Dite(bilance, QStringLiteral("mnozstviOdpadu"));
            // Only one amount column is filled: Plus when its element exists, else Minus; with
            // neither, both stay empty. Amounts keep pPravidla.Desetiny decimals.
            if (H::p_MaPotomka(m, plus))
                fPlus->SetAsString(H::p_VratCisloText(m, plus, false, QString(), true, pPravidla.Desetiny));
            else if (H::p_MaPotomka(m, minus))
                fMinus->SetAsString(H::p_VratCisloText(m, minus, false, QString(), true, pPravidla.Desetiny));
            fZpusob->SetAsString(Hodnota(H::p_Dite(bilance, QStringLiteral("kodZpusobuNakladani")), "kod"));
            // A row without partnerIndex keeps its partner field empty; an unknown index also
            // gives an empty description while the row is still written.
            const QString index = Hodnota(bilance, "partnerIndex");
            if (!index.isEmpty())
                fPartner->SetAsString(PartneriHlaseni::Popis(pPartneri, index, popis));
            // Certificate sources in priority: the pre-2016 certificate, then the post-2016 one,
            // then, only when the rules ask, the vehicle count. With none of them the field stays
            // empty.
            if (IXMLNode* o = H::p_Dite(bilance, QStringLiteral("osvedceniPred01012016")))
                fOsvedceni->SetAsString(Hodnota(o, "cisloOsvedceni"));
            else if (IXMLNode* o = H::p_Dite(bilance, QStringLiteral("osvedceniPo01012016")))
                fOsvedceni->SetAsString(Hodnota(o, "cisloOsvedceni"));
            else if (pPravidla.PocetKusuBezOsvedceni)
                fOsvedceni->SetAsString(Hodnota(bilance, "pocetKusuSesbiranychAutovraku"));
            // Post commits the row before the next Append starts another.
            pTabulka->Post();
        }
    }
}

} // namespace RadkyOdpadu
