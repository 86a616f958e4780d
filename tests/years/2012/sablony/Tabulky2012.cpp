/*
 * Creates and fills the tests' working tables and wraps one report of TdmReporty2012 for checking.
 * Tabulka2012 hands creation to p_VytvorDatovouTabulku and Pridej appends one row from
 * column/value pairs. TForma2012 binds named datasets of the module to adapters over the given
 * tables and installs the filling as the report's OnBeginDoc handler. It then reads back variables
 * and prepared pages. Construct the form, call Priprav, then query; calling Priprav again prepares
 * over the tables' current contents.
 */
#include "tests/years/2012/sablony/Tabulky2012.h"

#include <QStringList>

std::unique_ptr<TClientDataSet> Tabulka2012(TDSTabulka2012 pTabulka, bool pDS2012)
{
    return p_VytvorDatovouTabulku(pTabulka, pDS2012);
}

void Pridej(TClientDataSet& pTabulka, TRadek2012 pRadek)
{
    // Append opens a new row and Post stores it, leaving the cursor on that row; without Post the
    // values would stay in the edit buffer.
    pTabulka.Append();
    for (const auto& [sloupec, hodnota] : pRadek)
        pTabulka.FieldByName(QLatin1String(sloupec))->SetValue(hodnota);
    pTabulka.Post();
}

QString NazevOrpTest(const QString& pKod)
{
    // An unknown code yields an empty string, because QMap::value returns a default-constructed
    // QString.
    static const QMap<QString, QString> orp = {{QStringLiteral("6203"), QStringLiteral("Brno")},
                                               {QStringLiteral("7213"), QStringLiteral("Zlín")}};
    return orp.value(pKod);
}

QString NazevObceTest(const QString& pZuj)
{
    static const QMap<QString, QString> obce = {{QStringLiteral("582786"), QStringLiteral("Brno")},
                                                {QStringLiteral("585068"), QStringLiteral("Zlín")},
                                                {QStringLiteral("500011"), QStringLiteral("Želechovice nad Dřevnicí")}};
    return obce.value(pZuj);
}

TForma2012::TForma2012(const QString& pReport, void (*pPlneni)(TfrxReport&, const TReporty2012Zdroj&),
                       TReporty2012Zdroj pZdroj, std::initializer_list<std::pair<const char*, TDataSet*>> pDatasety)
    : Zdroj(std::move(pZdroj))
{
    Report = Modul.Report(pReport);
    for (const auto& [nazev, tabulka] : pDatasety) {
        // The adapters are owned by FAdaptery, so they live exactly as long as the form that the
        // module's datasets point into.
        FAdaptery.push_back(std::make_unique<TDataSetReportAdapter>(tabulka));
        Modul.Dataset(QLatin1String(nazev))->SetTable(FAdaptery.back().get());
    }
    // Zdroj is read through this at each call, not copied into the lambda, so edits to the public
    // Zdroj between Priprav calls take effect; the form must not be copied or moved while the
    // report can still call the handler.
    Report->SetOnBeginDoc([this, pPlneni](TfrxReport& r) { pPlneni(r, Zdroj); });
}

TForma2012::~TForma2012()
{
    // Runs before any member is destroyed, so the module detaches its datasets while the adapters
    // still exist; FAdaptery, declared after Modul, is destroyed before it.
    Modul.DataModuleDestroy();
}

void TForma2012::Priprav()
{
    Report->PrepareReport();
}

QString TForma2012::Var(const char* pNazev) const
{
    const QString hodnota = Report->Variables().Get(QLatin1String(pNazev));
    // The fillings pass every value as a quoted text.
    if (hodnota.size() < 2 || !hodnota.startsWith(QLatin1Char('\'')) || !hodnota.endsWith(QLatin1Char('\'')))
        return hodnota;
    // Strips the outer quotes and halves doubled ones, e.g. 'O''Neil' gives O'Neil.
    return hodnota.mid(1, hodnota.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

bool TForma2012::MaHodnotu(const char* pNazev) const
{
    // Reads the raw stored text, so a variable set to the quoted empty text '' counts as having a
    // value even though Var of it is empty.
    return !Report->Variables().Get(QLatin1String(pNazev)).trimmed().isEmpty();
}

QStringList TForma2012::Strany() const
{
    QStringList strany;
    // Names are kept once each, at their first occurrence in prepared order.
    for (const TPreparedPage& list : Report->PreparedPages().pages)
        if (!strany.contains(list.name))
            strany << list.name;
    return strany;
}

QString TForma2012::Vytisteno() const
{
    QStringList texty;
    for (int i = 0; i < Report->PreparedPages().Count(); ++i)
        texty << Report->PreparedPages().Texts(i);
    return texty.join(QLatin1Char('\n'));
}

QStringList TForma2012::Texty(const QString& pObjekt) const
{
    QStringList texty;
    // Matches only text items, with the name compared case-insensitively; each occurrence gives
    // one entry, empty ones included, with line breaks turned into spaces.
    for (const TPreparedPage& list : Report->PreparedPages().pages)
        for (const TPreparedItem& item : list.items)
            if (item.kind == TPreparedKind::Text && item.name.compare(pObjekt, Qt::CaseInsensitive) == 0)
                texty << QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texty;
}
