// A generated production-family report for the benchmarks: pOdpadu wastes with two balance
// rows each (partner indexes 1 to 1,000 in turn), and 1,000 partners, two of three Czech
// firms and every third a foreign subject. The production report (root "F_ODP_PROD") or the
// electrical-equipment report ("F_ODP_PROD_EL": its establishment by ICZ, the handed-over
// quantity in its own element, the equipment group of each waste).
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The 1,000 partners of section 2, indexes 1 to 1,000: two of three Czech firms, every third a
// foreign subject.
inline QString PartneriXml()
{
    QString xml;
    for (int i = 1; i <= 1000; ++i) {
        xml += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner>").arg(i);
        if (i % 3 == 0)
            xml += QStringLiteral("<zahranicniSubjekt><statKod>DE</statKod></zahranicniSubjekt>");
        else
            xml += QStringLiteral("<subjekt><ic>%1</ic><icz><icz>CZJ%2</icz></icz><nazev>Firma %1</nazev>"
                                  "<iczuj>%3</iczuj><psc>58601</psc></subjekt>")
                       .arg(10000000 + i)
                       .arg(i, 5, 10, QLatin1Char('0'))
                       .arg(i % 2 ? 500054 : 586846);
        xml += QStringLiteral("</partner></partnerSeq>\n");
    }
    return xml;
}

inline QString ProdReportXml(int pOdpadu, const QString& pKoren = QStringLiteral("F_ODP_PROD"))
{
    const bool el = pKoren == QLatin1String("F_ODP_PROD_EL");
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"2014\" revision=\"1\">"
        "<meta-info><user-agent>bench</user-agent></meta-info><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2014</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma a.s."
        "</nazev><ic>25478963</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
        "<adresaCr><zujKod>596973</zujKod><ulice>Náměstí</ulice><psc>59401</psc><cisloDomovni>79</cisloDomovni>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><provozovna>%2"
        "<nazev>Výrobna</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr><iczujKod>585521</iczujKod>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna><hlaseniVyplnil><jmeno>Marie</jmeno>"
        "</hlaseniVyplnil></sekce1><sekce2>\n")
                      .arg(pKoren, el ? QStringLiteral("<icz><icz>CZJ00777</icz></icz>")
                                      : QStringLiteral("<icp>1006543219</icp>"));
    for (int i = 0; i < pOdpadu; ++i) {
        xml += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad %2 / upřesnění</nazev>"
                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%3</kategorieOdpaduVyberVycet>")
                   .arg(150101 + i % 9)
                   .arg(i)
                   .arg(i % 3 ? QStringLiteral("O") : QStringLiteral("O_N"));
        if (el)
            xml += QStringLiteral("<oznaceniSkupiny>%1</oznaceniSkupiny>").arg(1 + i % 6);
        for (int b = 0; b < 2; ++b)
            xml += QStringLiteral("<bilanceSeq><mnozstviOdpadu><celkem>%1.%2</celkem><%4>0,5"
                                  "</%4></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                                  "</kodZpusobuNakladani><partnerIndex>%3</partnerIndex><osvedceniPo01012016>"
                                  "<cisloOsvedceni>0001/0002/O</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>")
                       .arg(i)
                       .arg(b)
                       .arg(1 + (i + b) % 1000)
                       .arg(el ? QStringLiteral("zTohoPodleSloupce8") : QStringLiteral("zTohoDleSloupce7"));
        xml += QStringLiteral("</odpadSeq>\n");
    }
    xml += PartneriXml();
    xml += QStringLiteral("</sekce2></%1>\n").arg(pKoren);
    return xml;
}

// The report written into the folder under that name; its path.
inline QString UlozReport(const QTemporaryDir& pSlozka, const QString& pNazev, const QString& pXml)
{
    const QString path = pSlozka.filePath(pNazev);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pXml.toUtf8());
    return path;
}
