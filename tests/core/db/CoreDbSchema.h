// The tables and procedures of a settings database that the core's helpers read, kept
// small: only what the tests of core/db touch.
#pragma once

// A Firebird script that each test suite runs once to build its database; set term switches the
// statement terminator to ^, so the semicolons inside the procedure bodies do not end the create
// statements. DVA has a two-field key and a computed column C = A * 10, BEZKLICE has no key, and
// P_GET_LOGSTAV returns 1, 0, 1, 0. Subject 7 has a name with a doubled apostrophe, ICO 4321 and
// NUTS5 500011, which the ZUJ row maps to KOD_ORP 6202.
inline const char* const kCoreDbSchema = R"(
create table VUL$PARAMS (UZIV varchar(31) not null, KOD_PROG varchar(10) not null, SEKCE varchar(40) not null,
  NAZEV varchar(80) not null, DATATYP char(1), VALUE_S varchar(1000), VALUE_I bigint, VALUE_F double precision,
  VALUE_B smallint, VALUE_D timestamp, VALUE_M blob sub_type text,
  constraint PK_VUL$PARAMS primary key (UZIV, KOD_PROG, SEKCE, NAZEV));
create table SUBJEKT (ID_SUB bigint not null primary key, ID_SUBSID bigint, KOD_PRO varchar(12), TYPSUB char(1),
  NAZEV1 varchar(100), ICO integer, NUTS5 varchar(6), DAT_ZMEN timestamp, ICZ varchar(12), ICP varchar(12));
create table STAT (KOD_STAT varchar(3) not null primary key, NAZEV varchar(60));
create table ZUJ (NUTS5 varchar(6) not null primary key, NAZEV varchar(60), KOD_ORP varchar(4));
create table DVA (A integer not null, B varchar(5) not null, C computed by (A * 10), D varchar(10),
  constraint PK_DVA primary key (A, B));
create table BEZKLICE (X integer, Y varchar(5));
create table RELACE_SESSION (LOGIN varchar(31), KOD_PROG varchar(10), PC varchar(60), WINUZIV varchar(60), LOGSTAV smallint);
set term ^ ;
create procedure P_GET_LOGSTAV returns (S1 smallint, S2 smallint, S3 smallint, S4 smallint) as
begin S1 = 1; S2 = 0; S3 = 1; S4 = 0; suspend; end^
create procedure P_SET_SESSION (PLOGIN varchar(31), PKODPROG varchar(10), PPCNAZEV varchar(60), PWINUZIV varchar(60),
  PLOGSTAV smallint) as
begin insert into RELACE_SESSION values (:PLOGIN, :PKODPROG, :PPCNAZEV, :PWINUZIV, :PLOGSTAV); end^
set term ; ^
insert into STAT values ('CZ', 'Česká republika');
insert into STAT values ('AT', 'Rakousko');
insert into ZUJ values ('500011', 'Brno', '6202');
insert into SUBJEKT values (7, 1, '0', 'F', 'Firma O''Neil', 4321, '500011', '2021-03-04 05:06:07', '', '1234567890');
)";
