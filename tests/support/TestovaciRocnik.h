// A small year reader for tests and benchmarks of the road: it shows "F_ODP_PROD" files
// (any schema year it is registered for) as a one-page report whose text comes from the
// file, knows "F_OBL_RV" as a form without report-data class, and nothing else. Its
// template module "TdmReportyTest" lies in tests/fixtures/road.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

#include <memory>

// Settings of the test year. pNelzeZobrazitText: what a known form without class raises
// (empty: no report). With pExportJmeno the export is named by the file's "ico" and "rok".
std::shared_ptr<TNastaveniRoku> TestovaciNastaveni(const QString& pNelzeZobrazitText = QString(),
                                                   bool pExportJmeno = false);

// Registers the test year for a slot for the lifetime of the object.
class TestovaciCteckaScope
{
public:
    explicit TestovaciCteckaScope(TCteckaSlot pSlot, std::shared_ptr<TNastaveniRoku> pNastaveni = TestovaciNastaveni());
    ~TestovaciCteckaScope();
    TestovaciCteckaScope(const TestovaciCteckaScope&) = delete;
    TestovaciCteckaScope& operator=(const TestovaciCteckaScope&) = delete;

private:
    TCteckaSlot FSlot;
    TCteckaFactory FPrevious;
};

// "<?xml ...?><F_ODP_PROD version=... ><nazev>...</nazev><ico>...</ico><rok>...</rok></F_ODP_PROD>"
QByteArray TestovaciHlaseniXml(const char* pRoot = "F_ODP_PROD", const char* pVersion = "2021",
                               const QString& pNazev = QStringLiteral("Odpadová společnost"),
                               const QString& pIco = QString(), const QString& pRok = QString());
