// The DS2012 module's class of the 2012 transport report (root "F_ODP_DO"): two sections,
// the vehicle counts of the reporting establishment and of the whole transporter, and a
// note that only the header dialog shows. With a family database the import writes one
// transporter row (DOPRAVCE) or the firm's vehicle count (FIRMA), and the export writes
// the counts of the stored report parameters.
#pragma once

#include "ds2012/bindings/F_ODP_DO_2012_2.h"
#include "ds2012/module/uDS2012_ramec.h"

class TDS2012_do : public TDS2012Ramec2012
{
public:
    TDS2012_do(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
               TLogProcedure pLogProcedure = {});
    ~TDS2012_do() override;

    // The frame's parameters and the two vehicle counts, which the module keeps as well.
    TDS2012SubParams GetSubParamsFromOhlasovatel() override;
    // The transporter row of the import (dbtVUL: the company and the establishment with
    // their ORP, who filled the report in, the counts) or the establishment's vehicle
    // count in its FIRMA row (dbtVELD; nothing without a count or a row).
    void UlozDopravceDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R);
    // Section 2 of an exported file: the transporter's vehicle count.
    void ExportovatSekci2(const TSubjekt& T);

    QString celkovyPocetVozidelProvozovny;
    QString celkovyPocetVozidel;
    // The bound root; nullptr until a file is bound or an export made a document.
    F_ODP_DO_2012_2::IXMLF_ODP_DO* Xml_F_ODP_DO = nullptr;

protected:
    void NavazDokument(bool pNovy) override;
    // The note, and the establishment's descriptive number from "cisloPopisne".
    void DoplnXmlHlavicku(TfrmXmlHlavicka2012_zar& pDialog) override;
    bool UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64 pIdSub) override;
    void ExportovatSekceFormulare(const TSubjekt& T) override;
    bool OverovatelZeSidla() const override;
    // The counts of the stored parameters; the establishment's into section 1.
    void DoplnSekci1(const TDS2012SubParams& P) override;
};
