-- Version 2: the database records the version of its schema.
CREATE TABLE ZUMAR__VERSAO_ESQUEMA (
  VERSAO NUMBER(6) NOT NULL
);
