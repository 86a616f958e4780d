// The frame of the DS2012 module's three forms of the 2012 schema set: landfill
// (F_ODP_SKL), facility (F_ODP_ZAR) and transport (F_ODP_DO). Their sections 1 and
// meta-info have one shape, so the frame does everything a form does not do itself: reading
// the reporter and its report parameters, the header dialog, the database import and the
// export with its root, meta-info and section 1, each step in one order with one set of
// messages. A form gives its literals (root name and form type, from which the schema file,
// the custom data and the export file are named), binds its file through its binding, and
// adds its own steps through the hooks below.
//
// The frame reads by element paths without creating anything, so a second read (the seat
// after the establishment, the header after the import) finds the file as it was, and an
// export into an imported document adds no answers the file did not give.
#pragma once

#include "ds2012/module/uDS2012.h"
#include "platform/xml/XmlBinding.h"

#include <memory>

class TfrmXmlHlavicka2012_zar;
class TXMLDocument;

// What tells a 2012 form apart in the frame.
struct TDS2012Formular2012
{
    const char* Kod;         // the root element's name, "F_ODP_SKL"
    TDS2012HlaseniType Typ; // the header's description and the export file's name
};

class TDS2012Ramec2012 : public TDS2012
{
public:
    TDS2012Ramec2012(const TDS2012Formular2012& pFormular, const QString& pXmlFile, TFIBDatabase* pDb,
                     const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012Ramec2012() override;

    // ---- Reading (no database needed) ------------------------------------------------
    // Loads and binds XmlFile; False without a file name. A file that cannot be read or
    // bound raises the document layer's error.
    bool Import2Object() override;
    // "sekce1/rok"; 0 when it is missing or no whole number.
    int GetRokHlaseni() override;
    // The establishment (subProvoz) or the seat (subSidlo, establishment number "0").
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // Who filled the report in, with the telephone, fax and mobile; the rest stays empty.
    virtual TDS2012SubParams GetSubParamsFromOhlasovatel();
    // The filled header dialog, unshown; the caller shows and frees it.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;

    // ---- Database import and export -----------------------------------------------------
    bool ImportData(TFIBDatabase* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    virtual bool Import2Db(TFIBDatabase* ImportDatabase);
    // Writes the report of the subject into XmlFile (named when empty); a failure of the
    // export's steps is shown as a warning and no file is written.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    void ExportovatAtributyKorene();
    void ExportovatMetaInfo();
    void ExportovatSekci1(const TSubjekt& T, const TProvozniCelek& PC);

    const TDS2012Formular2012& Formular() const { return FFormular; }
    // The bound root and its document; nullptr until a file is bound or an export made one.
    IXMLNode* Koren() const { return FKoren; }
    TXMLDocument* Dokument() const { return FDokument.get(); }

protected:
    // ---- Hooks of a form ----------------------------------------------------------------
    // Binds the file (pNovy false) or a new document (pNovy true) through the form's
    // binding and hands it to Prevezmi, keeping the typed root it returns.
    virtual void NavazDokument(bool pNovy) = 0;
    template <class Root> Root* Prevezmi(TXMLBoundDocument<Root> pVazba)
    {
        Root* koren = pVazba.Root;
        PrevezmiDokument(std::move(pVazba.Document), koren);
        return koren;
    }
    // Run last when the header dialog is filled.
    virtual void DoplnXmlHlavicku(TfrmXmlHlavicka2012_zar& pDialog);
    // Import step of the form after the reporter and its parameters are stored. R is the
    // reporter as read (its ids are the auxiliary tables'), pIdSub its id in the database.
    // False ends the import with failure. The frame's stores nothing more.
    virtual bool UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64 pIdSub);
    // Export: the form's data of the subject from the database, before anything is written;
    // False ends the export with False and no message. The frame's reads nothing.
    virtual bool NactiFormularZDb(const TSubjekt& T);
    // Export: the sections after section 1, each announced by OznamExportSekce. The
    // frame's writes none.
    virtual void ExportovatSekceFormulare(const TSubjekt& T);
    // Section 1: True writes the verifying office from the seat right after the
    // establishment's name and number (the transport form); the frame writes it after the
    // establishment's place, from the establishment when it is not at the seat.
    virtual bool OverovatelZeSidla() const;
    // Section 1: the form's additions, after everything of the frame, with the report
    // parameters read for it.
    virtual void DoplnSekci1(const TDS2012SubParams& P);
    // Section 1: whether an establishment away from the seat gets its municipality's name
    // also when the name is empty (the facility form leaves the element out).
    virtual bool ZapsatPrazdnouObecProvozovny() const;

    // "probíhá export dat v sekci %d ..." with position 0.
    void OznamExportSekce(int pSekce);
    // The establishment's Czech address element of section 1.
    static const QString& CestaAdresyProvozovny();

private:
    void PrevezmiDokument(std::unique_ptr<TXMLDocument> pDokument, IXMLNode* pKoren);

    TDS2012Formular2012 FFormular;
    std::unique_ptr<TXMLDocument> FDokument;
    IXMLNode* FKoren = nullptr;
};
