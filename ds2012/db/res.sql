/* The RES register of economic subjects, a database of its own.
   Runs in isql-fb against a new database:
     isql-fb -user SYSDBA /path/res.fdb -i res.sql */

create table RES (
  ICO varchar(8) not null,
  ZUJ varchar(6),
  NAZEV varchar(255),
  ULICE varchar(40),
  OBEC varchar(40),
  PSC varchar(5),
  FORMA varchar(3),
  OKEC6A varchar(6),
  DATVZN date,
  DATZAN date,
  constraint PK_RES primary key (ICO));

create index IX_RES_NAZEV on RES (NAZEV);
create index IX_RES_OBEC on RES (OBEC);

commit;
