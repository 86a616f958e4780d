// Look-ups over the generated code lists; see uCiselniky2012.h.
#include "years/2012/report/uCiselniky2012.h"

#include "ds2012/codelists/CodeList.h"
#include "resources/codelists/countries_cs.h"
#include "resources/codelists/handling_codes.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/orp.h"
#include "resources/codelists/waste_catalogue.h"

namespace {

// While a TKatalogOdpaduScope lives, this points at its list and p_GetKatalog consults that list
// alone. While it is null, the built-in catalogue is used.
const QList<TDSKtl>* gKatalogTest = nullptr;

// Takes column pSloupec of a row found by FindCodeRow as UTF-8 text, so the caller must pass a
// column the table has.
QString Bunka(const char* const* pRadek, int pSloupec)
{
    return QString::fromUtf8(pRadek[pSloupec]);
}

} // namespace

void p_GetNazevZeme(const QString& pKod, QString& pNazev)
{
    // The shared list names foreign states only; this reader's list has the Czech Republic
    // too.
    if (pKod == QLatin1String("CZ"))
        pNazev = QStringLiteral("Česko");
    else if (const char* const* r = FindCodeRow(codelists::countries_cs, pKod))
        pNazev = Bunka(r, 1);
}

void p_GetNakladani(const QString& pKod, TDSNak& pNak)
{
    pNak = TDSNak();
    if (const char* const* r = FindCodeRow(codelists::handling_codes, pKod)) {
        pNak.nakKod = Bunka(r, 0);
        pNak.nakNazev = Bunka(r, 1);
        // A flag is true only for a cell of exactly "1"; any other text leaves it clear.
        pNak.nakPlus = Bunka(r, 2) == QLatin1String("1");
        pNak.nakPart = Bunka(r, 3) == QLatin1String("1");
    }
}

void p_GetKatalog(const QString& pKod, TDSKtl& pKtl)
{
    pKtl = TDSKtl();
    // With a test list installed, the first entry whose code equals pKod wins. An unmatched code
    // leaves the record empty and does not fall back to the built-in catalogue.
    if (gKatalogTest) {
        for (const TDSKtl& k : *gKatalogTest)
            if (k.ktlKod == pKod) {
                pKtl = k;
                return;
            }
        return;
    }
    if (const char* const* r = FindCodeRow(codelists::waste_catalogue, pKod))
        pKtl = {Bunka(r, 0), Bunka(r, 1), Bunka(r, 2)};
}

void p_GetNazevOrp(const QString& pKod, QString& pNazev)
{
    if (const char* const* r = FindCodeRow(codelists::orp, pKod))
        pNazev = Bunka(r, 1);
}

void p_GetZuj(const QString& pKod, TDSZuj& pZuj)
{
    pZuj = TDSZuj();
    // An empty code skips the search and leaves the record empty.
    if (pKod.isEmpty())
        return;
    if (const char* const* r = FindCodeRow(codelists::municipalities, pKod))
        pZuj = {Bunka(r, 0), Bunka(r, 1), Bunka(r, 2)};
}

QString p_GetNazevZuj(const QString& pKod)
{
    TDSZuj z;
    p_GetZuj(pKod, z);
    return z.zujNazev;
}

QString p_GetOrpZuj(const QString& pKod)
{
    TDSZuj z;
    p_GetZuj(pKod, z);
    return z.zujOrp;
}

TKatalogOdpaduScope::TKatalogOdpaduScope(QList<TDSKtl> pKatalog) : FKatalog(std::move(pKatalog))
{
    // Only one pointer is kept, so a second scope overwrites the first, and either destructor
    // clears it for both.
    gKatalogTest = &FKatalog;
}

TKatalogOdpaduScope::~TKatalogOdpaduScope()
{
    gKatalogTest = nullptr;
}
