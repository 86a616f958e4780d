// A generated production report for the benchmarks: pOdpadu wastes with two balance rows
// each (partner indexes 1 to 1,000 in turn), and 1,000 partners, two of three Czech firms
// and every third a foreign subject.
#pragma once

#include <QString>

inline QString ProdReportXml(int pOdpadu)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD version=\"2014\" revision=\"1\">"
        "<meta-info><user-agent>bench</user-agent></meta-info><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2014</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma a.s."
        "</nazev><ic>25478963</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
        "<adresaCr><zujKod>596973</zujKod><ulice>Náměstí</ulice><psc>59401</psc><cisloDomovni>79</cisloDomovni>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><provozovna><icp>1006543219</icp>"
        "<nazev>Výrobna</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr><iczujKod>585521</iczujKod>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna><hlaseniVyplnil><jmeno>Marie</jmeno>"
        "</hlaseniVyplnil></sekce1><sekce2>\n");
    for (int i = 0; i < pOdpadu; ++i) {
        xml += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad %2 / upřesnění</nazev>"
                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%3</kategorieOdpaduVyberVycet>")
                   .arg(150101 + i % 9)
                   .arg(i)
                   .arg(i % 3 ? QStringLiteral("O") : QStringLiteral("O_N"));
        for (int b = 0; b < 2; ++b)
            xml += QStringLiteral("<bilanceSeq><mnozstviOdpadu><celkem>%1.%2</celkem><zTohoDleSloupce7>0,5"
                                  "</zTohoDleSloupce7></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
                                  "</kodZpusobuNakladani><partnerIndex>%3</partnerIndex><osvedceniPo01012016>"
                                  "<cisloOsvedceni>0001/0002/O</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>")
                       .arg(i)
                       .arg(b)
                       .arg(1 + (i + b) % 1000);
        xml += QStringLiteral("</odpadSeq>\n");
    }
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
    xml += QStringLiteral("</sekce2></F_ODP_PROD>\n");
    return xml;
}
