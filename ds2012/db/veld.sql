/* The other family database (kind "veld"): firms keyed by (FIR_KOD, FIR_ZUJ, FIR_PRO),
   their waste rows, sludge analyses, landfills and facilities, and code lists.
   Runs in isql-fb against a new database:
     isql-fb -user SYSDBA /path/veld.fdb -i veld.sql */

create table OKEC (
  OKE_KOD varchar(10) not null,
  OKE_NAZEV varchar(255),
  constraint PK_OKEC primary key (OKE_KOD));

create table STAT (
  KOD_STAT varchar(3) not null,
  NAZEV varchar(100),
  constraint PK_STAT primary key (KOD_STAT));

create table ZUJ (
  ZUJ_KOD varchar(6) not null,
  ZUJ_NAZEV varchar(100),
  ZUJ_ORP varchar(4),
  constraint PK_ZUJ primary key (ZUJ_KOD));

create table KATASTR (
  KTS_KOD varchar(6) not null,
  KTS_ZUJ varchar(6),
  KTS_NAZEV varchar(100),
  constraint PK_KATASTR primary key (KTS_KOD));

create table KATALOG (
  KOD_ODP varchar(6) not null,
  KTG varchar(2),
  NAZEV varchar(255),
  constraint PK_KATALOG primary key (KOD_ODP));

create table FIRMA (
  FIR_KOD varchar(12) not null,
  FIR_ZUJ varchar(6) not null,
  FIR_PRO varchar(12) not null,
  FIR_NAZEV varchar(255),
  FIR_NAZEV2 varchar(255),
  FIR_TYP smallint,
  FIR_ULICE varchar(100),
  FIR_OBEC varchar(100),
  FIR_PSC varchar(10),
  FIR_OKEC varchar(10),
  FIR_OSOBA varchar(125),
  FIR_POZN varchar(255),
  FIR_POCVOZ integer,
  constraint PK_FIRMA primary key (FIR_KOD, FIR_ZUJ, FIR_PRO),
  constraint FK_FIR_OKEC foreign key (FIR_OKEC) references OKEC (OKE_KOD));

create table ODPAD (
  ODP_ROK integer,
  ODP_PORADI integer,
  ODP_EVIDKOD varchar(12),
  ODP_EVIDZUJ varchar(6),
  ODP_EVIDPRO varchar(12),
  ODP_PARTKOD varchar(12),
  ODP_PARTZUJ varchar(6),
  ODP_PARTPRO varchar(12),
  ODP_KOD varchar(6),
  ODP_KTG varchar(2),
  ODP_ZPNAKL varchar(4),
  ODP_MNPLUS double precision,
  ODP_MNMINUS double precision,
  ODP_DATUM date,
  ODP_UPRES varchar(255),
  ODP_VRKZNACKA varchar(60),
  ODP_VRKKTG varchar(1),
  ODP_VRKPOCET double precision,
  ODP_ELSKUP varchar(10),
  ODP_POZN varchar(255));

create table KAL (
  KAL_FIRKOD varchar(12) not null,
  KAL_FIRZUJ varchar(6) not null,
  KAL_FIRPRO varchar(12) not null,
  KAL_ROK integer not null,
  KAL_PH double precision,
  KAL_SUSINA double precision,
  KAL_CD double precision,
  KAL_CU double precision,
  KAL_HG double precision,
  KAL_PB double precision,
  KAL_ZN double precision,
  KAL_AS double precision,
  KAL_CR double precision,
  KAL_NI double precision,
  KAL_AOX double precision,
  KAL_PCB double precision,
  KAL_ENTMIN bigint,
  KAL_ENTMAX bigint,
  KAL_TKBMIN bigint,
  KAL_TKBMAX bigint,
  KAL_SALPOZITIV bigint,
  KAL_SALNEGATIV bigint,
  KAL_POZN varchar(255));

create table SKLADKA (
  SKA_KTS varchar(6),
  SKA_PORADI integer,
  SKA_IDENT varchar(20),
  SKA_FIRKOD varchar(12),
  SKA_FIRZUJ varchar(6),
  SKA_FIRPRO varchar(12),
  SKA_MAJKOD varchar(12),
  SKA_MAJZUJ varchar(6),
  SKA_MAJPRO varchar(12),
  SKA_ZUJ varchar(6),
  SKA_KOD varchar(20),
  SKA_KAPPLAN1 double precision,
  SKA_KAPPROJ1 double precision,
  SKA_KAPVOLN1 double precision,
  SKA_KAPPLAN2 double precision,
  SKA_KAPPROJ2 double precision,
  SKA_KAPVOLN2 double precision,
  SKA_KAPPLAN3 double precision,
  SKA_KAPPROJ3 double precision,
  SKA_KAPVOLN3 double precision,
  SKA_KAPPLANO double precision,
  SKA_KAPPROJO double precision,
  SKA_KAPVOLNO double precision,
  SKA_NAZEV varchar(255),
  SKA_SKUP1 varchar(10),
  SKA_SKUP2 varchar(10),
  SKA_SKUP3 varchar(10),
  SKA_SKUPO varchar(10),
  SKA_SKUPVICE smallint,
  SKA_PLYNCERP smallint,
  SKA_REKPROB smallint,
  SKA_DATUKONCREK date,
  SKA_PLYNVYUZ varchar(100),
  SKA_ROKZAHAJ integer,
  SKA_ROKEVID integer,
  SKA_ROKUKONC integer,
  SKA_DATZNOVA date,
  SKA_FINREZ double precision);

create table ZARIZENI (
  ZAR_ORP varchar(4),
  ZAR_PORADI integer,
  ZAR_IDENT varchar(20),
  ZAR_FIRKOD varchar(12),
  ZAR_FIRZUJ varchar(6),
  ZAR_FIRPRO varchar(12),
  ZAR_MAJKOD varchar(12),
  ZAR_MAJZUJ varchar(6),
  ZAR_MAJPRO varchar(12),
  ZAR_ZUJ varchar(6),
  ZAR_KOD varchar(20),
  ZAR_KAPACITA double precision,
  ZAR_TECHPOP varchar(255),
  ZAR_TECHVYR varchar(255),
  ZAR_MOBILNI smallint,
  ZAR_DATPOVOL date,
  ZAR_DATZAHAJ date,
  ZAR_DATZNOVA date,
  ZAR_ROKUKONC integer);

create table POVODPZAR (
  POZ_ORP varchar(4),
  POZ_PORADI integer,
  POZ_KOD varchar(6),
  POZ_KTG varchar(1));

create exception E_FIR_DUPLSIDLO 'Firma již má sídlo.';

set term ^ ;

/* One seat (establishment code "0") per firm code: a second one under another ZUJ is refused. */
create trigger FIRMA_BI for FIRMA before insert
as
begin
  if (new.FIR_PRO = '0' and exists (select 1 from FIRMA where FIR_KOD = new.FIR_KOD and FIR_PRO = '0'
                                                         and FIR_ZUJ <> new.FIR_ZUJ)) then
    exception E_FIR_DUPLSIDLO;
end^

set term ; ^

commit;
