/* What both kinds of family database hold for exports; run after vul.sql or veld.sql:
     isql-fb -user SYSDBA /path/vul.fdb -i export.sql */

/* The waste rows that an export prepares for one subject or unit and year; every
   connection sees its own rows until it commits. */
create global temporary table PRIPRAVA_ODPADU (
  FIR_IDSUB bigint,
  FIR_ICO varchar(12),
  FIR_ZUJ varchar(6),
  FIR_PROVOZ varchar(12),
  FIR_TYP varchar(1),
  FIR_ORP varchar(4),
  FIR_STAT varchar(3),
  FIR_IDENT varchar(20),
  PAR_IDSUB bigint,
  PAR_ICO varchar(12),
  PAR_PROVOZ varchar(12),
  PAR_ZUJ varchar(6),
  PAR_TYP varchar(1),
  PAR_STAT varchar(3),
  PAR_IDENT varchar(20),
  PAR_ICZ varchar(12),
  PAR_ICP varchar(12),
  PAR_INTERNI_ICP varchar(20),
  PAR_ICS varchar(12),
  PAR_ICOB varchar(12),
  DATUM date,
  KODODP varchar(6),
  KOD_ODP varchar(6),
  KTG varchar(2),
  O_KTG varchar(2),
  NAZEV varchar(255),
  UPRES varchar(255),
  KODNAKL varchar(4),
  KOD_NAKL varchar(4),
  OSVED varchar(255),
  ELEKTROSKUP varchar(10),
  VRAK_DRUH varchar(1),
  ZVRAKU smallint,
  MN_P double precision,
  MN_M double precision,
  VRAK_POCET double precision,
  VRAK_KUS double precision,
  VRAKZNACKA varchar(60)) on commit preserve rows;

commit;
