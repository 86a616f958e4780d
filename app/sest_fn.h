// Start-up state of the older report engine that the executable still carries: its page
// and margin defaults, drawing defaults and font list. Nothing in this program reads it;
// it is kept so that code of that engine finds the state it expects. The font list is
// built on first use rather than at start-up, since listing the system's fonts costs
// start-up time and nobody may ever ask.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

struct TSestFnStav
{
    // Page and margins, in tenths of a millimetre.
    int StranaSirka = 826;
    int StranaVyska = 1169;
    int OkrajLevy = 50;
    int OkrajHorni = 50;
    int OkrajPravy = 70;
    int OkrajDolni = 70;
    int Dalsi = 0;
    int Blok[5] = {0, 0, 0, 0, 0};
    double MeritkoX = 1.0;
    double MeritkoY = 1.0;
    // Drawing defaults.
    int KresleniA = 0;
    int KresleniB = 0;
    int KresleniC = 0;
    std::uint32_t KresleniPriznaky = 0x40000000u;
    int KresleniTloustka = 1;
    std::uint8_t PismoVelikost = 14;
    std::uint8_t PismoStyl = 0;
    QString PismoJmeno;
    std::uint8_t PismoSada = 0;
    std::uint32_t Barva = 0xFFFFFFu;
    int KresleniD = 0;
    int Posledni[3] = {0, 0, 0};
};

TSestFnStav& SestFnStav();
// The screen's font families followed by "Roman 10cpi", "Roman 12cpi" and "Roman 17cpi".
const QStringList& SestFnFonty();
