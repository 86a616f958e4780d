// The DS2012 module's class of the 2012 transport report (root "F_ODP_DO"): two sections,
// the vehicle counts of the reporting establishment and of the whole transporter, and a
// note that only the header dialog shows. With a family database the import writes one
// transporter row (DOPRAVCE) or the firm's vehicle count (FIRMA), and the export writes
// the counts of the stored report parameters.
#pragma once

#include "ds2012/bindings/F_ODP_DO_2012_2.h"
#include "ds2012/module/uDS2012.h"

#include <memory>

class TXMLDocument;

class TDS2012_do : public TDS2012
{
public:
    using TDS2012::TDS2012;
    ~TDS2012_do() override;

    // The descriptive number of the establishment's address: "cisloDomovni", or
    // "cisloPopisne" when that is empty. Nothing is created in the document.
    QString CisloDomovniProvozovny();
    // The transporter row of the import (dbtVUL: the company and the establishment with
    // their ORP, who filled the report in, the counts) or the establishment's vehicle
    // count in its FIRMA row (dbtVELD; nothing without a count or a row).
    void UlozDopravceDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R);
    // Section 2 of an exported file: the transporter's vehicle count.
    void ExportovatSekci2(const TSubjekt& T);

    QString celkovyPocetVozidelProvozovny;
    QString celkovyPocetVozidel;
    F_ODP_DO_2012_2::IXMLF_ODP_DO* Xml_F_ODP_DO = nullptr;

protected:
    std::unique_ptr<TXMLDocument> FDokument;
};
