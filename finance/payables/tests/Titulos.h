#pragma once
// The payable list created as the contract screens create it (never shown),
// on the demo database named "Data_Base", with the server's date fixed and a
// scripted user answering the message boxes.

#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "erp/PastaTemporaria.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/TDateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {

inline TDateTime Dia(int dia, int mes, int ano = 2026) {
  return EncodeDate(ano, mes, dia);
}

class Titulos : public ::testing::Test {
 protected:
  // The demo database in memory, or in a file other processes can open.
  explicit Titulos(erp::Fixture::Storage storage = erp::Fixture::Storage::Memory)
      : fixture(erp::Fixture::Data::Demo, storage), database(kDataBase) {
    database.SetHandle(fixture.db());
    FixaData(Dia(17, 12));
  }
  ~Titulos() override {
    if (lista != nullptr) Free(lista);
    Application().Reset();
    database.SetHandle(nullptr);
  }

  // The server's date becomes this day, at noon.
  void FixaData(TDateTime dia) { fixture.ClockOffset(dia.value + 0.5 - SystemNow().value); }

  // The list as its opener creates it, its query bound and opened.
  TF_Titulo_Pagar& Cria() {
    lista = Create<TF_Titulo_Pagar>(&Application());
    F_Titulo_Pagar = lista;
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
    lista->Q_Empresa->Open();
    return *lista;
  }
  TF_Titulo_Pagar& Abre(double chave, const std::string& aberto = "S",
                        const std::string& liquidado = "S", const std::string& vencido = "S",
                        double empresa = 0) {
    TF_Titulo_Pagar& l = lista != nullptr ? *lista : Cria();
    TQuery& q = *l.Q_TituloPagar;
    q.Close();
    q.ParamByName("chave").SetAsFloat(chave);
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ParamByName("Usuario").SetAsString(GetUsuario());
    q.ParamByName("aberto").SetAsString(aberto);
    q.ParamByName("liquidado").SetAsString(liquidado);
    q.ParamByName("vencido").SetAsString(vencido);
    q.Open();
    return l;
  }
  // A new title on the list ready to post: supplier 102 of company 1, due in ten days.
  TQuery& NovoTitulo() {
    TQuery& q = *Abre(0).Q_TituloPagar;
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(102);
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("TRANSPORTES RODOSUL LTDA");
    q.FieldByName("NUMERO_TITULO").SetAsString("NOVO-1");
    q.FieldByName("VALOR").SetAsFloat(100);
    q.FieldByName("DATA_VENCIMENTO").SetValue(Variant(Dia(27, 12)));
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(Variant(Dia(27, 12)));
    return q;
  }
  // The detail over title `chave` of the list, ready to change it.
  TF_Titulo_Pagar_Detalhe& AbreDetalhe(double chave) {
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    d.AtivaOuDesativa = true;
    return d;
  }
  // A column of the list's current title.
  TField& Campo(const char* nome) { return F_Titulo_Pagar->Q_TituloPagar->FieldByName(nome); }
  static std::vector<int> Chaves(TF_Titulo_Pagar& l) {
    std::vector<int> chaves;
    TQuery& q = *l.Q_TituloPagar;
    for (q.First(); !q.Eof(); q.Next())
      chaves.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    std::sort(chaves.begin(), chaves.end());
    return chaves;
  }
  std::string Banco(const std::string& sqlite_sql) {
    return fixture.Text(sqlite_sql).value_or("<nulo>");
  }

  PastaTemporaria temporaria;
  erp::Fixture fixture;
  TDatabase database;
  ScriptedUser usuario;
  TF_Titulo_Pagar* lista = nullptr;
};

}  // namespace zumar::testing
