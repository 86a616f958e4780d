// The registry of year readers. The reader base decides from a file's schema year and
// root name which reader shows it (the slots below); each year subsystem registers the
// factory of its reader at start-up, so the core never names a year's classes. A slot
// without a registered reader makes its files unsupported.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>
#include <functional>
#include <memory>

class TCteckaHlaseni;

// The readers files are dispatched to.
enum class TCteckaSlot {
    Ctecka2012, // files before 2015, 2015 production-family files, 2008-2011 envelopes
    Ctecka2015, // other 2015 files, carrier files of 2016-2018
    Ctecka2016,
    Ctecka2017,
    Ctecka2018,
    Ctecka2019,
    Ctecka2020,
    Ctecka2021, // 2021 and 2022 files
};
constexpr int TCteckaSlotCount = 8;

// Creates the reader of a file. pNevarovatPredStarymFormatem matters only to the
// 2012-era reader (read old envelope formats without asking).
using TCteckaFactory = std::function<std::unique_ptr<TCteckaHlaseni>(
    const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
    bool pNevarovatPredStarymFormatem)>;

// Installs (or, with an empty factory, removes) the reader of a slot; returns the previous.
TCteckaFactory RegisterCtecka(TCteckaSlot pSlot, TCteckaFactory pFactory);
// The reader of a slot; nullptr while none is registered.
const TCteckaFactory* FindCtecka(TCteckaSlot pSlot);

// The slot of a file with schema year pRok and root local name pKoren, by the dispatch
// table of the reader base; false for a year no reader serves.
bool VyberCtecku(int pRok, const QString& pKoren, TCteckaSlot& pSlot);
