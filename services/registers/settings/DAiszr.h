#pragma once
// The settings of a call to the register services: which environment, by which access path,
// which service, the request header and the call with its certificate and log database. The
// program makes no call: the classes hold no data, the operations whose work belongs to a
// caller (the service address, the call log, the parameters as text) are declared without a
// body, and only the destructors and the unit-level state have behaviour.
#include <QString>

#include <array>
#include <memory>
#include <string_view>

class TElX509Certificate; // the certificate class of the cryptography pack; only named here
class TFIBDatabase;       // the family database connection; only named here

namespace DAiszr {

// Kind of environment.
enum class TIszrTypProstrediEnum { Produkcni, Testovaci, Esb };
// Access path to the environment.
enum class TIszrPristupKProstrediEnum { KivsPublikace, InetPublikace, Kivs2Publikace };
// A register service by its code.
enum class TServiceEgonType { E05, E256, E28, E258, E249a, E251, E99, E100, E101, E107, E130 };

// The identifiers as written, in ordinal order.
inline constexpr std::array<std::string_view, 3> TIszrTypProstrediEnumNames = {"Produkcni", "Testovaci", "Esb"};
inline constexpr std::array<std::string_view, 3> TIszrPristupKProstrediEnumNames = {"KivsPublikace", "InetPublikace",
                                                                                    "Kivs2Publikace"};
inline constexpr std::array<std::string_view, 11> TServiceEgonTypeNames = {
    "E05", "E256", "E28", "E258", "E249a", "E251", "E99", "E100", "E101", "E107", "E130"};

// The environment of the register services.
class TIszrProstredi
{
public:
    // Keeps nothing: the class holds no data.
    TIszrProstredi(TIszrTypProstrediEnum pTypProstredi, TIszrPristupKProstrediEnum pPristupKProstredi, bool pSync);
    virtual ~TIszrProstredi() = default;
    // The address of a service; declared for callers, not part of this program.
    static QString GetServiceUrl(TServiceEgonType pSluzba, bool pLzeAsync);
};

// The header of a request.
class TIszrHlavicka
{
public:
    virtual ~TIszrHlavicka() = default;
};

// An object one of the unit's four holders keeps. Releasing it runs Uvolni, which may fail,
// and then frees it; Clen is the member cleared first when the third holder is released.
class TIszrObjekt
{
public:
    virtual ~TIszrObjekt() = default;
    virtual void Uvolni() {}
    std::shared_ptr<TIszrObjekt> Clen;
};

// The unit's state: thirteen texts and four object holders, which nothing of the program
// assigns or fills; the texts are released at the end of the process.
extern std::array<QString, 13> gTexty;
extern std::array<std::unique_ptr<TIszrObjekt>, 4> gDrzaky;

// One call of a register service.
class TIszrVolani
{
public:
    // Keeps nothing: the class holds no data.
    TIszrVolani(TIszrProstredi* Prostredi, TElX509Certificate* Certifikat, TIszrHlavicka* Hlavicka,
                TFIBDatabase* DbLogovani);
    // Releases the objects of the unit's holders when it is the last call object (see the
    // source); a failure to release the third holder's object is swallowed.
    virtual ~TIszrVolani();
    TIszrVolani(const TIszrVolani&) = delete;
    TIszrVolani& operator=(const TIszrVolani&) = delete;

    // Declared for callers, not part of this program: the log of a synchronous call and the
    // call's parameters as text.
    static void LogDlePar57Sync(const QString& pUrl, const QString& pLogin, const QString& pArole,
                                const QString& pVycetUdaju, const QString& pDuvodUcel, const QString& pZadostId,
                                const QString& pIszrZadostId, const QString& pVysledekKod,
                                const QString& pVysledekDetails, const QString& pRequest, const QString& pResponse);
    QString ParametryJakoText();
};

} // namespace DAiszr
