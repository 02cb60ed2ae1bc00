-- Version 2: the database records the version of its schema.
CREATE TABLE "ZUMAR"."VERSAO_ESQUEMA" (
  "VERSAO" numeric(6,0) NOT NULL
);
