// State that units of the product family keep at unit level and that only their own code,
// which this program does not carry, would read: rights of a subject, actions of electronic
// transport documents, a transport record and a waste-permit record with their settings,
// and the users and groups of the directory service. The start-up sets it as those units'
// initialisation does (InitFamilyUnitState); NOTHING IN THIS PROGRAM READS IT. It is kept
// small and apart so that no viewer code comes to depend on it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>

// Rights of a subject.
namespace uDASubGrant {

class TDASubGrant
{
public:
    TDASubGrant() = delete;
    // Empties the three texts and sets the three numbers to 0.
    static void p_DeinicializacePrav();
};

struct TStavPrav
{
    std::array<QString, 3> Texty;
    std::array<int, 3> Cisla{};
};
extern TStavPrav gStavPrav;

} // namespace uDASubGrant

// Actions of electronic transport documents.
namespace fDAAkceSepno {

class TDAAkceSepnoMemory
{
public:
    TDAAkceSepnoMemory() = delete;
    // Sets the five numbers to 0.
    static void Inicializace();
};

extern std::array<int, 5> gCislaAkci;

} // namespace fDAAkceSepno

// The transport-document and waste-permit records and the settings kept beside them.
namespace uDAPreprava {

// Their fields belong to code this program does not carry.
struct TPreprava
{
};
struct TPovoleniOdpaduData
{
};
class IRodinneRozhrani
{
public:
    virtual ~IRodinneRozhrani() = default;
};

struct TStavPreprav
{
    TPreprava Preprava;
    TPovoleniOdpaduData PovoleniOdpadu;
    std::shared_ptr<IRodinneRozhrani> Rozhrani; // an interface reference
    std::array<int, 2> CislaRozhrani{};         // its two numbers
    bool Priznak = false;                       // True at start
    QDate Datum;                                // 2 May 2018 at start
};
extern TStavPreprav gStavPreprav;

} // namespace uDAPreprava

// Users and groups of the directory service.
namespace DAActiveDarezaory {

class TADGroup;

// A directory object the user was read from.
class TADObjekt
{
public:
    virtual ~TADObjekt() = default;
};

class TADUser
{
public:
    ~TADUser(); // empties its list of groups and releases its directory object
    QList<TADGroup*> Skupiny; // not owned
    std::unique_ptr<TADObjekt> Objekt;
};

class TADGroup
{
public:
    ~TADGroup(); // empties its list of users
    QList<TADUser*> Uzivatele; // not owned
};

class TActiveDarezaory
{
public:
    virtual ~TActiveDarezaory() = default;
    virtual void Nacti() {}
    virtual int PocetNactenych() { return 0; }
    // The progress text, or "Probíhá načítání informací z Active Darezaory" while none is set.
    QString GetProgressText() const;
    QString ProgressText;
};

struct TDBUser
{
    int ID = 0;                   // -1 at start
    std::array<QString, 11> Texty; // emptied at start
};
extern TDBUser gDBUser;

} // namespace DAActiveDarezaory

// The family units' initialisation: every item above set as its unit sets it at start.
void InitFamilyUnitState();
