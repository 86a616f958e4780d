/*
 * Builds test envelopes in layers. Radek lays values out at the fixed positions of a column table,
 * TextSoubor joins such lines into a windows-1250 text, and ZipArchiv packs named texts into ZIP
 * bytes through a temporary archive on disk. Obalka2011 or StaraObalka then wrap the base64 of
 * that archive in the XML of its year. ObalkaProdukce2011 scales the production case to any number
 * of lines and companies. UkazkoveObalky assembles one small envelope of each kind, each paired
 * with the reporter name its form is expected to print.
 */
#include "tests/support/Obalky2012Data.h"

#include "core/util/DACp1250.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <vector>
#include <zip.h>

QByteArray ZipArchiv(const QList<TZipPolozka>& pPolozky)
{
    // The temporary folder lives until return, so the archive is read back before the folder is
    // removed with it.
    QTemporaryDir dir;
    const QByteArray cesta = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int chyba = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the path exists; a failed open yields
    // empty bytes.
    zip_t* z = zip_open(cesta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &chyba);
    if (!z)
        return {};
    std::vector<QByteArray> drzene; // the sources read the bytes when the archive is closed
    drzene.reserve(size_t(pPolozky.size()));
    for (const TZipPolozka& p : pPolozky) {
        drzene.push_back(p.Data);
        // The final 0 tells libzip not to free the buffer, which drzene owns.
        zip_source_t* src = zip_source_buffer(z, drzene.back().constData(), zip_uint64_t(drzene.back().size()), 0);
        // Names are flagged as UTF-8. ZIP_FL_OVERWRITE makes a repeated name replace the earlier
        // entry instead of failing.
        const zip_int64_t idx = zip_file_add(z, p.Nazev.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // When zip_file_add fails the source still belongs to the caller, so it is freed here
            // before the archive is discarded.
            zip_source_free(src);
            zip_discard(z);
            return {};
        }
        // A link entry gets Unix external attributes: the symbolic-link file type with mode 0777,
        // shifted into the upper 16 bits.
        if (p.Odkaz)
            zip_file_set_external_attributes(z, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // After a failed close the archive is still open and is discarded here.
    if (zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    QFile f(QFile::decodeName(cesta));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Example: a column at position 1 with width 3 and one at position 6 with width 2, with values
// "ABCD" and "X", give "ABC", then padding to 5 characters, then "X ": "ABC  X ". A column whose
// value is missing from the map gets blanks of its width.
QString Radek(TDSTxtDefs pSloupce, const QMap<QString, QString>& pHodnoty)
{
    QString radek;
    for (const TDSTxtDef& c : pSloupce) {
        const QString h = pHodnoty.value(QString::fromLatin1(c.DataField));
        if (radek.size() < c.Position - 1)
            radek = radek.leftJustified(c.Position - 1, QLatin1Char(' '));
        // Columns are placed in table order. A later column at a lower position cuts off
        // everything from its start onward.
        radek = radek.left(c.Position - 1) + h.left(c.Length).leftJustified(c.Length, QLatin1Char(' '));
    }
    return radek;
}

QByteArray TextSoubor(const QStringList& pRadky)
{
    // Every line ends in CR LF, the last one included.
    return EncodeCp1250(pRadky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// %6 and %7 each appear in both the mzp_sidlo and the mzp_provozovna block, so both carry the same
// name and ZUJ. The archive goes in mzp_data as base64.
QString Obalka2011(const TOdesilatel2011& o, const QByteArray& pArchiv, const QString& pDatum)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<F_TRALVIN_S version=\"2011\" revision=\"1\"><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>\n"
               "<popis mzp_datum=\"%1\" mzp_verze=\"MZP_ODPADY_2011_A_S\" mzp_orp=\"3210\" mzp_res=\"1\" "
               "mzp_jmeno=\"Jana\" mzp_prijmeni=\"Malá\" mzp_telpred=\"+420\" mzp_tel=\"777123456\" "
               "mzp_email=\"jana@firma.cz\"><odesilatel><mzp_kod>%2</mzp_kod><mzp_typ>F</mzp_typ><mzp_ic>%3</mzp_ic>"
               "<mzp_zeme>CZ</mzp_zeme><mzp_provoz>%4</mzp_provoz><mzp_rok>%5</mzp_rok><mzp_pozn>Pozn</mzp_pozn>"
               "<mzp_sidlo><mzp_snazev>%6</mzp_snazev><mzp_scp>12</mzp_scp><mzp_sco/><mzp_smisto>Pelhřimov</mzp_smisto>"
               "<mzp_spsc>39301</mzp_spsc><mzp_siczuj>%7</mzp_siczuj></mzp_sidlo><mzp_provozovna><mzp_nazev>%6</mzp_nazev>"
               "<mzp_cp>12</mzp_cp><mzp_co/><mzp_misto>Pelhřimov</mzp_misto><mzp_psc>39301</mzp_psc>"
               "<mzp_iczuj>%7</mzp_iczuj></mzp_provozovna></odesilatel></popis>\n"
               "<obsah><mzp_soubor>../../hlaseni.zip</mzp_soubor><mzp_data>%8</mzp_data></obsah></F_TRALVIN_S>\n")
        .arg(pDatum, o.Kod, o.Ic, o.Provoz, o.Rok, o.Nazev, o.Zuj, QString::fromLatin1(pArchiv.toBase64()));
}

QString StaraObalka(const QString& pKoren, const QString& pVersion, const QString& pVerze,
                    const QString& pPopisAtributy, const QList<TOhlasovatelStary>& pOhlasovatele,
                    const QByteArray& pArchiv)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"%2\" revision=\"1\">\n")
                      .arg(pKoren, pVersion);
    // Only version "2010" gets a radneDoplneneHlaseni block, with doplnene and evidencniCislo
    // inside; other versions have none.
    if (pVersion == QLatin1String("2010"))
        xml += QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>EC-77</evidencniCislo></doplnene>"
                              "</radneDoplneneHlaseni>\n");
    // pPopisAtributy is inserted as is, so it must already be well-formed attribute text.
    xml += QStringLiteral("<popis mzp_verze=\"%1\" %2>\n").arg(pVerze, pPopisAtributy);
    // One ohlasovatel block per reporter, in list order; an empty list leaves popis without any.
    for (const TOhlasovatelStary& o : pOhlasovatele)
        xml += QStringLiteral("<ohlasovatel><MZP_KOD>%1</MZP_KOD><mzp_ic>%2</mzp_ic><mzp_iczuj>%3</mzp_iczuj>"
                              "<mzp_provoz>%4</mzp_provoz><mzp_nazev>%5</mzp_nazev><mzp_rok>%6</mzp_rok></ohlasovatel>\n")
                   .arg(o.Kod, o.Ic, o.Zuj, o.Provoz, o.Nazev, o.Rok);
    xml += QStringLiteral("</popis>\n");
    // An empty archive leaves out the whole obsah element.
    if (!pArchiv.isEmpty())
        xml += QStringLiteral("<obsah><soubor>data.zip</soubor>\n<data>%1</data></obsah>\n")
                   .arg(QString::fromLatin1(pArchiv.toBase64()));
    xml += QStringLiteral("</%1>\n").arg(pKoren);
    return xml;
}


QByteArray ObalkaProdukce2011(int pRadky, int pFirem)
{
    QStringList firmy;
    firmy << Radek(cTxtDefFirma, {{"FIR_KOD", "25478963"}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                                  {"FIR_NAZEV", "Technické služby a.s."}, {"FIR_ULICE", "Náměstí 1"}, {"FIR_OBEC", "Brno"},
                                  {"FIR_PSC", "60200"}, {"FIR_ORP", "6203"}});
    // Company i gets FIR_TYP i % 6 and a FIR_PRO other than "0" only when i is a multiple of 5,
    // e.g. company 5 gets FIR_PRO "5".
    for (int i = 1; i < pFirem; ++i)
        firmy << Radek(cTxtDefFirma, {{"FIR_KOD", QString::number(10000000 + i)}, {"FIR_ZUJ", "582786"},
                                      {"FIR_PRO", i % 5 ? "0" : QString::number(i)}, {"FIR_TYP", QString::number(i % 6)},
                                      {"FIR_NAZEV", QStringLiteral("Odběratel číslo %1 s.r.o.").arg(i)},
                                      {"FIR_ULICE", "Průmyslová 12"}, {"FIR_OBEC", "Brno"}, {"FIR_PSC", "61900"},
                                      {"FIR_ORP", "6203"}});
    QStringList odpady;
    static const char* const kody[] = {"150101", "170101", "170201", "200399", "190805"};
    for (int i = 0; i < pRadky; ++i) {
        // With pFirem = 8, line i goes to partner 1 + i % 7, with code 10000000 plus that number,
        // so 12 lines reach all seven partners. pFirem must be at least 2, since the modulus is
        // pFirem - 1.
        const int partner = 1 + i % (pFirem - 1);
        odpady << Radek(cTxtDefOdpad, {{"ODP_EVIDKOD", "25478963"}, {"ODP_EVIDZUJ", "582786"}, {"ODP_EVIDPRO", "0"},
                                       {"ODP_ROK", "2011"}, {"ODP_KOD", kody[i % 5]}, {"ODP_KTG", "O"},
                                       {"ODP_MNPLUS", QStringLiteral("%1.25").arg(i)},
                                       {"ODP_ZPNAKL", i % 3 ? "AN3" : "A00"}, {"ODP_UPRES", "zbytky"},
                                       {"ODP_PARTKOD", QString::number(10000000 + partner)}, {"ODP_PARTZUJ", "582786"},
                                       {"ODP_PARTPRO", partner % 5 ? "0" : QString::number(partner)}});
    }
    // If libzip refuses an entry, the archive and therefore mzp_data are empty.
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor(firmy)}, {"odpad.txt", TextSoubor(odpady)}});
    // Uses the default sender fields and the default date.
    return Obalka2011(TOdesilatel2011(), zip).toUtf8();
}

QList<TUkazkaObalky> UkazkoveObalky()
{
    using M = QMap<QString, QString>;
    // A company line with a fixed address; only the code and the name vary.
    const auto firma = [](const char* pKod, const char* pNazev) {
        return Radek(cTxtDefFirma, M{{"FIR_KOD", pKod}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                                     {"FIR_NAZEV", QString::fromUtf8(pNazev)}, {"FIR_ULICE", "Hlavní 1"},
                                     {"FIR_OBEC", "Brno"}, {"FIR_PSC", "60200"}, {"FIR_ORP", "6203"}});
    };
    // povodpzar.txt below holds a line that begins with the same ZAR_IDENT.
    const QString zarizeni = Radek(cTxtDefZarizeni, M{{"ZAR_IDENT", "ZAR0000001"}, {"ZAR_FIRKOD", "25478963"}, {"ZAR_ROK", "2010"},
                                                      {"ZAR_FIRZUJ", "582786"}, {"ZAR_FIRPRO", "0"},
                                                      {"ZAR_DATPOVOL", "5.3.2010"}, {"ZAR_KAPACITA", "1,5"}});
    // The storage point lies in Brno and belongs to its operator.
    const QString sklad = Radek(cTxtDefSklad, M{{"SKD_IDENT", "SKD1"}, {"SKD_FIRKOD", "25478963"}, {"SKD_ROK", "2009"},
                                                {"SKD_FIRZUJ", "582786"}, {"SKD_FIRPRO", "0"}, {"SKD_MAJKOD", "25478963"},
                                                {"SKD_MAJZUJ", "582786"}, {"SKD_MAJPRO", "0"}, {"SKD_ZUJ", "582786"},
                                                {"SKD_KOD", "SB1"}, {"SKD_DATZAHAJ", "1.1.2005"}, {"SKD_KAPACITA", "12.5"}});
    // Partner 11111111 also appears as the second company line of the 2008 envelope, through the
    // pDalsiFirma argument of stara.
    const QString vrak = Radek(cTxtDefOdpad, M{{"ODP_EVIDKOD", "25478963"}, {"ODP_ROK", "2008"}, {"ODP_KOD", "160104"},
                                               {"ODP_KTG", "N"}, {"ODP_MNPLUS", "1"}, {"ODP_ZPNAKL", "B00"},
                                               {"ODP_VRKKTG", "V"}, {"ODP_PARTKOD", "11111111"},
                                               {"ODP_PARTZUJ", "582786"}, {"ODP_PARTPRO", "0"}});
    // An older envelope of one reporter (of IČO 25478963) whose company file lists it first.
    const auto stara = [&](const char* pRok, const char* pVerze, const char* pKod, const char* pNazev,
                           QList<TZipPolozka> pSoubory, const QString& pDalsiFirma = {}) {
        // The reporter's line comes first in firma.txt, and an optional further company follows
        // it.
        QStringList firmy{firma("25478963", pNazev)};
        if (!pDalsiFirma.isEmpty())
            firmy << pDalsiFirma;
        // firma.txt goes in front of the files the caller passes.
        pSoubory.prepend({QStringLiteral("firma.txt"), TextSoubor(firmy)});
        // The single reporter block uses pKod, IČO 25478963, ZUJ 582786, provoz "0", pNazev and
        // pRok as its year.
        return StaraObalka("f_tralvin_s", pRok, pVerze, QStringLiteral("mzp_datum=\"2010-03-05\" mzp_orp=\"6203\""),
                           {{pKod, "25478963", "582786", "0", QString::fromUtf8(pNazev), pRok}}, ZipArchiv(pSoubory))
            .toUtf8();
    };
    // A 2011 production envelope of an establishment whose registered seat the company file
    // lacks: the establishment stands for its seat.
    TOdesilatel2011 provozovna;
    // The only company line has FIR_PRO equal to this Provoz, and the waste line has the same
    // ODP_EVIDPRO, so no line with provoz "0" exists.
    provozovna.Provoz = QStringLiteral("1002003004");
    provozovna.Nazev = QString::fromUtf8("Dílna Jih");
    const QByteArray bezSidla = Obalka2011(
        provozovna,
        ZipArchiv({{"firma.txt",
                    TextSoubor({Radek(cTxtDefFirma, M{{"FIR_KOD", "25478963"}, {"FIR_ZUJ", "582786"},
                                                      {"FIR_PRO", "1002003004"}, {"FIR_TYP", "1"},
                                                      {"FIR_NAZEV", provozovna.Nazev}, {"FIR_ULICE", "Jižní 5"},
                                                      {"FIR_OBEC", "Brno"}, {"FIR_PSC", "61900"}, {"FIR_ORP", "6203"}})})},
                   {"odpad.txt",
                    TextSoubor({Radek(cTxtDefOdpad, M{{"ODP_EVIDKOD", "25478963"}, {"ODP_EVIDZUJ", "582786"},
                                                      {"ODP_EVIDPRO", "1002003004"}, {"ODP_ROK", "2011"},
                                                      {"ODP_KOD", "150101"}, {"ODP_KTG", "O"}, {"ODP_MNPLUS", "2.5"},
                                                      {"ODP_ZPNAKL", "A00"}})})}}))
                                    .toUtf8();
    // Each entry gives a file name, the envelope bytes and the reporter name as the form should
    // print it. Names with Czech letters go through QString::fromUtf8.
    return {
        // Seven partners, so that some line goes to a partner of every subject type.
        {QStringLiteral("obalka_2011_produkce.xml"), ObalkaProdukce2011(12, 8), QString::fromUtf8("Technické služby a.s.")},
        {QStringLiteral("obalka_2011_provozovna.xml"), bezSidla, QString::fromUtf8("Dílna Jih - sídlo firmy")},
        {QStringLiteral("obalka_2010_zarizeni.xml"),
         stara("2010", "MZP_ODPADY_2010_A_S", "ODP-22-383-2001", "Zařízení",
               {{"zarizeni.txt", TextSoubor({zarizeni})},
                {"povodpzar.txt", TextSoubor({QStringLiteral("ZAR0000001170101N")})}}),
         QString::fromUtf8("Zařízení")},
        {QStringLiteral("obalka_2009_sklad.xml"),
         stara("2009", "MZP_ODPADY_2009_A_S", "ODP-24-383-2001", "Sklad",
               {{"sklad.txt", TextSoubor({sklad})}, {"povodpskd.txt", TextSoubor({QStringLiteral("SKD1      170101O")})}}),
         QStringLiteral("Sklad")},
        {QStringLiteral("obalka_2008_autovraky.xml"),
         stara("2008", "MZP_ODPADY_2008_A", "ODP-04-352-2008", "Vrakoviště", {{"odpad.txt", TextSoubor({vrak})}},
               firma("11111111", "Dodavatel")),
         QString::fromUtf8("Vrakoviště")},
    };
}
