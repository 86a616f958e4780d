/* The family's own database (kind "vul"): subjects, waste rows, report parameters,
   landfills, facilities, transporters, code lists and per-user settings.
   Runs in isql-fb against a new database:
     isql-fb -user SYSDBA /path/vul.fdb -i vul.sql
   Ids are BIGINT from generators, money NUMERIC(18,4), quantities DOUBLE PRECISION,
   attachments binary BLOB; the database's character set is UTF8. */

create generator GEN_SUBJEKT;
create generator GEN_ODPEVI;
create generator GEN_UPRES;
create generator GEN_SKUPINA;
create generator GEN_HLAS_COV;
create generator GEN_DOPRAVCE;

create table VUL$PARAMS (
  UZIV varchar(31) not null,
  KOD_PROG varchar(10) not null,
  SEKCE varchar(40) not null,
  NAZEV varchar(80) not null,
  DATATYP char(1),
  VALUE_S varchar(2000),
  VALUE_I bigint,
  VALUE_F double precision,
  VALUE_B smallint,
  VALUE_D timestamp,
  VALUE_M blob sub_type text,
  constraint PK_VUL$PARAMS primary key (UZIV, KOD_PROG, SEKCE, NAZEV));

create table STAT (
  KOD_STAT varchar(3) not null,
  NAZEV varchar(100),
  constraint PK_STAT primary key (KOD_STAT));

create table OKRES (
  NUTS4 varchar(6) not null,
  NUTS3 varchar(6),
  NAZEV varchar(60),
  constraint PK_OKRES primary key (NUTS4));

create table OBECRP (
  KOD_ORP varchar(4) not null,
  NAZEV varchar(60),
  constraint PK_OBECRP primary key (KOD_ORP));

create table ZUJ (
  NUTS5 varchar(6) not null,
  NAZEV varchar(100),
  KOD_ORP varchar(4),
  NUTS4 varchar(6),
  constraint PK_ZUJ primary key (NUTS5));

create table KATASTR (
  KOD_KATAS varchar(6) not null,
  NUTS5 varchar(6),
  NAZEV varchar(100),
  constraint PK_KATASTR primary key (KOD_KATAS));

create table KATALOG (
  KOD_ODP varchar(6) not null,
  KTG varchar(2),
  NAZEV varchar(255),
  constraint PK_KATALOG primary key (KOD_ODP));

create table NAKLODP (
  KOD_NAKL varchar(4) not null,
  POPIS80 varchar(80),
  PLUS smallint default 0,
  PARTNER smallint default 0,
  SKUPINA varchar(10),
  STAT_EU smallint default 0,
  constraint PK_NAKLODP primary key (KOD_NAKL));

create table VRAK_ZNACKAMAISOH (
  KOD varchar(60) not null,
  NAZEV varchar(60),
  constraint PK_VRAK_ZNACKAMAISOH primary key (KOD));

create table SUBJEKT (
  ID_SUB bigint not null,
  ID_SUBSID bigint,
  ID_SUBNAD bigint,
  KOD_PRO varchar(12),
  TYPSUB varchar(1),
  POZN varchar(255),
  NAZEV1 varchar(255),
  NAZEV2 varchar(255),
  PRIJMENI varchar(60),
  JMENO varchar(60),
  TITULP varchar(30),
  TITULZ varchar(30),
  DIC varchar(20),
  OBCANKA varchar(20),
  PRUKAZTYP varchar(10),
  ULICE varchar(100),
  OBEC varchar(100),
  PSC varchar(10),
  NUTS2 varchar(6),
  NUTS3 varchar(6),
  NUTS4 varchar(6),
  NUTS5 varchar(6),
  KOD_STAT varchar(3),
  ICO integer,
  KOD_OKEC varchar(10),
  RC1 varchar(10),
  RC2 varchar(10),
  ZMENIL varchar(31),
  DAT_ZMEN timestamp,
  IDENTBEZIC varchar(20),
  DATNAROZ date,
  TYPZAR varchar(10),
  ZNAK varchar(10),
  OZNEVID varchar(20),
  WEB varchar(100),
  MAIL varchar(100),
  TEL varchar(30),
  FAX varchar(30),
  ICZ varchar(12),
  ICP varchar(12),
  INTERNI_ICP varchar(20),
  ICS varchar(12),
  ICOB varchar(12),
  ID_SAPSUBJEKT varchar(20),
  INFO_ZMEN varchar(30),
  constraint PK_SUBJEKT primary key (ID_SUB));

create table SUB_PARAMS (
  ID_SUB bigint not null,
  KOD_PROG varchar(10) not null,
  SEKCE varchar(40) not null,
  NAZEV varchar(80) not null,
  HODNOTA varchar(2000),
  POZN blob sub_type text,
  constraint PK_SUB_PARAMS primary key (ID_SUB, KOD_PROG, SEKCE, NAZEV));

create table SUB_SKUP_PARAMS (
  ID_SKUPINA bigint not null,
  KOD_PROG varchar(10) not null,
  SEKCE varchar(40) not null,
  NAZEV varchar(80) not null,
  HODNOTA varchar(2000),
  POZN blob sub_type text,
  constraint PK_SUB_SKUP_PARAMS primary key (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV));

create table SUB_ODP_KOMUNAL (
  ID_SUB bigint not null,
  KOD_ODP varchar(6) not null,
  constraint PK_SUB_ODP_KOMUNAL primary key (ID_SUB, KOD_ODP));

/* ID_SUB holds the operating unit's id (ID_SKUPINA). */
create table SUB_ODP_KOMUNAL_PC (
  ID_SUB bigint not null,
  KOD_ODP varchar(6) not null,
  constraint PK_SUB_ODP_KOMUNAL_PC primary key (ID_SUB, KOD_ODP));

create table PROVOZNI_CELKY (
  ID_SKUPINA bigint not null,
  NAZEV varchar(255),
  NAZEV2 varchar(255),
  ICO integer,
  ICZ varchar(12),
  ZUJ varchar(6),
  ULICE varchar(100),
  OBEC varchar(100),
  PSC varchar(10),
  NUTS2 varchar(6),
  NUTS3 varchar(6),
  NUTS4 varchar(6),
  ORP varchar(4),
  TYPSUB varchar(1),
  KATEGORIE varchar(10),
  IDENTBEZIC varchar(20),
  constraint PK_PROVOZNI_CELKY primary key (ID_SKUPINA));

create table SUB_SKUP_PROPOJ (
  ID_SKUP bigint not null,
  ID_SUB bigint not null,
  constraint PK_SUB_SKUP_PROPOJ primary key (ID_SKUP, ID_SUB));

create table SUB_VYBER (
  UZIV varchar(31) not null,
  ID_SUB bigint not null,
  constraint PK_SUB_VYBER primary key (UZIV, ID_SUB));

create table ODPEVI (
  ID_ODPEVI bigint not null,
  ID_SUB bigint not null,
  ID_SUBP bigint,
  KOD_ODP varchar(6),
  KTG varchar(2),
  KOD_NAKL varchar(4),
  MN_PLUS double precision,
  MN_MINUS double precision,
  DATUM date,
  ID_UPRES bigint,
  VRAK_ZNACKA varchar(60),
  MN_KUS double precision,
  VRAK_DRUH varchar(1),
  ELEKTROSKUP varchar(10),
  INFO_ZMEN varchar(30),
  constraint PK_ODPEVI primary key (ID_ODPEVI));

/* Waste rows of the vehicle processors. */
create table ODPKAV (
  ID_ODPKAV bigint not null,
  ID_SUB bigint not null,
  ID_SUBP bigint,
  KOD_ODP varchar(6),
  KTG varchar(2),
  KOD_NAKL varchar(4),
  MN_PLUS double precision,
  MN_MINUS double precision,
  DATUM date,
  VRAK_DRUH varchar(1),
  VRAK_ZNACKA varchar(60),
  MN_KUS double precision,
  constraint PK_ODPKAV primary key (ID_ODPKAV));

/* Permitted wastes of a subject; ID_UPRES is the id that ODPEVI rows refer to. */
create table POVOLODP (
  ID_UPRES bigint not null,
  ID_SUB bigint not null,
  KOD_ODP varchar(6),
  KTG varchar(2),
  UPRES varchar(255),
  OSVED varchar(255),
  constraint PK_POVOLODP primary key (ID_UPRES));

/* An import looks the permitted wastes of a subject up for each of its waste rows. */
create index IX_POVOLODP_SUB on POVOLODP (ID_SUB, KOD_ODP);

create table HLAS_COV (
  ID_HLAS_COV bigint not null,
  ID_SUB bigint not null,
  ROK integer not null,
  PH double precision,
  SUSINA double precision,
  CD double precision,
  CU double precision,
  HG double precision,
  PB double precision,
  ZN double precision,
  AST double precision,
  CR double precision,
  NI double precision,
  AOX double precision,
  PCB double precision,
  PAU double precision,
  KOD_ODP varchar(6),
  TYPSUBJEKTU varchar(60),
  PRILOHA varchar(30),
  ENTEROKOK_MIN bigint,
  ENTEROKOK_MAX bigint,
  TERMOBAK_MIN bigint,
  TERMOBAK_MAX bigint,
  SALMONELLA_MIN bigint,
  SALMONELLA_MAX bigint,
  ESCHERICHIACOLI_MIN bigint,
  ESCHERICHIACOLI_MAX bigint,
  constraint PK_HLAS_COV primary key (ID_HLAS_COV));

create table HLAS_COV_SKUP (
  ID_HLAS_COV bigint not null,
  ID_SKUP bigint not null,
  ROK integer not null,
  PH double precision,
  SUSINA double precision,
  CD double precision,
  CU double precision,
  HG double precision,
  PB double precision,
  ZN double precision,
  AST double precision,
  CR double precision,
  NI double precision,
  AOX double precision,
  PCB double precision,
  PAU double precision,
  KOD_ODP varchar(6),
  TYPSUBJEKTU varchar(60),
  PRILOHA varchar(30),
  ENTEROKOK_MIN bigint,
  ENTEROKOK_MAX bigint,
  TERMOBAK_MIN bigint,
  TERMOBAK_MAX bigint,
  SALMONELLA_MIN bigint,
  SALMONELLA_MAX bigint,
  ESCHERICHIACOLI_MIN bigint,
  ESCHERICHIACOLI_MAX bigint,
  constraint PK_HLAS_COV_SKUP primary key (ID_HLAS_COV));

create table SKLADKA_TAB1 (
  ID_SUB bigint not null,
  ROK integer not null,
  FIN_REZERVA numeric(18,4),
  PRILOHA blob sub_type binary,
  PRILOHA_NAZEV_SOUBORU varchar(255),
  VICESKUPINOVA smallint,
  JS_OZNACENI varchar(10),
  JS_VK_M3 bigint,
  JS_VK_T bigint,
  VS_SIO_VK_M3 bigint,
  VS_SIO_VK_T bigint,
  VS_SOO_VK_M3 bigint,
  VS_SOO_VK_T bigint,
  VS_SNO_VK_M3 bigint,
  VS_SNO_VK_T bigint,
  ZAPLACENE_POPLATKY numeric(18,4),
  constraint PK_SKLADKA_TAB1 primary key (ID_SUB, ROK));

/* The same for an operating unit; ID_SUB holds the unit's id. */
create table SKLADKA_TAB1_PC (
  ID_SUB bigint not null,
  ROK integer not null,
  FIN_REZERVA numeric(18,4),
  PRILOHA blob sub_type binary,
  PRILOHA_NAZEV_SOUBORU varchar(255),
  VICESKUPINOVA smallint,
  JS_OZNACENI varchar(10),
  JS_VK_M3 bigint,
  JS_VK_T bigint,
  VS_SIO_VK_M3 bigint,
  VS_SIO_VK_T bigint,
  VS_SOO_VK_M3 bigint,
  VS_SOO_VK_T bigint,
  VS_SNO_VK_M3 bigint,
  VS_SNO_VK_T bigint,
  ZAPLACENE_POPLATKY numeric(18,4),
  constraint PK_SKLADKA_TAB1_PC primary key (ID_SUB, ROK));

create table SKLADKA_TAB2 (
  ID_SUB bigint not null,
  ROK integer not null,
  NEB_ULOZENYCH double precision,
  NEB_ZAK_ZPOPLATNENYCH double precision,
  NEB_ZAK_PREDEPSANE double precision,
  NEB_ZAK_UHRAZENE double precision,
  NEB_RIZ_ZPOPLATNENYCH double precision,
  NEB_RIZ_PREDEPSANE double precision,
  NEB_RIZ_UHRAZENE double precision,
  OST_ULOZENYCH double precision,
  OST_ZAK_ZPOPLATNENYCH double precision,
  OST_ZAK_PREDEPSANE double precision,
  OST_ZAK_UHRAZENE double precision,
  KOM_ULOZENYCH double precision,
  KOM_ZAK_ZPOPLATNENYCH double precision,
  KOM_ZAK_PREDEPSANE double precision,
  KOM_ZAK_UHRAZENE double precision,
  constraint PK_SKLADKA_TAB2 primary key (ID_SUB, ROK));

create table SKLADKA_TAB2_PC (
  ID_SUB bigint not null,
  ROK integer not null,
  NEB_ULOZENYCH double precision,
  NEB_ZAK_ZPOPLATNENYCH double precision,
  NEB_ZAK_PREDEPSANE double precision,
  NEB_ZAK_UHRAZENE double precision,
  NEB_RIZ_ZPOPLATNENYCH double precision,
  NEB_RIZ_PREDEPSANE double precision,
  NEB_RIZ_UHRAZENE double precision,
  OST_ULOZENYCH double precision,
  OST_ZAK_ZPOPLATNENYCH double precision,
  OST_ZAK_PREDEPSANE double precision,
  OST_ZAK_UHRAZENE double precision,
  KOM_ULOZENYCH double precision,
  KOM_ZAK_ZPOPLATNENYCH double precision,
  KOM_ZAK_PREDEPSANE double precision,
  KOM_ZAK_UHRAZENE double precision,
  constraint PK_SKLADKA_TAB2_PC primary key (ID_SUB, ROK));

create table VRAK_LIST4_IMPORT (
  ID_SUB bigint not null,
  ROK integer not null,
  POCET_AUTOVRAKU integer,
  HMOTNOST_CELKEM double precision,
  HMOTNOST_CELKEM_SKUT double precision,
  OPETOVNE_POUZITI_PRIME double precision,
  OPETOVNE_POUZITI double precision,
  PREVOD_SKLAD double precision,
  ZUSTATEK_SKLAD double precision,
  SREDR_MAT double precision,
  SREDR_ENG double precision,
  SREDR_ODT double precision,
  MAT double precision,
  ENG double precision,
  ODT double precision,
  OPETOVNE_VYUZITI double precision,
  OPETOVNA_RECYKLACE double precision,
  constraint PK_VRAK_LIST4_IMPORT primary key (ID_SUB, ROK));

create table VRAK_LIST5_IMPORT (
  ID_SUB bigint not null,
  ROK integer not null,
  HMOTNOST_CELKEM double precision,
  SREDR_ZELEZO double precision,
  SREDR_NEZELEZO double precision,
  SREDR_LEHKA_FRAKCE double precision,
  SREDR_TEZKA_FRAKCE double precision,
  ZELEZO_MAT double precision,
  ZELEZO_ENG double precision,
  ZELEZO_ODT double precision,
  NEZELEZO_MAT double precision,
  NEZELEZO_ENG double precision,
  NEZELEZO_ODT double precision,
  LEHKAFRAKCE_MAT double precision,
  LEHKAFRAKCE_ENG double precision,
  LEHKAFRAKCE_ODT double precision,
  TEZKAFRAKCE_MAT double precision,
  TEZKAFRAKCE_ENG double precision,
  TEZKAFRAKCE_ODT double precision,
  CELKEM_MAT double precision,
  CELKEM_ENG double precision,
  CELKEM_ODT double precision,
  constraint PK_VRAK_LIST5_IMPORT primary key (ID_SUB, ROK));

create table ZARSKLADKA (
  ID_SUB bigint not null,
  PORADCIS integer not null,
  ID_SUBMAJ bigint,
  KOD_SKLADKA varchar(20),
  KOD_IDENT varchar(20),
  NUTS5 varchar(6),
  KOD_KATAS varchar(6),
  OBEC varchar(100),
  MISTNAZEV varchar(255),
  ROKZAHAJ integer,
  ROKUKONC integer,
  PLYNCERP smallint,
  PLYNVYUZ varchar(100),
  REKPROB smallint,
  REKUKONC date,
  DATZNOVU date,
  SKUPVICE smallint,
  SKUPOZN1 varchar(10),
  SKUPOZN2 varchar(10),
  SKUPOZN3 varchar(10),
  KAPPROJ1 double precision,
  KAPPROJ2 double precision,
  KAPPROJ3 double precision,
  KAPVOLN1 double precision,
  KAPVOLN2 double precision,
  KAPVOLN3 double precision,
  KAPPLAN1 double precision,
  KAPPLAN2 double precision,
  KAPPLAN3 double precision,
  SKUPOZN varchar(10),
  KAPPROJ double precision,
  KAPVOLN double precision,
  KAPPLAN double precision,
  SKUPOZNO varchar(10),
  KAPPROJO double precision,
  KAPVOLNO double precision,
  KAPPLANO double precision,
  FINREZ double precision,
  INFO_ZMEN varchar(30),
  constraint PK_ZARSKLADKA primary key (ID_SUB, PORADCIS));

create table ZARIZENI (
  ID_SUB bigint not null,
  PORADCIS integer not null,
  ID_SUBMAJ bigint,
  KOD_ZARIZ varchar(20),
  KOD_IDENT varchar(20),
  NUTS5 varchar(6),
  OBEC varchar(100),
  MOBILNI smallint,
  TECHNAZ varchar(255),
  TECHVYR varchar(255),
  KAPPROJ double precision,
  DATPOVOL date,
  DATZAHAJ date,
  ROKUKONC integer,
  DATZNOVU date,
  INFO_ZMEN varchar(30),
  constraint PK_ZARIZENI primary key (ID_SUB, PORADCIS));

create table SCHVALODP (
  ID_SUB bigint not null,
  PORADCIS integer not null,
  TYPZAR varchar(1) not null,
  KOD_ODP varchar(6) not null,
  KTG varchar(2) not null,
  SCHVALENO smallint,
  POZN varchar(255),
  constraint PK_SCHVALODP primary key (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG));

create table DOPRAVCE (
  ID_DOPRAVCE bigint not null,
  ICO integer,
  KOD_PRO varchar(12),
  DATUM date,
  DOP_NAZEV varchar(255),
  DOP_ULICE varchar(100),
  DOP_OBEC varchar(100),
  DOP_PSC varchar(10),
  DOP_ORP varchar(4),
  DOP_NUTS5 varchar(6),
  DOP_OKEC varchar(10),
  PRO_NAZEV varchar(255),
  PRO_ULICE varchar(100),
  PRO_OBEC varchar(100),
  PRO_PSC varchar(10),
  PRO_ORP varchar(4),
  PRO_NUTS5 varchar(6),
  VYPLNIL varchar(120),
  MAIL varchar(100),
  TEL varchar(30),
  FAX varchar(30),
  POZN varchar(255),
  POCVOZ integer,
  DOP_POCVOZ integer,
  INFO_ZMEN varchar(30),
  constraint PK_DOPRAVCE primary key (ID_DOPRAVCE));

/* The session of a connection: who works, from where, and whether changes are logged. */
create global temporary table RELACE (
  LOGIN varchar(31),
  KOD_PROG varchar(10),
  PC_NAZEV varchar(60),
  WIN_UZIV varchar(60),
  LOGSTAV smallint) on commit preserve rows;

create exception E_NAKLODP_PART 'Pro zadaný kód nakládání s odpadem je evident totožný s partnerem.';

set term ^ ;

create procedure P_GET_LOGSTAV
returns (LOG_ZMENY smallint, LOG_PRIHLASENI smallint, LOG_TISK smallint, LOG_EXPORT smallint)
as
begin
  LOG_ZMENY = 0;
  LOG_PRIHLASENI = 0;
  LOG_TISK = 0;
  LOG_EXPORT = 0;
  suspend;
end^

create procedure P_SET_SESSION (P_LOGIN varchar(31), P_KOD_PROG varchar(10), P_PC_NAZEV varchar(60),
  P_WIN_UZIV varchar(60), P_LOGSTAV smallint)
as
begin
  delete from RELACE;
  insert into RELACE (LOGIN, KOD_PROG, PC_NAZEV, WIN_UZIV, LOGSTAV)
    values (:P_LOGIN, :P_KOD_PROG, :P_PC_NAZEV, :P_WIN_UZIV, :P_LOGSTAV);
end^

create trigger HLAS_COV_BI for HLAS_COV before insert
as
begin
  if (new.ID_HLAS_COV is null) then new.ID_HLAS_COV = gen_id(GEN_HLAS_COV, 1);
end^

create trigger HLAS_COV_SKUP_BI for HLAS_COV_SKUP before insert
as
begin
  if (new.ID_HLAS_COV is null) then new.ID_HLAS_COV = gen_id(GEN_HLAS_COV, 1);
end^

create trigger DOPRAVCE_BI for DOPRAVCE before insert
as
begin
  if (new.ID_DOPRAVCE is null) then new.ID_DOPRAVCE = gen_id(GEN_DOPRAVCE, 1);
end^

/* A handling code that needs a partner cannot name the evident as its own partner. */
create trigger ODPEVI_BIU for ODPEVI before insert or update
as
begin
  if (new.ID_SUBP is not null and new.ID_SUBP = new.ID_SUB
      and exists (select 1 from NAKLODP where KOD_NAKL = new.KOD_NAKL and PARTNER = 1)) then
    exception E_NAKLODP_PART;
end^

set term ; ^

commit;
